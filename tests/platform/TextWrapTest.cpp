#include "platform/TextWrap.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tavik {
namespace {

// One unit a Latin code point or space, two a Hangul syllable, one more in bold.
float units(std::string_view text, bool bold) {
    float w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80) continue;
        w += (c >= 0xE0 ? 2.0f : 1.0f) + (bold ? 1.0f : 0.0f);
    }
    return w;
}

std::vector<std::string> plainLines(const std::string& markup, float width) {
    std::vector<std::string> out;
    for (const WrappedLine& line : wrapText(parseRichText(markup), width, units)) {
        std::string text;
        for (const TextRun& run : line.runs)
            text += run.text;
        out.push_back(text);
    }
    return out;
}

TEST(TextWrapTest, LinesBreakAtSpacesAndSplitOnlyAWordWiderThanTheLine) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Latin wraps at spaces", "one two three four", 9, {"one two", "three", "four"}},
        {"no width: one line", "one two three four", 0, {"one two three four"}},
        {"Korean breaks at spaces, never in a word that fits the next line",
         "학교에 가요 친구를 만나요",
         14,
         {"학교에 가요", "친구를 만나요"}},
        {"a Korean word as wide as the line stays whole", "가 나다라마바사", 14, {"가", "나다라마바사"}},
        {"a Korean word wider than the line is split between syllables",
         "가나다라마바사아자차",
         8,
         {"가나다라", "마바사아", "자차"}},
        {"a Latin word wider than the line too",
         "ab Supercalifragilistic",
         8,
         {"ab", "Supercal", "ifragili", "stic"}},
        {"a newline breaks, spaces before it go", "line  \nbreak", 0, {"line", "break"}},
        {"a closing newline leaves an empty line", "line\n", 0, {"line", ""}},
        {"leading spaces stay, the spaces of a break go", "  ab cd", 5, {"  ab", "cd"}},
        {"no text, no lines", "", 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plainLines(c.text, c.width), c.lines);
    }
}

TEST(TextWrapTest, BoldCountsItsOwnWidthAndSurvivesTheBreaksAsMarkup) {
    // "<b>bold</b>" is 8 units wide, as wide as the line: "two" goes to the next line.
    const auto lines = wrapText(parseRichText("<b>bold</b> two"), 8, units);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].runs, (std::vector<TextRun>{TextRun{"bold", true}}));
    EXPECT_EQ(wrappedMarkup(lines), "<b>bold</b>\ntwo");
    // Laid out again, the markup of the lines gives the same lines at the same width.
    EXPECT_EQ(wrapText(parseRichText(wrappedMarkup(lines)), 8, units), lines);
}

TEST(TextWrapTest, TheMarkupOfTheLinesBreaksAtSpacesAndKeepsASplitWordWhole) {
    const auto lines = wrapText(parseRichText("ab cdefghijkl mn"), 5, units);
    ASSERT_EQ(lines.size(), 4u); // "ab", "cdefg", "hijkl", "mn"
    EXPECT_TRUE(lines[1].splitsWord);
    EXPECT_EQ(wrappedMarkup(lines), "ab\ncdefghijkl\nmn");
    // Each prefix of that markup, as it types, breaks where the whole text does.
    const std::string markup = wrappedMarkup(lines);
    for (std::size_t n = 1; n <= markup.size(); ++n) {
        const auto part = wrapText(parseRichText(markup.substr(0, n)), 5, units);
        ASSERT_LE(part.size(), lines.size()) << n;
        for (std::size_t i = 0; i + 1 < part.size(); ++i)
            EXPECT_EQ(part[i], lines[i]) << n;
    }
}

} // namespace
} // namespace tavik
