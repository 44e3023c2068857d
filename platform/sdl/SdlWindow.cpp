#include "platform/sdl/SdlWindow.h"

#include "platform/Log.h"

namespace tavik {

std::unique_ptr<SdlWindow> SdlWindow::open(const SdlWindowOptions& o, std::string& error) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (o.renderer != RendererKind::Software) flags |= SDL_WINDOW_OPENGL;
    w->window_ = SDL_CreateWindow("Tavik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!w->window_ && (flags & SDL_WINDOW_OPENGL)) {
        // No OpenGL at all here: a plain window still takes the software renderer.
        flags &= ~static_cast<Uint32>(SDL_WINDOW_OPENGL);
        w->window_ = SDL_CreateWindow("Tavik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    }
    if (!w->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 90, 160);
    if (o.renderer != RendererKind::Software) {
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
        if (!w->renderer_) {
            if (o.renderer == RendererKind::Accelerated) {
                error = std::string("no accelerated renderer: ") + SDL_GetError();
                return nullptr;
            }
            log::info("no accelerated renderer (", SDL_GetError(), "); drawing in software");
        }
    }
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->renderer_, &info);
    w->name_ = info.name ? info.name : "?";
    w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    return w;
}

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlWindow::toggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log::warning("cannot switch fullscreen: ", SDL_GetError());
}

Vec2 SdlWindow::outputSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::pixelsPerPoint() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Vec2 out = outputSize();
    return Vec2{w > 0 ? out.x / static_cast<float>(w) : 1.0f, h > 0 ? out.y / static_cast<float>(h) : 1.0f};
}

} // namespace tavik
