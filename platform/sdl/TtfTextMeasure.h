#pragma once
// The window's text measurement: TextLayout with the real faces, so what a rich label's
// preferred height promises is what the renderer draws.
#include "platform/TextMeasure.h"

namespace tavik {

class FontLibrary;

class TtfTextMeasure final : public TextMeasure {
public:
    explicit TtfTextMeasure(FontLibrary& fonts) : fonts_(&fonts) {}
    Vec2 measure(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth) const override;
    std::vector<WrappedLine> lines(const std::vector<TextRun>& runs, const TextStyle& style,
                                   float maxWidth) const override;

private:
    FontLibrary* fonts_;
};

} // namespace tavik
