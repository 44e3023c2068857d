#pragma once
// A dropdown: options (texts), the chosen index, and a change notification (bindings receive
// the new index) that runs only when the value really changes.
#include <functional>
#include <string>
#include <vector>

#include "platform/Binding.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/TextStyle.h"

namespace tavik {

class Dropdown : public Component {
public:
    static void describe(TypeBuilder<Dropdown>& t) {
        t.field("options", &Dropdown::options_).field("value", &Dropdown::value_);
        t.field("font", &Dropdown::font_)
            .field("fontSize", &Dropdown::fontSize_, MIN_FONT_SIZE, MAX_FONT_SIZE);
        t.field("interactable", &Dropdown::interactable_).field("onValueChanged", &Dropdown::onValueChanged_);
    }
    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);
    int value() const { return value_; }
    void setValue(int value); // clamped to the options; notifies when it changes
    void setValueWithoutNotify(int value);
    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded);
    bool interactable() const { return interactable_; }
    const FontPtr& font() const { return font_; }
    float fontSize() const { return fontSize_; }
    void onChanged(std::function<void(int)> listener) { listeners_.push_back(std::move(listener)); }

private:
    int clamp(int value) const;
    std::vector<std::string> options_;
    int value_ = 0;
    bool expanded_ = false;
    bool interactable_ = true;
    FontPtr font_;
    float fontSize_ = 36;
    Bindings onValueChanged_{ArgKind::Int, {}};
    std::vector<std::function<void(int)>> listeners_;
};

} // namespace tavik
