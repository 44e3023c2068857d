#pragma once
// A value handle to a node: {index, generation}. Index 0 is the null handle; a handle whose node
// was destroyed no longer matches the slot's generation, so World::get returns null for it.
// Anything kept across frames (tasks, tweens, bindings, component fields) holds one of these.
#include <cstdint>

namespace tavik {

struct NodeHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool isNull() const { return index == 0; }
    explicit operator bool() const { return index != 0; }
    friend bool operator==(const NodeHandle&, const NodeHandle&) = default;
};

} // namespace tavik
