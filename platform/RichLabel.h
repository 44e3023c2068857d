#pragma once
// A rich text label: text with "<b>...</b>" markup, a swappable font asset and font material,
// alignment, wrapping, and the preferred height of a text at a width (through the installed
// TextMeasure; the dialogue box sizes itself with it).
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Graphic.h"
#include "platform/Material.h"
#include "platform/RichText.h"
#include "platform/TextStyle.h"

namespace tavik {

class RichLabel : public Graphic {
public:
    static void describe(TypeBuilder<RichLabel>& t) {
        t.field("text", &RichLabel::text_)
            .field("color", &RichLabel::color_)
            .field("font", &RichLabel::font_);
        t.field("fontMaterial", &RichLabel::material_).field("fontSize", &RichLabel::fontSize_);
        t.field("lineSpacing", &RichLabel::lineSpacing_).field("wrap", &RichLabel::wrap_);
        t.field("alignment", &RichLabel::align_).field("verticalAlignment", &RichLabel::valign_);
    }
    const std::string& text() const { return text_; }
    void setText(std::string text);
    std::vector<TextRun> runs() const { return parseRichText(text_); }
    std::string plainText() const { return tavik::plainText(text_); }

    const FontPtr& font() const { return font_; }
    void setFont(FontPtr font);
    const MaterialPtr& fontMaterial() const { return material_; }
    void setFontMaterial(MaterialPtr material);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign align);
    TextVAlign verticalAlignment() const { return valign_; }
    TextStyle style() const { return TextStyle{font_, fontSize_, lineSpacing_, wrap_}; }

    // The height the text needs at this width (the node's own width when width < 0).
    float preferredHeight(float width = -1) const;
    float preferredHeight(const std::string& text, float width) const;

private:
    std::string text_;
    FontPtr font_;
    MaterialPtr material_;
    float fontSize_ = 36;
    float lineSpacing_ = 1;
    bool wrap_ = true;
    TextAlign align_ = TextAlign::Left;
    TextVAlign valign_ = TextVAlign::Top;
};

} // namespace tavik
