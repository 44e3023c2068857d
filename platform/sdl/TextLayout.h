#pragma once
// Text laid out in lines with real glyph metrics: the one layout both the measurement
// (TtfTextMeasure) and the drawing (TextRenderer) use, so a preferred height is what is drawn.
// The lines break as wrapText (platform/TextWrap.h) breaks them, measured in these faces.
// Each line is a list of segments, each in one face: the run's face (its bold face for bold runs), or a
// fallback face for code points it lacks.
#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/RichText.h"
#include "platform/TextStyle.h"
#include "platform/TextWrap.h"

namespace tavik {

class FontLibrary;

struct TextSegment {
    TTF_Font* face = nullptr;
    std::string text;
    float x = 0; // from the line's start
    float width = 0;
};

struct TextLine {
    std::vector<TextSegment> segments;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    std::vector<WrappedLine> wrapped; // the same lines as runs
    float width = 0;                  // the widest line
    float height = 0;                 // lines x lineHeight
    float lineHeight = 0;             // the tallest face's line skip times the line spacing
    float ascent = 0;                 // the tallest face's ascent: the first baseline below the top

    static TextLayout build(FontLibrary& fonts, const std::filesystem::path& fontFile,
                            const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth);
    // The width of a one-line text (no wrapping) in the same faces: carets and IME compositions.
    static float advance(FontLibrary& fonts, const std::filesystem::path& fontFile, const std::string& text,
                         const TextStyle& style);
};

} // namespace tavik
