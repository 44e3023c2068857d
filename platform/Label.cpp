/*
 * Setters that store a value and call markDirty; setFont does so on every call, the others only on
 * a change.
 */
#include "platform/Label.h"

namespace tavik {

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    markDirty();
}

void Label::setFont(FontPtr font) {
    font_ = std::move(font);
    markDirty();
}

void Label::setFontSize(float size) {
    // A zero, negative or NaN size leaves the old one.
    if (size > 0 && size != fontSize_) {
        fontSize_ = size;
        markDirty();
    }
}

void Label::setAlignment(TextAlign align, TextVAlign valign) {
    if (align == align_ && valign == valign_) return;
    align_ = align;
    valign_ = valign;
    markDirty();
}

} // namespace tavik
