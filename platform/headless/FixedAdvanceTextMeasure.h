#pragma once
// The headless text measurement: every code point advances half the font size (a full one for
// Hangul and other wide scripts, 10% more in bold); lines are 1.2 font sizes times the line
// spacing high; words wrap greedily at spaces within the width (0: no wrapping).
#include "platform/TextMeasure.h"

namespace tavik {

class FixedAdvanceTextMeasure final : public TextMeasure {
public:
    Vec2 measure(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth) const override;
};

} // namespace tavik
