#pragma once
// The one drawing order of the model: first the stage (everything not under a canvas: layer
// renderers, sprite renderers, particle effects, seen through the main camera) in hierarchy
// order, then each canvas (by sort order, then hierarchy order) with its images, labels, rich
// labels, input fields and dropdowns in hierarchy order. Only active components are listed.
#include <vector>

namespace tavik {

class World;
class Component;

struct DrawItem {
    Component* component = nullptr;
    bool ui = false;
};

std::vector<DrawItem> collectDrawList(World& world);

} // namespace tavik
