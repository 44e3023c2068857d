#pragma once
// The pictures of the model on the renderer: a Texture's pixels are decoded (SDL2_image) the
// first time it is drawn and kept in its `native` slot until the asset is released. After a
// render-device reset every texture is made again from its file on its next draw. A picture
// that cannot be decoded is logged once and drawn as nothing.
//
// The software renderer scales every picture again each time it draws it, which is most of its
// frame; so with a prescale below 1 (the letterbox's, set by the renderer) pictures are decoded
// straight to that size, and the draws copy them without scaling. The full-size picture is
// scaled where it was decoded, never copied whole first.
//
// The model keeps pictures it may show again (every character of the story, every CG the
// stage's animator knows), so their decoded pixels would stay for the whole run: once the
// decoded pictures take more than the idle budget, those not drawn in the last RECENT_DRAWS
// draws go, the longest undrawn first, and are decoded again when next drawn.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Texture.h"

namespace tavik {

namespace detail {
struct NativeTexture;
}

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

    static constexpr std::size_t IDLE_BUDGET_BYTES = std::size_t{16}
                                                     << 20; // eight full-screen pictures at 540 x 960
    static constexpr std::uint64_t RECENT_DRAWS = 30;
    // Around every draw of the scene: the end lets idle pictures go while over the budget.
    void beginFrame() { ++draw_; }
    void endFrame();
    void setIdleBudget(std::size_t bytes) { idleBudget_ = bytes; }
    std::size_t decodedBytes() const { return life_->bytes; }
    int evictions() const { return evictions_; }

    // Alive as long as the renderer; textures outliving it do not touch it.
    struct Life {
        SDL_Renderer* renderer = nullptr;
        std::uint32_t generation = 1;
        std::size_t bytes = 0; // of the textures made here and still held
    };

private:
    std::shared_ptr<Life> life_;
    float prescale_ = 1;
    int decodes_ = 0;
    std::uint64_t draw_ = 0;
    std::size_t idleBudget_ = IDLE_BUDGET_BYTES;
    int evictions_ = 0;
    std::vector<std::weak_ptr<detail::NativeTexture>> resident_;
};

} // namespace tavik
