#pragma once
// The placement of a node. Under a canvas it is a UI rectangle: `position` is the pivot's offset
// from the anchor reference point (the anchors lerped by the pivot), and the size is the anchors'
// span in the parent plus `sizeDelta`. On the stage (no canvas above) `position` is the local
// position in world units. Rotation is Euler angles in degrees; layout and hit tests ignore it.
#include "platform/Geometry.h"

namespace tavik {

struct RectTransform {
    Vec3 position{};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};
    Vec3 scale{1.0f, 1.0f, 1.0f};
    Vec3 rotation{};
    friend bool operator==(const RectTransform&, const RectTransform&) = default;
};

} // namespace tavik
