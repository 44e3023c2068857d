#pragma once
// A player's tap on a control, for the screen tests: a press and release at the centre of the
// node's rect in the next frame, then that frame.
#include "platform/Node.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik::testing {

inline void tapCentre(HeadlessRuntime& rt, const Node& node) {
    const RectF r = node.canvasRect();
    rt.press({r.x + r.width / 2, r.y + r.height / 2});
    rt.runFrames(1);
}

} // namespace tavik::testing
