/*
 * Breaks styled runs into lines and splits each line into segments of one font face with their
 * positions. The builder chooses a face for each code point and serves twice: first as the
 * measuring function for the wrapping, then to cut the wrapped lines into pieces. Along the way it
 * collects the faces it met, and these give the line height and ascent once all lines are done.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "platform/Utf8.h"
#include "platform/sdl/FontLibrary.h"

namespace tavik {

namespace {

float textWidth(TTF_Font* face, const std::string& text) {
    int w = 0, h = 0;
    if (!face || text.empty() || TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

// Code points of one face.
struct Piece {
    TTF_Font* face;
    std::string text;
};

class Builder {
public:
    Builder(FontLibrary& fonts, const std::filesystem::path& file, const TextStyle& style)
        : fonts_(fonts), file_(file), size_(FontLibrary::pixelSize(style.fontSize)) {}

    TTF_Font* faceFor(std::uint32_t cp, bool bold) {
        TTF_Font* primary = fonts_.face(file_, size_, bold);
        // A space stays in the primary face even between fallback characters. Without a primary
        // face the result is null, and its text measures 0 wide.
        if (cp == ' ' || !primary || TTF_GlyphIsProvided32(primary, cp)) return note(primary);
        if (TTF_Font* f = fonts_.fallback(cp, size_, bold)) return note(f);
        return note(primary); // nobody has it: the face's own missing-glyph box
    }

    // A text of one weight in the faces that have its code points.
    void pieces(std::string_view text, bool bold, std::vector<Piece>& out) {
        for (std::size_t i = 0; i < text.size();) {
            std::size_t start = i;
            // utf8::next moves i past the code point, so start to i covers exactly its bytes.
            TTF_Font* face = faceFor(utf8::next(text, i), bold);
            // out may already hold pieces of earlier runs, so text continues the last piece across
            // runs when the face is the same. If the primary face lacks Hangul, "A 가" becomes "A "
            // and "가".
            if (out.empty() || out.back().face != face) out.push_back(Piece{face, {}});
            out.back().text.append(text.substr(start, i - start));
        }
    }
    float width(std::string_view text, bool bold) {
        std::vector<Piece> ps;
        pieces(text, bold, ps);
        float w = 0;
        for (const Piece& p : ps)
            w += textWidth(p.face, p.text);
        return w;
    }

    TTF_Font* note(TTF_Font* f) {
        // Each face is kept once, however many code points use it.
        if (f && std::find(used_.begin(), used_.end(), f) == used_.end()) used_.push_back(f);
        return f;
    }
    const std::vector<TTF_Font*>& used() const { return used_; }

private:
    FontLibrary& fonts_;
    // Held by reference, so a Builder must not outlive the path it was given.
    const std::filesystem::path& file_;
    int size_;
    std::vector<TTF_Font*> used_;
};

// A line's pieces become segments: neighbours in one face are drawn (and measured) as one text.
TextLine finishLine(const std::vector<Piece>& pieces) {
    TextLine line;
    float x = 0;
    for (const Piece& p : pieces) {
        float w = textWidth(p.face, p.text);
        line.segments.push_back(TextSegment{p.face, p.text, x, w});
        x += w;
    }
    line.width = x;
    return line;
}

} // namespace

TextLayout TextLayout::build(FontLibrary& fonts, const std::filesystem::path& file,
                             const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth) {
    TextLayout layout;
    Builder b(fonts, file, style);
    const TextWidth width = [&b](std::string_view text, bool bold) { return b.width(text, bold); };
    layout.wrapped = wrapText(runs, maxWidth, width);
    for (const WrappedLine& wrapped : layout.wrapped) {
        // Fresh for each line, so a piece never runs on across a line break.
        std::vector<Piece> pieces;
        for (const TextRun& run : wrapped.runs)
            b.pieces(run.text, run.bold, pieces);
        layout.lines.push_back(finishLine(pieces));
    }
    if (layout.lines.empty()) return layout;
    if (b.used().empty()) b.faceFor(' ', false); // only line breaks: lines of the label's own face

    // The maxima run over the faces of the whole text, so all lines share one height and baseline
    // even if only one contains a taller fallback face.
    float skip = 0, ascent = 0;
    for (TTF_Font* f : b.used()) {
        skip = std::max(skip, static_cast<float>(TTF_FontLineSkip(f)));
        ascent = std::max(ascent, static_cast<float>(TTF_FontAscent(f)));
    }
    // A spacing of 0 or less counts as 1. A line skip of 20 at spacing 1.5 gives 30, and three
    // such lines are 90 high.
    layout.lineHeight = skip * (style.lineSpacing > 0 ? style.lineSpacing : 1.0f);
    layout.ascent = ascent;
    for (const TextLine& l : layout.lines)
        layout.width = std::max(layout.width, l.width);
    layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

float TextLayout::advance(FontLibrary& fonts, const std::filesystem::path& file, const std::string& text,
                          const TextStyle& style) {
    TextStyle oneLine = style;
    oneLine.wrap = false;
    // Trailing spaces count here: the caret stands after them.
    TextLayout l = build(fonts, file, {TextRun{text + "|", false}}, oneLine, 0);
    // The closing bar is measured alone and taken off again: if the text with its bar is 34 wide
    // and the bar 4, the caret stands at 30.
    TextLayout bar = build(fonts, file, {TextRun{"|", false}}, oneLine, 0);
    return l.lines.empty() ? 0 : l.width - bar.width;
}

} // namespace tavik
