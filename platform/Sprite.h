#pragma once
// A named rectangle (in pixels, origin at the bottom left) of a texture: the whole picture, or
// one entry of a sprite atlas ("IMG/UI/ICONS#heart").
#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/Texture.h"

namespace tavik {

struct Sprite {
    std::string name;
    TexturePtr texture;
    RectF rect;
};
using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace tavik
