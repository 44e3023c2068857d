#pragma once
// The headless text measurement: every code point advances half the font size (a full one for
// Hangul and other wide scripts, 10% more in bold); lines are 1.2 font sizes times the line
// spacing high, broken by wrapText within the width (0: no wrapping).
#include "platform/TextMeasure.h"

namespace tavik {

class FixedAdvanceTextMeasure final : public TextMeasure {
public:
    Vec2 measure(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth) const override;
    std::vector<WrappedLine> lines(const std::vector<TextRun>& runs, const TextStyle& style,
                                   float maxWidth) const override;
    // The width of a text in one weight at a font size.
    static float advance(std::string_view text, bool bold, float fontSize);
};

} // namespace tavik
