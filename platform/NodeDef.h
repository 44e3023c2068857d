#pragma once
// The definition a node is created from, with defaults, checked once at creation:
//   world.createNode({.name = "Panel", .parent = canvas, .active = false});
// A name with a '/' (which would break path lookup) or an empty name is corrected and logged.
#include <string>

#include "platform/NodeHandle.h"
#include "platform/RectTransform.h"

namespace tavik {

struct NodeDef {
    std::string name = "Node";
    NodeHandle parent{}; // null: a root of the world's current scene
    bool active = true;  // the node's own active flag
    RectTransform rect{};
    int scene = -1; // -1: the parent's scene, or the world's current scene for a root
};

} // namespace tavik
