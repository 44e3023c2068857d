#pragma once
// Sprites by name on one texture: PATH.png with PATH.atlas.json beside it,
//   {"sprites": {"heart": [x, y, width, height], ...}}  (pixels, origin at the bottom left).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Sprite.h"

namespace tavik {

struct SpriteAtlas {
    std::string path;
    TexturePtr texture;
    std::map<std::string, SpritePtr, std::less<>> sprites;
    SpritePtr sprite(std::string_view name) const {
        auto it = sprites.find(name);
        return it == sprites.end() ? nullptr : it->second;
    }
};
using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

} // namespace tavik
