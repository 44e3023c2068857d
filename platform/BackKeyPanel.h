#pragma once
// A panel that answers the back key itself: while its node is shown, the screen under it leaves
// the key alone (the in-game screen does not open its pause menu then). A panel that closed in
// this frame still counts, so the order in which the two tick does not matter.
//   {"type": "BackKeyPanel"}   on the panel's node
#include <cstdint>

#include "platform/ComponentRegistry.h"

namespace tavik {

class BackKeyPanel : public Component {
public:
    static void describe(TypeBuilder<BackKeyPanel>&) {}

    // Whether a panel of the world is shown, or was closed during the current frame.
    static bool anyShown(const World& world);

protected:
    void deactivated() override;

private:
    std::uint64_t closedInFrame_ = 0;
};

} // namespace tavik
