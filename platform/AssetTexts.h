#pragma once
// The readers of the small text files beside pictures and fonts: a sprite atlas's description
// (PATH.atlas.json, SpriteAtlas.h) and a font material (Material.h). Each reads the text and
// returns what it holds, or none with the reason in *error.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Material.h"

namespace tavik {

// {"sprites": {"heart": [x, y, width, height], ...}}: every rectangle of finite numbers, of a
// positive size, within the texture of width x height pixels it cuts from.
std::optional<std::map<std::string, RectF, std::less<>>>
readSpriteAtlasRects(std::string_view text, int width, int height, std::string* error);

// {"color": [r, g, b, a], "outlineColor": [r, g, b, a], "outlineWidth": 0.1}: every key
// optional, colours of three or four numbers from 0 to 1, an outline width from 0 to 1.
std::optional<Material> readFontMaterial(std::string_view text, std::string* error);

} // namespace tavik
