/*
 * Carries out a scene binding: resolves the node handle anew at each call, finds the component by
 * its registry entry and calls the operation on it.
 */
#include "platform/Binding.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tavik {

void Binding::invoke(const Argument& supplied) const {
    Node* node = world ? world->get(target) : nullptr;
    if (!node || !type || !operation) {
        log::warning("a binding to ", operation ? operation->name : std::string("?"), " lost its node");
        return;
    }
    for (auto& c : node->components())
        if (c->type() == type) {
            // Only the first component of the type is called. Returning at once also keeps the
            // loop off a list that the operation may have changed.
            operation->call(*c, argument ? *argument : supplied);
            return;
        }
    log::warning("node \"", node->path(), "\" no longer has a ", type->name, " for ", operation->name);
}

} // namespace tavik
