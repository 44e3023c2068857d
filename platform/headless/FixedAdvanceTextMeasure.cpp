/*
 * Estimates text size by giving each code point a width from its value and adding up words and
 * lines. A word stays pending until a space, a newline or the end commits it to the line, even
 * across runs, so a break moves the whole word.
 */
#include "platform/headless/FixedAdvanceTextMeasure.h"

#include <algorithm>
#include <cstdint>

namespace tavik {

namespace {
std::uint32_t decode(const std::string& s, std::size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // For the bytes EC 95 84, extra is 2 and the mask 0x0F, which gives C, then 315, then C544.
    std::uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (; extra > 0 && i < s.size(); --extra)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}
} // namespace

Vec2 FixedAdvanceTextMeasure::measure(const std::vector<TextRun>& runs, const TextStyle& style,
                                      float maxWidth) const {
    const float size = style.fontSize;
    float lineWidth = 0, widest = 0, wordWidth = 0;
    int lines = 1;
    bool any = false;
    auto breakLine = [&] {
        widest = std::max(widest, lineWidth);
        lineWidth = 0;
        ++lines;
    };
    for (const TextRun& run : runs) {
        for (std::size_t i = 0; i < run.text.size();) {
            std::uint32_t cp = decode(run.text, i);
            any = true;
            if (cp == '\n') {
                lineWidth += wordWidth;
                wordWidth = 0;
                breakLine();
                continue;
            }
            float advance = size * (cp >= 0x1100 ? 1.0f : 0.5f) * (run.bold ? 1.1f : 1.0f);
            if (cp == ' ') {
                lineWidth += wordWidth + advance;
                wordWidth = 0;
                continue;
            }
            wordWidth += advance;
            // At size 20 and maxWidth 45, "ab cd" breaks at d: 30 for "ab " plus 20 exceeds 45. A
            // word alone on its line is not broken.
            if (maxWidth > 0 && lineWidth > 0 && lineWidth + wordWidth > maxWidth) breakLine();
        }
    }
    lineWidth += wordWidth;
    widest = std::max(widest, lineWidth);
    if (!any) return Vec2{0, 0};
    return Vec2{widest, lines * size * 1.2f * style.lineSpacing};
}

} // namespace tavik
