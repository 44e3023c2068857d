#pragma once
// How a label lays out its text, and its readers for scene files:
//   "alignment": "left" | "center" | "right",  "verticalAlignment": "top" | "middle" | "bottom".
#include "platform/Font.h"
#include "platform/Json.h"
#include "platform/SceneContext.h"

namespace tavik {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// The text sizes a scene may ask for: a font opened at a million points would take the
// memory of a thousand screens for one glyph.
inline constexpr float MIN_FONT_SIZE = 1;
inline constexpr float MAX_FONT_SIZE = 400;

struct TextStyle {
    FontPtr font;
    float fontSize = 36;
    float lineSpacing = 1.0f; // a multiple of the font's line height
    bool wrap = true;
};

bool readField(const json::Value& v, TextAlign& out, SceneContext& ctx);
bool readField(const json::Value& v, TextVAlign& out, SceneContext& ctx);

} // namespace tavik
