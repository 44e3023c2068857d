/*
 * Each tick compares the node's canvas size with a stored baseline, first set on activation.
 */
#include "devtools/DebugScript.h"

#include "platform/Log.h"
#include "platform/Node.h"

namespace tavik {

namespace {
Vec2 sizeOf(const Node& node) {
    const RectF r = node.canvasRect();
    return Vec2{r.width, r.height};
}
} // namespace

void DebugScript::activated() {
    // Without this, the first tick would compare against the default size_ and could log.
    size_ = sizeOf(node());
}

void DebugScript::tick() {
    const Vec2 now = sizeOf(node());
    if (now == size_) return;
    size_ = now;
    log::info("call");
}

} // namespace tavik
