#pragma once
// A font material ("Fonts/Roman_SDF" -> Fonts/Roman_SDF.json): how a rich text label draws its
// face: {"color": [r, g, b, a], "outlineColor": [r, g, b, a], "outlineWidth": 0.1}.
#include <memory>
#include <string>

#include "platform/Geometry.h"

namespace tavik {

struct Material {
    std::string path;
    Color color{};
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
};
using MaterialPtr = std::shared_ptr<const Material>;

} // namespace tavik
