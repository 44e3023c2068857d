/*
 * Plays the scroll state on each activation and keeps a reference to the node's own animator,
 * which is emptied, with a warning logged, when the node has none.
 */
#include "menus/creditsAnimationController.h"

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace tavik {

void creditsAnimationController::describe(TypeBuilder<creditsAnimationController>&) {}

void creditsAnimationController::activated() {
    Animator* own = node().getComponent<Animator>();
    animator = own ? CompRef<Animator>::of(*own) : CompRef<Animator>{};
    if (!own) {
        log::warning("the credits roll \"", node().name(), "\" has no animator: the credits stand still");
        return;
    }
    own->play(SCROLL_STATE);
}

} // namespace tavik
