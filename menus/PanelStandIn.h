#pragma once
// A panel of the main menu whose screen comes later (settings, extras): it shows its title and
// a way back, so that opening it never strands the player. Its close() (its button, or the back
// key) hides it and shows `reopen` again.
#include "platform/ComponentRegistry.h"
#include "platform/NodeHandle.h"

namespace tavik {

class PanelStandIn : public Component {
public:
    static void describe(TypeBuilder<PanelStandIn>& t);
    void close();

    NodeHandle reopen;

protected:
    void tick() override;
};

} // namespace tavik
