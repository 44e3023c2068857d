/*
 * Looks up the Animator on its own node once, at creation, and hands each Play name to it; without
 * an Animator, Play does nothing.
 */
#include "presentation/AnimatorReference.h"

#include "platform/Animator.h"
#include "platform/Node.h"

namespace tavik {

void AnimatorReference::describe(TypeBuilder<AnimatorReference>& t) {
    t.operation("Play", &AnimatorReference::Play);
}

void AnimatorReference::created() {
    animator = node().getComponent<Animator>();
}

void AnimatorReference::Play(const std::string& animationName) {
    if (animator) animator->play(animationName);
}

} // namespace tavik
