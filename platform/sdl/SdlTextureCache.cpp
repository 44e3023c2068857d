#include "platform/sdl/SdlTextureCache.h"

#include <SDL_image.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

// A 24-bit picture (an opaque PNG) scaled straight into a 32-bit ARGB one, with the same
// linear filter as SDL's 32-bit stretch: each target pixel from the four source pixels around
// the point it maps back to.
SDL_Surface* shrink24(SDL_Surface* src, int w, int h) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out || SDL_LockSurface(src) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    const SDL_PixelFormat& f = *src->format;
    auto texel = [&](int x, int y, int channel) {
        const Uint8* p = static_cast<const Uint8*>(src->pixels) + y * src->pitch + x * 3;
        const Uint32 v =
            static_cast<Uint32>(p[0]) | static_cast<Uint32>(p[1]) << 8 | static_cast<Uint32>(p[2]) << 16;
        const Uint32 mask = channel == 0 ? f.Rmask : channel == 1 ? f.Gmask : f.Bmask;
        const Uint8 shift = channel == 0 ? f.Rshift : channel == 1 ? f.Gshift : f.Bshift;
        return static_cast<float>((v & mask) >> shift);
    };
    const float sx = static_cast<float>(src->w) / static_cast<float>(w);
    const float sy = static_cast<float>(src->h) / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        const float fy =
            std::clamp((static_cast<float>(y) + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(src->h - 1));
        const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, src->h - 1);
        const float ty = fy - static_cast<float>(y0);
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            const float fx =
                std::clamp((static_cast<float>(x) + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(src->w - 1));
            const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, src->w - 1);
            const float tx = fx - static_cast<float>(x0);
            Uint32 argb = 0xff000000u;
            for (int c = 0; c < 3; ++c) {
                const float top = texel(x0, y0, c) + (texel(x1, y0, c) - texel(x0, y0, c)) * tx;
                const float bottom = texel(x0, y1, c) + (texel(x1, y1, c) - texel(x0, y1, c)) * tx;
                const auto v = static_cast<Uint32>(std::lround(top + (bottom - top) * ty));
                argb |= std::min<Uint32>(v, 255) << (16 - 8 * c);
            }
            row[x] = argb;
        }
    }
    SDL_UnlockSurface(src);
    return out;
}
} // namespace

namespace detail {
struct NativeTexture {
    std::weak_ptr<SdlTextureCache::Life> life;
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastDraw = 0;
    std::uint32_t generation = 0;
    float scale = 1;
    bool failed = false;
    bool listed = false; // in the cache's list of decoded pictures
    void release() {
        auto alive = life.lock();
        if (texture && alive && alive->renderer) SDL_DestroyTexture(texture);
        if (alive) alive->bytes -= bytes;
        texture = nullptr;
        bytes = 0;
    }
    ~NativeTexture() { release(); }
};
} // namespace detail

using detail::NativeTexture;

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : life_(std::make_shared<Life>()) {
    life_->renderer = renderer;
#if defined(__GLIBC__)
    // Decoded pictures come and go in blocks of megabytes. glibc serves large blocks from the
    // system and gives them back when freed, but raises that threshold each time it sees one
    // freed, until the blocks stay in the heap: a run's memory would then hold the most it
    // ever decoded at once. A fixed threshold keeps giving them back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(surface->w) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(surface->h) * scale)));
    const SDL_PixelFormat& f = *surface->format;
    // A 24-bit picture is scaled straight into 32 bits, a 32-bit one in its own format: the
    // full-size picture is never copied (a 1080 x 1920 one is 8 MB).
    if (f.BytesPerPixel == 3 && !SDL_ISPIXELFORMAT_INDEXED(f.format)) return shrink24(surface, w, h);
    SDL_Surface* source = surface;
    if (f.BytesPerPixel != 4 || f.format == SDL_PIXELFORMAT_ARGB2101010) {
        source = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!source) return nullptr;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, source->format->format);
    if (out && SDL_SoftStretchLinear(source, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    if (source != surface) SDL_FreeSurface(source);
    return out;
}

void SdlTextureCache::endFrame() {
    if (life_->bytes <= idleBudget_) return;
    std::vector<std::shared_ptr<NativeTexture>> idle;
    std::erase_if(resident_, [&](const std::weak_ptr<NativeTexture>& entry) {
        auto native = entry.lock();
        if (native && !native->texture) native->listed = false;
        if (!native || !native->texture) return true;
        if (native->lastDraw + RECENT_DRAWS < draw_) idle.push_back(std::move(native));
        return false;
    });
    std::sort(idle.begin(), idle.end(),
              [](const auto& a, const auto& b) { return a->lastDraw < b->lastDraw; });
    for (const auto& native : idle) {
        if (life_->bytes <= idleBudget_) break;
        native->release();
        ++evictions_;
    }
}

SDL_Texture* SdlTextureCache::get(const Texture& texture, float* scale) {
    if (scale) *scale = 1;
    auto native = std::static_pointer_cast<NativeTexture>(texture.native);
    if (native && native->life.lock() != life_) native.reset(); // made by another renderer
    if (native && native->failed) return nullptr;
    if (native && native->texture && native->generation == life_->generation) {
        native->lastDraw = draw_;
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
    int w = 0, h = 0;
    SDL_QueryTexture(native->texture, nullptr, nullptr, &w, &h);
    native->bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    life_->bytes += native->bytes;
    native->lastDraw = draw_;
    if (!native->listed) resident_.push_back(native);
    native->listed = true;
    native->generation = life_->generation;
    ++decodes_;
    if (scale) *scale = native->scale;
    return native->texture;
}

} // namespace tavik
