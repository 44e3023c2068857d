#pragma once
// A reference to the component of type T on a node, kept as a node handle: get() is null once
// the node is gone. Scene files name the node by path; the loader checks that it has a T.
#include "platform/NodeHandle.h"
#include "platform/World.h"

namespace tavik {

template <typename T> struct CompRef {
    World* world = nullptr;
    NodeHandle node{};

    T* get() const {
        Node* n = world ? world->get(node) : nullptr;
        return n ? n->getComponent<T>() : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    static CompRef of(T& component) { return CompRef{&component.world(), component.nodeHandle()}; }
};

} // namespace tavik
