/*
 * Edits one line of UTF-8 text, with caret and limit counted in code points and turned into byte
 * offsets only where the string is cut. Typing, deleting and setText() report through changed(),
 * bindings before listeners; setTextWithoutNotify() does not.
 */
#include "platform/InputField.h"

#include <algorithm>

namespace tavik {

namespace {
bool isContinuation(unsigned char c) {
    // Continuation bytes have the form 10xxxxxx, so counting the other bytes counts code points.
    return (c & 0xC0) == 0x80;
}
int codePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        n += !isContinuation(c);
    return n;
}
// The byte offset of code point `index` (clamped to the end).
std::size_t byteOffset(std::string_view s, int index) {
    // In "aéb" (4 bytes) index 2 gives offset 3, because the second byte of "é" is not counted.
    std::size_t i = 0;
    for (int n = 0; i < s.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(s[i]))) {
            if (n == index) return i;
            ++n;
        }
    }
    return s.size();
}
} // namespace

void InputField::changed() {
    markDirty();
    onValueChanged_.invoke(Argument{text_});
    auto listeners = listeners_;
    for (auto& l : listeners)
        l(text_);
}

void InputField::setTextWithoutNotify(std::string text) {
    if (limit_ > 0 && codePoints(text) > limit_) text.resize(byteOffset(text, limit_));
    text_ = std::move(text);
    // The caret moves to the end, as its old place may lie beyond the new text.
    caret_ = codePoints(text_);
    composition_.clear();
    markDirty();
}

void InputField::setText(std::string text) {
    std::string before = text_;
    setTextWithoutNotify(std::move(text));
    if (text_ != before) changed();
}

void InputField::setCaret(int caret) {
    caret_ = std::clamp(caret, 0, codePoints(text_));
    markDirty();
}

void InputField::setCompositionText(std::string text) {
    composition_ = std::move(text);
    markDirty();
}

void InputField::insert(std::string_view utf8) {
    if (!interactable_) return;
    std::string clean;
    // The cast keeps bytes of 0x80 and above, which a signed char would make negative and drop as
    // control characters.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean.push_back(c);
    composition_.clear();
    if (limit_ > 0) {
        int room = limit_ - codePoints(text_);
        if (room <= 0) return;
        // With limit 5 and 3 code points present, "abcd" is cut to "ab".
        if (codePoints(clean) > room) clean.resize(byteOffset(clean, room));
    }
    if (clean.empty()) return;
    text_.insert(byteOffset(text_, caret_), clean);
    caret_ += codePoints(clean);
    changed();
}

void InputField::backspace() {
    if (!interactable_ || caret_ == 0) return;
    std::size_t end = byteOffset(text_, caret_);
    // Erasing between two code point offsets removes all bytes of a multi-byte character.
    std::size_t start = byteOffset(text_, caret_ - 1);
    text_.erase(start, end - start);
    --caret_;
    changed();
}

void InputField::focus() {
    if (!interactable_ || !isActive()) return;
    focused_ = true;
    markDirty();
}

void InputField::endEdit() {
    // Lets the end-of-edit binding run once per focus, even if deactivation follows an explicit
    // end.
    if (!focused_) return;
    focused_ = false;
    composition_.clear();
    markDirty();
    onEndEdit_.invoke(Argument{text_});
}

void InputField::deactivated() {
    endEdit();
}

void InputField::setFont(FontPtr font) {
    font_ = std::move(font);
    markDirty();
}

} // namespace tavik
