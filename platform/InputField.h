#pragma once
// A one-line text input: the text, the caret (in code points), the composition text an input
// method is still composing (shown at the caret, not yet part of the text), a character limit
// (0: none), and change and end-of-edit bindings that receive the text. Typed and pasted text
// is made plain first (PlainText: bad bytes and control characters go), then the limit holds;
// text that did not fit tells the limit listeners, so a form can say why the field stopped.
// Select-all (Ctrl+A) marks the whole text: the next typed text replaces it, and Backspace or
// Delete empties the field.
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
    // Typed text at the caret (the composition, if any, is replaced by it). Bad bytes and
    // control characters are dropped; the limit holds.
    void insert(std::string_view utf8);
    void backspace();
    void deleteForward(); // the Delete key: the code point after the caret
    void selectAll();
    bool allSelected() const { return allSelected_; }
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
    // Told each time typed or pasted text was cut because the field is full.
    void onLimitReached(std::function<void()> listener) { limitListeners_.push_back(std::move(listener)); }

protected:
    void deactivated() override;

private:
    void changed();
    void limitReached();
    bool eraseSelection(); // true when a whole-text selection was there (and is now gone)
    std::string text_;
    std::string composition_;
    int caret_ = 0;
    int limit_ = 0;
    bool focused_ = false;
    bool allSelected_ = false;
    bool interactable_ = true;
    FontPtr font_;
    float fontSize_ = 36;
    Color color_{0, 0, 0, 1};
    Bindings onValueChanged_{ArgKind::Text, {}};
    Bindings onEndEdit_{ArgKind::Text, {}};
    std::vector<std::function<void(const std::string&)>> listeners_;
    std::vector<std::function<void()>> limitListeners_;
};

} // namespace tavik
