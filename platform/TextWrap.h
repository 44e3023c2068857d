#pragma once
// The line breaking of every label, the same for the window, headless and the story lint:
// words wrap greedily at spaces within maxWidth (0: no wrapping), '\n' breaks, and a word is
// split between code points only when it alone is wider than a line. Korean breaks at spaces
// too, as Korean is set: a line never ends in the middle of a Hangul word that would fit on the
// next one. The spaces at a break take no room and are dropped; tabs and ideographic spaces
// count as spaces; other control characters are not text.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RichText.h"

namespace tavik {

// The width of a piece of text set in one weight (a word, a space, one code point).
using TextWidth = std::function<float(std::string_view text, bool bold)>;

// One laid-out line: its runs, neighbours of one weight merged, and whether the next line goes
// on with the same word (a word wider than the line, split).
struct WrappedLine {
    std::vector<TextRun> runs;
    bool splitsWord = false;
    friend bool operator==(const WrappedLine&, const WrappedLine&) = default;
};

// The lines of a text; none for a text without a code point.
std::vector<WrappedLine> wrapText(const std::vector<TextRun>& runs, float maxWidth, const TextWidth& width);

// The lines as markup again, joined by '\n' where they break at a space or a line break: a
// text that shows these very lines at the width they were made for, so that typing it out never
// moves a word to the next line half-way. (A split word stays whole in the markup: it splits at
// the same place whenever it is laid out from the start of its line.)
std::string wrappedMarkup(const std::vector<WrappedLine>& lines);

} // namespace tavik
