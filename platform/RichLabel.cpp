/*
 * Keeps what the label shows and marks it dirty when that is set; the preferred height is not
 * cached but measured on each call from the parsed markup and the current style.
 */
#include "platform/RichLabel.h"

#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/TextMeasure.h"

namespace tavik {

void RichLabel::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    markDirty();
}
void RichLabel::setFont(FontPtr font) {
    font_ = std::move(font);
    markDirty();
}
void RichLabel::setFontMaterial(MaterialPtr material) {
    material_ = std::move(material);
    markDirty();
}
void RichLabel::setFontSize(float size) {
    // Zero, negative and not-a-number sizes fail the first test and leave the old size.
    if (size > 0 && size != fontSize_) {
        fontSize_ = size;
        markDirty();
    }
}
void RichLabel::setAlignment(TextAlign align) {
    align_ = align;
    markDirty();
}

float RichLabel::preferredHeight(float width) const {
    return preferredHeight(text_, width);
}

float RichLabel::preferredHeight(const std::string& text, float width) const {
    if (width < 0) width = node().canvasRect().width;
    // Without wrapping the measure gets width 0, whatever width was asked for.
    return textMeasure().measure(parseRichText(text), style(), wrap_ ? width : 0).y;
}

} // namespace tavik
