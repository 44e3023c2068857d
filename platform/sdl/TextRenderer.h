#pragma once
// Draws laid-out text. Each label's text is rendered once into a texture (white glyphs; the
// colour is applied when drawing) and kept until its text, font, size, wrap width, alignment
// or spacing change; a label that is not drawn for a frame lets its texture go.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Geometry.h"
#include "platform/RichText.h"
#include "platform/TextStyle.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/TextLayout.h"

namespace tavik {

class FontLibrary;

struct TextBlock {
    std::string key; // what the texture depends on, besides the style
    std::vector<TextRun> runs;
    TextStyle style;
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    float outlineWidth = 0; // a font material's outline (0: none), drawn in outlineColor
    Color outlineColor{0, 0, 0, 1};
};

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws the text of `owner` (a label; `part` tells apart several texts of one widget) in a
    // canvas rectangle; returns where the text went in canvas units (empty for no text).
    RectF draw(const void* owner, int part, const TextBlock& block, const RectF& canvasRect, Color color,
               const Letterbox& box);
    // Renders a layout into a surface of white glyphs on transparent white, with margin()
    // pixels all round for the parts of glyphs that reach past their advance; with an outline,
    // the glyphs grown by that many pixels (the outline drawn under the text). A margin below 0
    // is margin(layout, outline).
    static SDL_Surface* renderSurface(const TextLayout& layout, TextAlign align, int outline = 0,
                                      int margin = -1);
    static int margin(const TextLayout& layout, int outline = 0);
    // A font material's outline width (a fraction of the face's size, as font materials give
    // it) in pixels at a font size.
    static int outlinePixels(float outlineWidth, float fontSize);
    static constexpr float kOutlineScale = 0.3f;

    // Texts made at this many pixels a canvas unit (below 1: smaller than drawn at scale 1).
    void setPrescale(float scale);
    void beginFrame() { ++frame_; }
    // Lets go of the textures of labels not drawn since beginFrame.
    void endFrame();
    void deviceReset();
    int renders() const { return renders_; }
    std::size_t cached() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;
        SDL_Texture* texture = nullptr;
        SDL_Texture* outline = nullptr;
        float width = 0, height = 0; // canvas units, margins included
        float margin = 0;
        std::uint64_t frame = 0;
    };
    struct Owner {
        const void* widget;
        int part;
        friend bool operator==(const Owner&, const Owner&) = default;
    };
    struct OwnerHash {
        std::size_t operator()(const Owner& o) const {
            return std::hash<const void*>()(o.widget) ^
                   (static_cast<std::size_t>(o.part) * 0x9E3779B97F4A7C15ull);
        }
    };
    static std::string fullKey(const TextBlock& block, float wrapWidth);
    SDL_Renderer* renderer_;
    FontLibrary* fonts_;
    std::unordered_map<Owner, Entry, OwnerHash> entries_;
    std::uint64_t frame_ = 0;
    float prescale_ = 1;
    int renders_ = 0;
};

} // namespace tavik
