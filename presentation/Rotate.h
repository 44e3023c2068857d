#pragma once
// A decoration that spins about the vertical axis at 100 degrees a second.
#include "platform/ComponentRegistry.h"
#include "platform/Geometry.h"

namespace tavik {

class Rotate : public Component {
public:
    static void describe(TypeBuilder<Rotate>&) {}
    static constexpr float DEGREES_PER_SECOND = 100.0f;

    Vec3 angle{};

protected:
    void beforeFirstTick() override;
    void tick() override;
};

} // namespace tavik
