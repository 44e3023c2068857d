#pragma once
// A plain text label: the text as it stands (no markup), in one font, size, colour and
// alignment, laid out in the node's rect (one line height, wrapping at spaces within its width:
// style() is the layout the backends draw it with and measure it by).
#include <string>

#include "platform/ComponentRegistry.h"
#include "platform/Graphic.h"
#include "platform/TextStyle.h"

namespace tavik {

class Label : public Graphic {
public:
    static void describe(TypeBuilder<Label>& t) {
        t.field("text", &Label::text_).field("color", &Label::color_).field("font", &Label::font_);
        t.field("fontSize", &Label::fontSize_, MIN_FONT_SIZE, MAX_FONT_SIZE)
            .field("alignment", &Label::align_);
        t.field("verticalAlignment", &Label::valign_);
    }
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const FontPtr& font() const { return font_; }
    void setFont(FontPtr font);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    TextAlign alignment() const { return align_; }
    TextVAlign verticalAlignment() const { return valign_; }
    void setAlignment(TextAlign align, TextVAlign valign);
    TextStyle style() const { return TextStyle{font_, fontSize_, 1, true}; }

private:
    std::string text_;
    FontPtr font_;
    float fontSize_ = 36;
    TextAlign align_ = TextAlign::Left;
    TextVAlign valign_ = TextVAlign::Top;
};

} // namespace tavik
