#pragma once
// Text layout measurement, supplied by the backend: the size of runs laid out in lines of at
// most maxWidth (wrapping at spaces; '\n' breaks). The headless backend's
// FixedAdvanceTextMeasure approximates glyph widths.
#include <vector>

#include "platform/Geometry.h"
#include "platform/RichText.h"
#include "platform/TextStyle.h"

namespace tavik {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual Vec2 measure(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth) const = 0;
};

} // namespace tavik
