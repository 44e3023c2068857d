#pragma once
// Logs "call" whenever the rectangle of its node changes size (its own size, its anchors' span
// in a parent that changed, or its scale); moving it says nothing. The size is looked at once
// per frame, so several changes within one frame log once.
//   {"type": "DebugScript"}
#include "platform/ComponentRegistry.h"
#include "platform/Geometry.h"

namespace tavik {

class DebugScript : public Component {
public:
    static void describe(TypeBuilder<DebugScript>&) {}

protected:
    void activated() override;
    void tick() override;

private:
    Vec2 size_{};
};

} // namespace tavik
