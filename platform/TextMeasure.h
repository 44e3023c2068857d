#pragma once
// Text layout measurement, supplied by the backend: the size of runs laid out in lines of at
// most maxWidth, and those lines, both broken by wrapText (platform/TextWrap.h) with the
// backend's glyph widths. The headless backend's FixedAdvanceTextMeasure approximates them.
#include <vector>

#include "platform/Geometry.h"
#include "platform/RichText.h"
#include "platform/TextStyle.h"
#include "platform/TextWrap.h"

namespace tavik {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual Vec2 measure(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth) const = 0;
    virtual std::vector<WrappedLine> lines(const std::vector<TextRun>& runs, const TextStyle& style,
                                           float maxWidth) const = 0;
};

} // namespace tavik
