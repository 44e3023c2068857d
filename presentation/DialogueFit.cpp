#include "presentation/DialogueFit.h"

#include <algorithm>

namespace tavik {

DialogueFit DialogueFit::of(const TextMeasure& measure, const TextStyle& style, float width, float areaHeight,
                            std::string_view text) {
    DialogueFit fit;
    const float maxWidth = style.wrap ? width : 0;
    const std::vector<WrappedLine> lines = measure.lines(parseRichText(text), style, maxWidth);
    fit.markup = wrappedMarkup(lines);
    fit.lines = static_cast<int>(lines.size());
    fit.height = measure.measure(parseRichText(fit.markup), style, maxWidth).y;
    fit.growth = std::max(0.0f, fit.height - areaHeight);
    return fit;
}

bool DialogueFit::hiddenUnderAnswers(float room) const {
    if (lines == 0) return false;
    const float lineHeight = height / static_cast<float>(lines);
    // The top of the last line, from the top of the question.
    return lineHeight * static_cast<float>(lines - 1) >= room;
}

} // namespace tavik
