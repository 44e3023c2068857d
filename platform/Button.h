#pragma once
// A button: the node's rect is its hit area. A click (a press and a release inside it, or a
// scripted click) calls its bindings and listeners, but only while the button's node is
// active in the hierarchy, the component is enabled and the button is interactable.
#include <functional>
#include <vector>

#include "platform/Binding.h"
#include "platform/ComponentRegistry.h"

namespace tavik {

class Button : public Component {
public:
    static void describe(TypeBuilder<Button>& t) {
        t.field("interactable", &Button::interactable_).field("onClick", &Button::onClick_);
    }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool pressed() const { return pressed_; }
    void setPressed(bool pressed);
    bool canClick() const { return isActive() && interactable_; }
    bool hitTest(Vec2 canvasPoint) const;
    // Returns whether the click happened.
    bool click();
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    const Bindings& onClick() const { return onClick_; }

protected:
    void deactivated() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Bindings onClick_;
    std::vector<std::function<void()>> listeners_;
};

} // namespace tavik
