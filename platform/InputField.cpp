/*
 * Holds the text of an editable field as UTF-8 while counting the caret and the length limit in
 * code points, so each edit converts a caret index to a byte offset before touching the string.
 * Edits made as user input do nothing while the field is not interactable; the setters skip that
 * check. An edit first consumes a whole-text selection, then updates text and caret, and only then
 * notifies, so listeners see the finished state.
 */
#include "platform/InputField.h"

#include <algorithm>

#include "platform/PlainText.h"

namespace tavik {

namespace {
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
int codePoints(std::string_view s) {
    return PlainText::codePoints(s);
}
// The byte offset of code point `index` (clamped to the end).
std::size_t byteOffset(std::string_view s, int index) {
    // Continuation bytes are skipped, so the result never splits a character: in "aé" (3 bytes)
    // index 1 gives 1 and index 2 gives 3, the end.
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
    // Iterates over a copy, so a listener may add or remove listeners during the call.
    auto listeners = listeners_;
    for (auto& l : listeners)
        l(text_);
}

void InputField::limitReached() {
    auto listeners = limitListeners_;
    for (auto& l : listeners)
        l();
}

// Sends no notification; a caller that gets true must call changed() itself.
bool InputField::eraseSelection() {
    if (!allSelected_) return false;
    allSelected_ = false;
    text_.clear();
    caret_ = 0;
    return true;
}

void InputField::setTextWithoutNotify(std::string text) {
    text_ = PlainText::clean(text, limit_);
    allSelected_ = false;
    caret_ = codePoints(text_);
    composition_.clear();
    markDirty();
}

void InputField::setText(std::string text) {
    std::string before = text_;
    setTextWithoutNotify(std::move(text));
    // Compares after cleaning and limiting, so input that reduces to the current text stays
    // silent, though the caret still moves to the end.
    if (text_ != before) changed();
}

void InputField::setCaret(int caret) {
    allSelected_ = false;
    caret_ = std::clamp(caret, 0, codePoints(text_));
    markDirty();
}

void InputField::setCompositionText(std::string text) {
    composition_ = std::move(text);
    markDirty();
}

void InputField::insert(std::string_view utf8) {
    if (!interactable_) return;
    std::string clean = PlainText::clean(utf8);
    composition_.clear();
    if (clean.empty()) return;
    const bool replaced = eraseSelection();
    bool cut = false;
    if (limit_ > 0) {
        // Measured after the selection is gone, so replaced text frees its room. With limit 5,
        // "abc" and "xyz" inserted, room is 2: "xy" goes in, then limitReached() follows
        // changed().
        const int room = limit_ - codePoints(text_);
        cut = codePoints(clean) > room;
        if (cut) clean.resize(byteOffset(clean, std::max(room, 0)));
    }
    if (!clean.empty()) {
        text_.insert(byteOffset(text_, caret_), clean);
        caret_ += codePoints(clean);
    }
    if (replaced || !clean.empty()) changed();
    if (cut) limitReached();
}

void InputField::backspace() {
    if (!interactable_) return;
    if (eraseSelection()) return changed();
    if (caret_ == 0) return;
    std::size_t end = byteOffset(text_, caret_);
    std::size_t start = byteOffset(text_, caret_ - 1);
    text_.erase(start, end - start);
    --caret_;
    changed();
}

void InputField::deleteForward() {
    if (!interactable_) return;
    if (eraseSelection()) return changed();
    if (caret_ >= codePoints(text_)) return;
    std::size_t start = byteOffset(text_, caret_);
    std::size_t end = byteOffset(text_, caret_ + 1);
    text_.erase(start, end - start);
    changed();
}

void InputField::selectAll() {
    if (!interactable_ || text_.empty()) return;
    allSelected_ = true;
    caret_ = codePoints(text_);
    markDirty();
}

void InputField::focus() {
    if (!interactable_ || !isActive()) return;
    focused_ = true;
    markDirty();
}

void InputField::endEdit() {
    if (!focused_) return;
    // Cleared before the bindings run, so a nested endEdit(), such as from a binding that
    // deactivates the node, returns at once.
    focused_ = false;
    allSelected_ = false;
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
