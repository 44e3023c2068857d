#include "platform/sdl/SdlTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"

namespace tavik {

namespace {
char opaqueMark; // the user data of textures without a transparent pixel

bool allOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (SDL_MUSTLOCK(s)) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint32 v = 0;
            std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
            if ((v & s->format->Amask) != s->format->Amask) return false;
        }
    }
    return true;
}

struct NativeTexture {
    std::weak_ptr<SdlTextureCache::Life> life;
    SDL_Texture* texture = nullptr;
    std::uint32_t generation = 0;
    float scale = 1;
    bool failed = false;
    void release() {
        auto alive = life.lock();
        if (texture && alive && alive->renderer) SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    ~NativeTexture() { release(); }
};
} // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : life_(std::make_shared<Life>()) {
    life_->renderer = renderer;
}

SdlTextureCache::~SdlTextureCache() {
    life_->renderer = nullptr;
}

void SdlTextureCache::deviceReset() {
    ++life_->generation;
}

bool SdlTextureCache::opaque(SDL_Texture* texture) {
    return texture && SDL_GetTextureUserData(texture) == &opaqueMark;
}

void SdlTextureCache::setPrescale(float scale) {
    scale = scale > 0 && scale < 0.999f ? scale : 1.0f;
    if (std::fabs(scale - prescale_) < 1e-4f) return;
    prescale_ = scale;
    ++life_->generation; // every picture is decoded again at the new size when next drawn
}

SDL_Surface* SdlTextureCache::scaled(SDL_Surface* surface, float scale) {
    SDL_Surface* source = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!source) return nullptr;
    int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(source->w) * scale)));
    int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(source->h) * scale)));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out && SDL_SoftStretchLinear(source, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_FreeSurface(source);
    return out;
}

SDL_Texture* SdlTextureCache::get(const Texture& texture, float* scale) {
    if (scale) *scale = 1;
    auto native = std::static_pointer_cast<NativeTexture>(texture.native);
    if (native && native->life.lock() != life_) native.reset(); // made by another renderer
    if (native && native->failed) return nullptr;
    if (native && native->texture && native->generation == life_->generation) {
        if (scale) *scale = native->scale;
        return native->texture;
    }
    if (!native) {
        native = std::make_shared<NativeTexture>();
        native->life = life_;
        texture.native = native;
    }
    native->release();
    SDL_Surface* surface = IMG_Load(texture.file.string().c_str());
    if (!surface) {
        log::error("cannot decode the picture \"", texture.path, "\": ", IMG_GetError());
        native->failed = true;
        return nullptr;
    }
    native->scale = 1;
    if (prescale_ < 1) {
        if (SDL_Surface* small = scaled(surface, prescale_)) {
            native->scale = static_cast<float>(small->w) / static_cast<float>(surface->w);
            SDL_FreeSurface(surface);
            surface = small;
        }
    }
    native->texture = SDL_CreateTextureFromSurface(life_->renderer, surface);
    if (native->texture && allOpaque(surface)) SDL_SetTextureUserData(native->texture, &opaqueMark);
    SDL_FreeSurface(surface);
    if (!native->texture) {
        log::error("cannot make a texture of \"", texture.path, "\": ", SDL_GetError());
        native->failed = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(native->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native->texture, SDL_ScaleModeLinear);
    native->generation = life_->generation;
    ++decodes_;
    if (scale) *scale = native->scale;
    return native->texture;
}

} // namespace tavik
