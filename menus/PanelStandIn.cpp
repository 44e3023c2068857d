/*
 * Hides this panel and then activates the `reopen` node, through the registered close operation or
 * from the first tick that sees the back key.
 */
#include "menus/PanelStandIn.h"

#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace tavik {

void PanelStandIn::describe(TypeBuilder<PanelStandIn>& t) {
    t.field("reopen", &PanelStandIn::reopen);
    t.operation("close", &PanelStandIn::close);
}

void PanelStandIn::close() {
    node().setActive(false);
    if (Node* n = world().get(reopen)) n->setActive(true);
}

void PanelStandIn::tick() {
    const Input* in = services().input;
    if (in && in->backPressed) close();
}

} // namespace tavik
