/*
 * Tests points against an axis-aligned box that ignores z, and runs the tap callbacks.
 */
#include "platform/TapArea.h"

#include "platform/Node.h"

namespace tavik {

bool TapArea::contains(Vec3 p) const {
    Vec3 c = node().worldPosition();
    Vec3 s = node().rect().scale;
    float cx = c.x + offset_.x * s.x, cy = c.y + offset_.y * s.y;
    float hw = size_.x * s.x / 2, hh = size_.y * s.y / 2;
    return p.x >= cx - hw && p.x <= cx + hw && p.y >= cy - hh && p.y <= cy + hh;
}

void TapArea::tap() {
    if (!isActive()) return;
    onTap_.invoke();
    // Loops over a copy, because a listener may call addListener, which could reallocate the
    // vector mid-loop.
    auto listeners = listeners_;
    for (auto& l : listeners)
        l();
}

} // namespace tavik
