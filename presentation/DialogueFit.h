#pragma once
// How a text sits in the dialogue box's question label: its lines as the label breaks them
// (the same wrapping the window draws with), the height they take, and how far the box grows
// to show them all. The question's own area holds three lines above the answers; a taller text
// grows the box upward by the difference while the answers keep their place at the bottom, so
// no line ever lies under an answer and short texts look as they always did. The story lint
// lays out every script's texts with this too, against the box's own size.
#include <string>
#include <string_view>

#include "platform/TextMeasure.h"

namespace tavik {

struct DialogueFit {
    std::string markup; // the text with its line breaks written in: typing it never moves a word
    int lines = 0;
    float height = 0; // of the lines
    float growth = 0; // how far the box grows: the lines' height over the area's, or 0

    static DialogueFit of(const TextMeasure& measure, const TextStyle& style, float width, float areaHeight,
                          std::string_view text);
    // In the box's own size (no growth), with `room` from the top of the question to the top of
    // the first answer: the last line reaches into the answers (it touches their buttons), or a
    // whole line or more lies under them, where it would be hidden.
    bool touchesAnswers(float room) const { return height > room; }
    bool hiddenUnderAnswers(float room) const;
    float lineHeight() const { return lines > 0 ? height / static_cast<float>(lines) : 0; }
};

} // namespace tavik
