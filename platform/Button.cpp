#include "platform/Button.h"

#include "platform/Node.h"

namespace tavik {

void Button::setInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    markDirty();
}

void Button::setPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    markDirty();
}

bool Button::hitTest(Vec2 canvasPoint) const {
    return node().canvasRect().contains(canvasPoint);
}

bool Button::click() {
    if (!canClick()) return false;
    onClick_.invoke();
    // careful: a listener may clear the list (a screen rebinding its buttons)
    auto listeners = listeners_;
    for (auto& listener : listeners)
        listener();
    return true;
}

} // namespace tavik
