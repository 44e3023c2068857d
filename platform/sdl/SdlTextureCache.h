#pragma once
// The pictures of the model on the renderer: a Texture's pixels are decoded (SDL2_image) the
// first time it is drawn and kept in its `native` slot until the asset is released. After a
// render-device reset every texture is made again from its file on its next draw. A picture
// that cannot be decoded is logged once and drawn as nothing.
//
// The software renderer scales every picture again each time it draws it, which is most of its
// frame; so with a prescale below 1 (the letterbox's, set by the renderer) pictures are decoded
// straight to that size, and the draws copy them without scaling.
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/Texture.h"

namespace tavik {

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture, and in `scale` its pixels per picture pixel (1 unless prescaled).
    SDL_Texture* get(const Texture& texture, float* scale = nullptr);
    void setPrescale(float scale);
    float prescale() const { return prescale_; }
    // Whether a texture made here has no transparent pixel: drawn at full alpha it needs no
    // blending, which the software renderer does pixel by pixel.
    static bool opaque(SDL_Texture* texture);
    // A surface scaled by `scale` with a linear filter (a new surface; the caller frees both).
    static SDL_Surface* scaled(SDL_Surface* surface, float scale);
    // The render device was lost: every texture is made again when next drawn.
    void deviceReset();
    std::uint32_t generation() const { return life_->generation; }
    int decodes() const { return decodes_; }

    // Alive as long as the renderer; textures outliving it do not touch it.
    struct Life {
        SDL_Renderer* renderer = nullptr;
        std::uint32_t generation = 1;
    };

private:
    std::shared_ptr<Life> life_;
    float prescale_ = 1;
    int decodes_ = 0;
};

} // namespace tavik
