/*
 * Estimates text size from code points and the font size alone, without reading the font. The same
 * advance function serves as the width callback for wrapping and sums the finished lines, so both
 * agree on how wide a text is.
 */
#include "platform/headless/FixedAdvanceTextMeasure.h"

#include <algorithm>
#include <cstdint>

#include "platform/Utf8.h"

namespace tavik {

float FixedAdvanceTextMeasure::advance(std::string_view text, bool bold, float fontSize) {
    float w = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = utf8::next(text, i);
        // At font size 40 a Latin letter takes 20 and a Hangul syllable 40, or 22 and 44 in bold.
        w += fontSize * (cp >= 0x1100 ? 1.0f : 0.5f) * (bold ? 1.1f : 1.0f);
    }
    return w;
}

std::vector<WrappedLine> FixedAdvanceTextMeasure::lines(const std::vector<TextRun>& runs,
                                                        const TextStyle& style, float maxWidth) const {
    const float size = style.fontSize;
    return wrapText(runs, maxWidth,
                    [size](std::string_view text, bool bold) { return advance(text, bold, size); });
}

Vec2 FixedAdvanceTextMeasure::measure(const std::vector<TextRun>& runs, const TextStyle& style,
                                      float maxWidth) const {
    std::vector<WrappedLine> all = lines(runs, style, maxWidth);
    if (all.empty()) return Vec2{0, 0};
    float widest = 0;
    for (const WrappedLine& line : all) {
        float w = 0;
        for (const TextRun& run : line.runs)
            w += advance(run.text, run.bold, style.fontSize);
        widest = std::max(widest, w);
    }
    // Blank lines count towards the height: two lines at size 40 and spacing 1 are 96 high.
    return Vec2{widest, static_cast<float>(all.size()) * style.fontSize * 1.2f * style.lineSpacing};
}

} // namespace tavik
