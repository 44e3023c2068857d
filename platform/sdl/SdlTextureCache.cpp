#include "platform/sdl/SdlTextureCache.h"

#include <SDL_image.h>

#include "platform/Log.h"

namespace tavik {

namespace {
struct NativeTexture {
    std::weak_ptr<SdlTextureCache::Life> life;
    SDL_Texture* texture = nullptr;
    std::uint32_t generation = 0;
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

SdlTextureCache::~SdlTextureCache() { life_->renderer = nullptr; }

void SdlTextureCache::deviceReset() { ++life_->generation; }

SDL_Texture* SdlTextureCache::get(const Texture& texture) {
    auto native = std::static_pointer_cast<NativeTexture>(texture.native);
    if (native && native->life.lock() != life_) native.reset(); // made by another renderer
    if (native && native->failed) return nullptr;
    if (native && native->texture && native->generation == life_->generation) return native->texture;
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
    native->texture = SDL_CreateTextureFromSurface(life_->renderer, surface);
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
    return native->texture;
}

} // namespace tavik
