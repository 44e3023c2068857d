/*
 * Draws text blocks through a cache of textures, one entry for each owner and part. draw compares
 * a key of what shapes the pixels with the entry's, and only on a difference lays the text out and
 * renders it again, with a second texture for an outline. Position and colour are applied at each
 * draw, so moving or fading a label costs no new texture. A frame runs from beginFrame through the
 * draws to endFrame, which drops entries whose frame number is not the current one.
 */
#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlTextureCache.h"

namespace tavik {

namespace {
// Longer or wider text is cut off at this size.
constexpr int kMaxTextureSide = 8192;

// The room is negative when the text is wider than its box: centred text then spills over both
// sides, and right-aligned text over the left.
float alignOffset(float room, TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return 0;
    case TextAlign::Center:
        return room / 2;
    case TextAlign::Right:
        return room;
    }
    return 0;
}
} // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(&fonts) {}

TextRenderer::~TextRenderer() {
    deviceReset();
}

// Has to run while the renderer still exists, since SDL frees a renderer's textures with it. The
// destructor calls this, so the same holds for the object's lifetime.
void TextRenderer::deviceReset() {
    for (auto& [owner, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        if (e.outline) SDL_DestroyTexture(e.outline);
    }
    entries_.clear();
}

// Owners are only compared by address here, never dereferenced, so a widget may be gone by the
// time its entry is dropped.
void TextRenderer::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.frame != frame_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            if (it->second.outline) SDL_DestroyTexture(it->second.outline);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextRenderer::setPrescale(float scale) {
    // Zero, negative and NaN scales, and those from 0.999 up, become 1, which means no scaling.
    scale = scale > 0 && scale < 0.999f ? scale : 1.0f;
    if (std::fabs(scale - prescale_) > 1e-4f) {
        prescale_ = scale;
        deviceReset(); // every text is rendered again at the new size
    }
}

// The separator keeps neighbouring fields apart, so 12 then 3 differs from 1 then 23. The wrap
// width is rounded to quarter units, so 100 and 100.1 share a texture. The runs themselves are not
// compared: b.key must change whenever they do.
std::string TextRenderer::fullKey(const TextBlock& b, float wrapWidth) {
    std::string key = b.key;
    key += '\x1f';
    if (b.style.font) key += b.style.font->file.string();
    key += '\x1f' + std::to_string(FontLibrary::pixelSize(b.style.fontSize)) + '\x1f' +
           std::to_string(std::lround(wrapWidth * 4)) + '\x1f' + std::to_string(static_cast<int>(b.align)) +
           '\x1f' + std::to_string(std::lround(b.style.lineSpacing * 1000)) + '\x1f' +
           std::to_string(outlinePixels(b.outlineWidth, b.style.fontSize));
    return key;
}

// A line height of 40 with an outline of 3 gives 10 + 3 = 13 pixels.
int TextRenderer::margin(const TextLayout& layout, int outline) {
    return std::max(2, static_cast<int>(std::ceil(layout.lineHeight * 0.25f))) + std::max(0, outline);
}

// A width of 0.2 at font size 50 gives 0.2 * 50 * 0.3 = 3 pixels. A positive outline is at least 1
// pixel, so that thin ones do not vanish. The negated tests also turn NaN into 0.
int TextRenderer::outlinePixels(float outlineWidth, float fontSize) {
    if (!(outlineWidth > 0) || !(fontSize > 0)) return 0;
    return std::clamp(static_cast<int>(std::lround(outlineWidth * fontSize * kOutlineScale)), 1, 32);
}

// The caller owns the returned surface, which is null if it could not be created. A segment that
// fails to render is left out and the rest still drawn.
SDL_Surface* TextRenderer::renderSurface(const TextLayout& layout, TextAlign align, int outline, int m) {
    if (m < 0) m = margin(layout, outline);
    int w = std::clamp(static_cast<int>(std::ceil(layout.width)) + 2 * m, 1, kMaxTextureSide);
    int h = std::clamp(static_cast<int>(std::ceil(layout.height)) + 2 * m, 1, kMaxTextureSide);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // Transparent white underneath, so that blending keeps the glyphs' edges white.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        float top = layout.lineHeight * static_cast<float>(i);
        float baseline = top + layout.ascent;
        float x0 = static_cast<float>(m) + alignOffset(layout.width - line.width, align);
        for (const TextSegment& seg : line.segments) {
            if (seg.text.empty() || !seg.face) continue;
            // An outlined glyph is `outline` pixels larger on every side.
            if (outline > 0) TTF_SetFontOutline(seg.face, outline);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(seg.face, seg.text.c_str(), white);
            // The face is shared with the layout code, and an outline left on it would change
            // later measurements.
            if (outline > 0) TTF_SetFontOutline(seg.face, 0);
            if (!glyphs) continue;
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            // Each face is placed by its own ascent so that mixed faces share a baseline: with a
            // layout ascent of 40, a fallback of ascent 30 starts 10 pixels lower. Moving back by
            // the outline centres the grown glyphs on the plain ones.
            SDL_Rect dst{
                static_cast<int>(std::lround(x0 + seg.x)) - outline,
                static_cast<int>(std::lround(baseline - static_cast<float>(TTF_FontAscent(seg.face)))) + m -
                    outline,
                glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, surface, &dst);
            SDL_FreeSurface(glyphs);
        }
    }
    return surface;
}

RectF TextRenderer::draw(const void* owner, int part, const TextBlock& block, const RectF& rect, Color color,
                         const Letterbox& box) {
    float wrapWidth = block.style.wrap ? std::max(1.0f, rect.width) : 0;
    std::string key = fullKey(block, wrapWidth);
    Entry& e = entries_[Owner{owner, part}];
    // Stamped before anything can return, so that an entry for empty text survives endFrame too
    // and is not laid out again on the next draw.
    e.frame = frame_;
    if (e.key != key) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        if (e.outline) SDL_DestroyTexture(e.outline);
        e = Entry{key, nullptr, nullptr, 0, 0, 0, frame_};
        std::filesystem::path file = block.style.font ? block.style.font->file : std::filesystem::path();
        TextLayout layout = TextLayout::build(*fonts_, file, block.runs, block.style, wrapWidth);
        if (!layout.lines.empty() && layout.width > 0) {
            const int outline = outlinePixels(block.outlineWidth, block.style.fontSize);
            const int m = margin(layout, outline);
            // Takes over the surface and frees it on each path. The entry's size is recorded
            // before prescaling, so a smaller texture still covers the same canvas area.
            auto texture = [&](SDL_Surface* surface) -> SDL_Texture* {
                if (!surface) return nullptr;
                e.width = static_cast<float>(surface->w);
                e.height = static_cast<float>(surface->h);
                if (prescale_ < 1)
                    if (SDL_Surface* small = SdlTextureCache::scaled(surface, prescale_)) {
                        SDL_FreeSurface(surface);
                        surface = small;
                    }
                SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
                SDL_FreeSurface(surface);
                if (!t) {
                    log::warning("cannot render a text texture: ", SDL_GetError());
                    return nullptr;
                }
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
                return t;
            };
            e.margin = static_cast<float>(m);
            // Both textures get the margin that includes the outline, which makes them equal in
            // size and lets one destination rectangle serve both.
            e.texture = texture(renderSurface(layout, block.align, 0, m));
            if (outline > 0) e.outline = texture(renderSurface(layout, block.align, outline, m));
            ++renders_;
        }
    }
    if (!e.texture) return RectF{};
    // The texture has a margin all round, for glyphs that reach past their advance.
    float w = e.width - 2 * e.margin, h = e.height - 2 * e.margin;
    float x = rect.x + alignOffset(rect.width - w, block.align);
    float top = rect.y + rect.height; // canvas y grows upwards
    float y;
    // For a rectangle at y 100 of height 50 and text 20 high, Top gives 130, Middle 115 and Bottom
    // 100.
    switch (block.valign) {
    case TextVAlign::Top:
        y = top - h;
        break;
    case TextVAlign::Middle:
        y = rect.y + (rect.height - h) / 2;
        break;
    case TextVAlign::Bottom:
        y = rect.y;
        break;
    default:
        y = top - h;
    }
    RectF placed{x - e.margin, y - e.margin, e.width, e.height};
    RectF px = box.toPixels(placed);
    SDL_FRect dst{px.x, px.y, px.width, px.height};
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    auto copy = [&](SDL_Texture* t, Color c) {
        SDL_SetTextureColorMod(t, channel(c.r), channel(c.g), channel(c.b));
        SDL_SetTextureAlphaMod(t, channel(c.a));
        SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    };
    // The outline goes underneath, and its alpha is multiplied by the text's so that both fade
    // together.
    if (e.outline)
        copy(e.outline, Color{block.outlineColor.r, block.outlineColor.g, block.outlineColor.b,
                              block.outlineColor.a * color.a});
    copy(e.texture, color);
    return RectF{x, y, w, h};
}

} // namespace tavik
