/*
 * Both calls build a TextLayout from the style's font file and the runs; one gives back the
 * layout's size, the other its wrapped lines.
 */
#include "platform/sdl/TtfTextMeasure.h"

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextLayout.h"

namespace tavik {

Vec2 TtfTextMeasure::measure(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth) const {
    std::filesystem::path file = style.font ? style.font->file : std::filesystem::path();
    // A width of 0 stands for no wrapping, so maxWidth counts only when the style wraps.
    TextLayout layout = TextLayout::build(*fonts_, file, runs, style, style.wrap ? maxWidth : 0);
    return Vec2{layout.width, layout.height};
}

std::vector<WrappedLine> TtfTextMeasure::lines(const std::vector<TextRun>& runs, const TextStyle& style,
                                               float maxWidth) const {
    std::filesystem::path file = style.font ? style.font->file : std::filesystem::path();
    TextLayout layout = TextLayout::build(*fonts_, file, runs, style, style.wrap ? maxWidth : 0);
    return layout.wrapped;
}

} // namespace tavik
