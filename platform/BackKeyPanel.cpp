/*
 * Tells whether a panel holds the back key by searching the trees under all roots of the world.
 * deactivated() stamps the frame number and anyShown() compares it with the current one, so a
 * panel closed in frame 120 stops counting in frame 121.
 */
#include "platform/BackKeyPanel.h"

#include <vector>

#include "platform/FrameClock.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace tavik {

namespace {
std::uint64_t currentFrame() {
    const FrameClock* clock = services().clock;
    return clock ? clock->frame : 0;
}
} // namespace

bool BackKeyPanel::anyShown(const World& world) {
    std::vector<BackKeyPanel*> panels;
    for (Node* root : world.roots())
        root->getComponentsInChildren(panels);
    const std::uint64_t frame = currentFrame();
    // Stamp 0 means not closed yet; it is also what a close without a clock leaves, so that close
    // is not counted.
    for (const BackKeyPanel* p : panels)
        if (p->isActive() || (p->closedInFrame_ != 0 && p->closedInFrame_ == frame)) return true;
    return false;
}

void BackKeyPanel::deactivated() {
    closedInFrame_ = currentFrame();
}

} // namespace tavik
