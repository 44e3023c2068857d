#pragma once
// A binding made in a scene file: call operation O of the component of type C on node N, with
// the binding's own argument or, when it has none, the argument the source supplies (a
// dropdown supplies its new value). Bindings hold a node handle: a binding whose node is gone
// logs a warning and does nothing.
#include <optional>
#include <vector>

#include "platform/Argument.h"
#include "platform/NodeHandle.h"

namespace tavik {

class World;
struct ComponentType;
struct OperationInfo;

struct Binding {
    World* world = nullptr;
    NodeHandle target{};
    const ComponentType* type = nullptr;
    const OperationInfo* operation = nullptr;
    std::optional<Argument> argument;
    void invoke(const Argument& supplied = {}) const;
};

struct Bindings {
    ArgKind supplies = ArgKind::None; // what the source passes to bindings without an argument
    std::vector<Binding> list;
    void invoke(const Argument& supplied = {}) const {
        for (const Binding& b : list)
            b.invoke(supplied);
    }
    bool empty() const { return list.empty(); }
};

} // namespace tavik
