/*
 * Shows and hides the cheat panel and lends its CheatController to the game's RootController for
 * as long as this component exists. Both nodes are held as handles and looked up at each use, so a
 * missing one is skipped.
 */
#include "devtools/CheatPanel.h"

#include "core/GameController.h"
#include "core/RootController.h"
#include "devtools/CheatController.h"
#include "devtools/DeveloperMode.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace tavik {

namespace {
// The root is looked for on the GameController's own node; null when there is no game or no root
// there.
RootController* gameRoot() {
    GameController* game = GameController::Instance();
    return game ? game->node().getComponent<RootController>() : nullptr;
}
} // namespace

void CheatPanel::created() {
    if (Node* tab = world().get(opener)) tab->setActive(DeveloperMode::enabled());
    if (Node* p = world().get(panel)) {
        // Hidden at the start, whatever state the scene gives it.
        p->setActive(false);
        CheatController* cheats = p->getComponent<CheatController>();
        RootController* root = gameRoot();
        if (cheats && root) root->cheatController = CompRef<CheatController>::of(*cheats);
    }
    if (DeveloperMode::enabled()) log::info("developer mode: F9 or the DEV tab opens the cheats");
}

void CheatPanel::destroyed() {
    // The root controller outlives the in-game screen; its reference goes with the screen.
    RootController* root = gameRoot();
    // Cleared only if it still points at this panel, so a reference set by another panel stays.
    if (root && root->cheatController.node == panel) root->cheatController = {};
}

void CheatPanel::open() {
    // Tested here as well as in created(), because open() is a bindable operation and does not
    // depend on the tab being visible.
    if (!DeveloperMode::enabled()) return;
    if (Node* p = world().get(panel)) p->setActive(true);
}

void CheatPanel::close() {
    if (Node* p = world().get(panel)) p->setActive(false);
}

bool CheatPanel::shown() const {
    Node* p = world().get(panel);
    return p && p->activeInHierarchy();
}

void CheatPanel::tick() {
    const Input* in = services().input;
    if (in && in->backPressed && shown()) close();
}

} // namespace tavik
