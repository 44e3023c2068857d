/*
 * Starts from the node's scene rotation and adds to its y angle on every tick.
 */
#include "presentation/Rotate.h"

#include "platform/FrameClock.h"
#include "platform/Node.h"
#include "platform/Services.h"

namespace tavik {

void Rotate::beforeFirstTick() {
    angle = node().rect().rotation;
}

void Rotate::tick() {
    const FrameClock* clock = services().clock;
    // A 0.02 s frame adds 2 degrees; without a clock, nothing.
    angle.y += DEGREES_PER_SECOND * static_cast<float>(clock ? clock->deltaTime : 0.0);
    node().setRotation(angle);
}

} // namespace tavik
