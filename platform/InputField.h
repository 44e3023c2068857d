#pragma once
// A one-line text input: the text, the caret (in code points), the composition text an input
// method is still composing (shown at the caret, not yet part of the text), a character limit
// (0: none), and change and end-of-edit bindings that receive the text.
#include <functional>
#include <string>

#include "platform/Binding.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"

namespace tavik {

class InputField : public Component {
public:
    static void describe(TypeBuilder<InputField>& t) {
        t.field("text", &InputField::text_).field("characterLimit", &InputField::limit_);
        t.field("font", &InputField::font_).field("fontSize", &InputField::fontSize_);
        t.field("textColor", &InputField::color_).field("interactable", &InputField::interactable_);
        t.field("onValueChanged", &InputField::onValueChanged_).field("onEndEdit", &InputField::onEndEdit_);
    }
    const std::string& text() const { return text_; }
    void setText(std::string text); // notifies a change
    void setTextWithoutNotify(std::string text);
    int caret() const { return caret_; }
    void setCaret(int caret);
    const std::string& compositionText() const { return composition_; }
    void setCompositionText(std::string text);
    // Typed text at the caret (the composition, if any, is replaced by it). Control characters
    // are dropped; the limit holds.
    void insert(std::string_view utf8);
    void backspace();
    bool focused() const { return focused_; }
    void focus();
    void endEdit();
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    int characterLimit() const { return limit_; }
    const FontPtr& font() const { return font_; }
    void setFont(FontPtr font);
    float fontSize() const { return fontSize_; }
    Color textColor() const { return color_; }
    void onChanged(std::function<void(const std::string&)> listener) {
        listeners_.push_back(std::move(listener));
    }

protected:
    void deactivated() override;

private:
    void changed();
    std::string text_;
    std::string composition_;
    int caret_ = 0;
    int limit_ = 0;
    bool focused_ = false;
    bool interactable_ = true;
    FontPtr font_;
    float fontSize_ = 36;
    Color color_{0, 0, 0, 1};
    Bindings onValueChanged_{ArgKind::Text, {}};
    Bindings onEndEdit_{ArgKind::Text, {}};
    std::vector<std::function<void(const std::string&)>> listeners_;
};

} // namespace tavik
