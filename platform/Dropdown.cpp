/*
 * Keeps the chosen index inside the options and reports real changes, bindings first, then
 * listeners.
 */
#include "platform/Dropdown.h"

#include <algorithm>

namespace tavik {

// With 3 options, 7 becomes 2 and -1 becomes 0.
int Dropdown::clamp(int value) const {
    if (options_.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // A shorter list can move the value here without a notification.
    value_ = clamp(value_);
    markDirty();
}

void Dropdown::setValueWithoutNotify(int value) {
    value_ = clamp(value);
    markDirty();
}

void Dropdown::setValue(int value) {
    int before = value_;
    setValueWithoutNotify(value);
    if (value_ == before) return;
    onValueChanged_.invoke(Argument{value_});
    // Copied so that a listener may add another during the loop.
    auto listeners = listeners_;
    for (auto& l : listeners)
        l(value_);
}

void Dropdown::setExpanded(bool expanded) {
    expanded_ = expanded && interactable_;
    markDirty();
}

} // namespace tavik
