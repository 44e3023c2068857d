#pragma once
// The credits roll inside the credits panel: each time it becomes active it takes the animator
// on its own node and plays "scrollingAnimation" from the start (the roll is that state's
// position track, laid out in the scene).
#include "platform/Animator.h"
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"

namespace tavik {

class creditsAnimationController : public Component {
public:
    static void describe(TypeBuilder<creditsAnimationController>& t);
    static constexpr const char* SCROLL_STATE = "scrollingAnimation";

    CompRef<Animator> animator;

protected:
    void activated() override;
};

} // namespace tavik
