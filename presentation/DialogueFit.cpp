/*
 * Breaks a text into lines with the given TextMeasure and works out how far their height exceeds
 * the area.
 */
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
    // Measured on the markup with its breaks, the text that is shown.
    fit.height = measure.measure(parseRichText(fit.markup), style, maxWidth).y;
    // A height of 300 in an area of 268 gives 32.
    fit.growth = std::max(0.0f, fit.height - areaHeight);
    return fit;
}

bool DialogueFit::hiddenUnderAnswers(float room) const {
    return lines > 0 && height - room >= lineHeight();
}

} // namespace tavik
