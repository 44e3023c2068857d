/*
 * Opens the game window, picks the renderer that draws into it and reports sizes in points and
 * pixels. The window size is fitted to the display before creation, and the renderer kind is
 * settled first because it decides whether the window is made for OpenGL. Creation then falls back
 * step by step from accelerated to software, except that an explicit request for acceleration
 * fails instead. The window object owns both SDL handles from the start, so an early return from a
 * half-finished opening still releases whatever was made.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"

namespace tavik {

namespace {
// Shared by fitToArea and the window's resize limit, so a fitted size never starts below what the
// user could shrink the window to.
constexpr int MIN_WIDTH = 90;
constexpr int MIN_HEIGHT = 160;

// Whether the system has a graphics device at all. Without one an "accelerated" OpenGL
// renderer is a software rasteriser (Mesa's llvmpipe) that costs a hundred megabytes and a
// slow start for what SDL's own software renderer does lighter.
bool hasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    // Any value other than "0" counts as forced, an empty one included.
    if (const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); forced && std::strcmp(forced, "0") != 0)
        return false;
    // The error_code overloads report a path that cannot be examined as absent instead of
    // throwing.
    return std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

// Asks the driver itself for its name, so it must run after the renderer is created: glGetString
// needs a current GL context, which SDL's OpenGL renderers set up. The prefix test takes in
// "opengles2" as well as "opengl"; other backends, and a name that cannot be read, count as not
// software.
bool rasterisesInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return false;
    const char* n = reinterpret_cast<const char*>(name);
    return std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe") || std::strstr(n, "Software Rasterizer");
}
} // namespace

SdlWindow::Size SdlWindow::fitToArea(Size wanted, Size area) {
    if (area.width <= 0 || area.height <= 0) return wanted;
    if (wanted.width <= area.width && wanted.height <= area.height) return wanted;
    // The tighter side sets the scale for both. For 1080x1920 in an area of 1920x960 the ratios
    // are 1.78 and 0.5, so the result is 540x960.
    const double scale = std::min(static_cast<double>(area.width) / wanted.width,
                                  static_cast<double>(area.height) / wanted.height);
    // The minimum wins over both the area and the shape: 540x960 in 100x100 scales to about 56x100
    // and comes out as 90x160.
    return {std::max(MIN_WIDTH, static_cast<int>(wanted.width * scale)),
            std::max(MIN_HEIGHT, static_cast<int>(wanted.height * scale))};
}

std::unique_ptr<SdlWindow> SdlWindow::open(const SdlWindowOptions& asked, std::string& error) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    SdlWindowOptions o = asked;
    SDL_Rect usable{};
    // Only display 0 is consulted. If its bounds cannot be read, the size asked for stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // A window larger than the screen is never seen whole and costs its pixels all the same
        // (16384x16384 is a gigabyte of frame buffers).
        const Size fitted = fitToArea({o.width, o.height}, {usable.w, usable.h});
        if (fitted != Size{o.width, o.height}) {
            log::warning("a window of ", o.width, "x", o.height, " is larger than the display's ", usable.w,
                         "x", usable.h, ": it opens at ", fitted.width, "x", fitted.height);
            o.width = fitted.width;
            o.height = fitted.height;
        }
    }
    RendererKind kind = o.renderer;
    // Only the automatic choice looks for a device; an explicit Accelerated request still tries,
    // and fails with a reason below.
    if (kind == RendererKind::Automatic && !hasGraphicsDevice()) {
        log::info("no graphics device: drawing in software");
        kind = RendererKind::Software;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (kind != RendererKind::Software) flags |= SDL_WINDOW_OPENGL;
    w->window_ =
        SDL_CreateWindow("Tavik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!w->window_ && (flags & SDL_WINDOW_OPENGL)) {
        // No OpenGL at all here: a plain window still takes the software renderer.
        flags &= ~static_cast<Uint32>(SDL_WINDOW_OPENGL);
        w->window_ = SDL_CreateWindow("Tavik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                      o.height, flags);
    }
    if (!w->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, MIN_WIDTH, MIN_HEIGHT);
    if (kind != RendererKind::Software) {
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
        if (!w->renderer_) {
            if (kind == RendererKind::Accelerated) {
                // The error text is copied before returning, since the return destroys the window
                // through w.
                error = std::string("no accelerated renderer: ") + SDL_GetError();
                return nullptr;
            }
            log::info("no accelerated renderer (", SDL_GetError(), "); drawing in software");
        } else if (kind == RendererKind::Automatic && rasterisesInSoftware(w->renderer_)) {
            log::info("the OpenGL driver rasterises in software: drawing with SDL's software renderer");
            // A window takes one renderer at a time, so this one has to go before the software one
            // is created. Clearing the pointer leads into the fallback below and keeps the
            // destructor from destroying it twice.
            SDL_DestroyRenderer(w->renderer_);
            w->renderer_ = nullptr;
        }
    }
    if (!w->renderer_) {
        // The window's pixels go straight to the screen: presenting them through an OpenGL
        // texture (SDL's default) would load a GL driver only to copy a picture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->renderer_, &info);
    w->name_ = info.name ? info.name : "?";
    // Taken from the renderer actually obtained, not from the kind asked for, so it is also right
    // after a fallback.
    w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL's default for fills and lines is no blending, which would write translucent colours as
    // if they were solid.
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    return w;
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first. Either may be null when open gave up
    // halfway.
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
    // The window size in points stands in when the renderer cannot tell its output size;
    // pixelsPerPoint then comes out as 1.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::pixelsPerPoint() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Vec2 out = outputSize();
    // A 540-point-wide window with 1080 pixels of output gives 2. A side of zero points gives 1
    // rather than a division by zero.
    return Vec2{w > 0 ? out.x / static_cast<float>(w) : 1.0f, h > 0 ? out.y / static_cast<float>(h) : 1.0f};
}

} // namespace tavik
