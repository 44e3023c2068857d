/*
 * Turns styled runs of UTF-8 text into positioned lines. Builder first cuts the runs into word,
 * space and newline tokens, choosing a face for each code point and measuring the pieces.
 * TextLayout::build then places the tokens greedily, holding spaces back until the next word shows
 * whether the line breaks, and finishLine turns the collected pieces into segments with x
 * positions. The faces Builder notes on the way decide the line height and ascent, so build reads
 * them only after the tokens are made.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "platform/sdl/FontLibrary.h"

namespace tavik {

namespace {

// Reads one code point and moves i past it; i must be below s.size(). The lead byte gives the
// number of continuation bytes, each adding six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9. A
// sequence cut off by the end of the string stops there instead of reading on.
std::uint32_t decode(const std::string& s, std::size_t& i) {
    auto c = static_cast<unsigned char>(s[i++]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    std::uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (; extra > 0 && i < s.size(); --extra)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// Measures the string as a whole, so kerning between its glyphs counts. A null face, empty text or
// a failed measurement gives 0.
float textWidth(TTF_Font* face, const std::string& text) {
    int w = 0, h = 0;
    if (!face || text.empty() || TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

// The advance of a glyph on its own, without kerning: enough for split to decide where to cut.
float glyphAdvance(TTF_Font* face, std::uint32_t cp) {
    int minx, maxx, miny, maxy, advance = 0;
    if (!face || TTF_GlyphMetrics32(face, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
    return static_cast<float>(advance);
}

// One piece of a word or a run of spaces: code points of one face.
struct Piece {
    // Borrowed from the FontLibrary, and null when the library gave no face.
    TTF_Font* face;
    std::string text;
    float width = 0;
};
enum class TokenKind { Word, Space, Newline };
struct Token {
    TokenKind kind;
    std::vector<Piece> pieces;
    float width = 0;
};

// Keeps references to the library and the file path, so both must outlive it.
class Builder {
public:
    Builder(FontLibrary& fonts, const std::filesystem::path& file, const TextStyle& style)
        : fonts_(fonts), file_(file), size_(FontLibrary::pixelSize(style.fontSize)) {}

    // Tries the run's own face, then a fallback that has the glyph, then the own face again. The
    // chosen face is noted so that it counts towards the line height.
    TTF_Font* faceFor(std::uint32_t cp, bool bold) {
        TTF_Font* primary = fonts_.face(file_, size_, bold);
        if (!primary || TTF_GlyphIsProvided32(primary, cp)) return note(primary);
        if (TTF_Font* f = fonts_.fallback(cp, size_, bold)) return note(f);
        return note(primary); // nobody has it: the face's own missing-glyph box
    }
    TTF_Font* primary(bool bold) { return note(fonts_.face(file_, size_, bold)); }

    std::vector<Token> tokens(const std::vector<TextRun>& runs) {
        std::vector<Token> out;
        // Extends the last token while the kind stays the same, even across runs: "ab" in plain
        // followed by "cd" in bold is one word of two pieces, with no break allowed between them.
        // Newlines are never joined, so two in a row leave a blank line.
        auto append = [&](TokenKind kind, TTF_Font* face, std::string_view bytes) {
            if (out.empty() || out.back().kind != kind || kind == TokenKind::Newline)
                out.push_back(Token{kind, {}, 0});
            auto& pieces = out.back().pieces;
            if (pieces.empty() || pieces.back().face != face) pieces.push_back(Piece{face, {}, 0});
            pieces.back().text.append(bytes);
        };
        for (const TextRun& run : runs) {
            for (std::size_t i = 0; i < run.text.size();) {
                std::size_t start = i;
                std::uint32_t cp = decode(run.text, i);
                std::string_view bytes(run.text.data() + start, i - start);
                // A newline still notes the run's face, which gives text made only of newlines a
                // line height. Tabs and the ideographic space become plain spaces, the one
                // character finishLine trims, and other control characters are dropped.
                if (cp == '\n')
                    append(TokenKind::Newline, primary(run.bold), {});
                else if (cp == ' ' || cp == '\t' || cp == 0x3000)
                    append(TokenKind::Space, primary(run.bold), " ");
                else if (cp < 0x20 || cp == 0x7f || (cp >= 0x80 && cp < 0xA0))
                    continue;
                else
                    append(TokenKind::Word, faceFor(cp, run.bold), bytes);
            }
        }
        // Measured only once the pieces are complete, because kerning depends on the neighbouring
        // glyphs.
        for (Token& t : out) {
            for (Piece& p : t.pieces) {
                p.width = textWidth(p.face, p.text);
                t.width += p.width;
            }
        }
        return out;
    }

    // A word wider than the line: split between code points, as many as fit on each line.
    std::vector<Token> split(const Token& word, float maxWidth) {
        std::vector<Token> parts(1, Token{TokenKind::Word, {}, 0});
        float width = 0;
        for (const Piece& piece : word.pieces) {
            for (std::size_t i = 0; i < piece.text.size();) {
                std::size_t start = i;
                std::uint32_t cp = decode(piece.text, i);
                float a = glyphAdvance(piece.face, cp);
                // The width > 0 test puts at least one glyph on a part before cutting, however
                // narrow the line. With advances of 10 and a maxWidth of 25, five glyphs become
                // parts of 2, 2 and 1.
                if (width > 0 && width + a > maxWidth) {
                    parts.push_back(Token{TokenKind::Word, {}, 0});
                    width = 0;
                }
                auto& pieces = parts.back().pieces;
                if (pieces.empty() || pieces.back().face != piece.face)
                    pieces.push_back(Piece{piece.face, {}, 0});
                pieces.back().text.append(piece.text, start, i - start);
                width += a;
            }
        }
        // The summed advances only chose the cuts; the widths used for placing are measured again
        // with kerning.
        for (Token& t : parts) {
            t.width = 0;
            for (Piece& p : t.pieces) {
                p.width = textWidth(p.face, p.text);
                t.width += p.width;
            }
        }
        return parts;
    }

    // Records each face once and passes it through, null included, so callers can wrap their
    // return value in it.
    TTF_Font* note(TTF_Font* f) {
        if (f && std::find(used_.begin(), used_.end(), f) == used_.end()) used_.push_back(f);
        return f;
    }
    const std::vector<TTF_Font*>& used() const { return used_; }

private:
    FontLibrary& fonts_;
    const std::filesystem::path& file_;
    int size_;
    std::vector<TTF_Font*> used_;
};

// A line's pieces become segments: neighbours in one face are drawn (and measured) as one text.
TextLine finishLine(const std::vector<Piece>& pieces) {
    TextLine line;
    std::vector<Piece> merged;
    for (const Piece& p : pieces) {
        // Joining "a", " " and "b" of one face into "a b" lets the glyphs be measured and rendered
        // as one string.
        if (!merged.empty() && merged.back().face == p.face)
            merged.back().text += p.text;
        else
            merged.push_back(Piece{p.face, p.text, 0});
    }
    // Spaces at the end of a line take no room.
    while (!merged.empty()) {
        std::string& t = merged.back().text;
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
        if (!t.empty()) break;
        // A piece that was all spaces disappears, and the trimming goes on into the piece before
        // it, which may be in another face.
        merged.pop_back();
    }
    float x = 0;
    for (Piece& p : merged) {
        // The width must be taken before the text is moved into the segment.
        float w = textWidth(p.face, p.text);
        line.segments.push_back(TextSegment{p.face, std::move(p.text), x, w});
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
    std::vector<Token> tokens = b.tokens(runs);
    // No tokens means no lines and zero size. A lone newline does make a token, and gives two
    // empty lines.
    if (tokens.empty()) return layout;

    std::vector<Piece> line;
    float x = 0;
    bool lineHasWord = false;
    auto endLine = [&] {
        layout.lines.push_back(finishLine(line));
        line.clear();
        x = 0;
        lineHasWord = false;
    };
    auto place = [&](const Token& word) {
        for (const Piece& p : word.pieces)
            line.push_back(p);
        x += word.width;
        lineHasWord = true;
    };
    // Spaces wait here until the next token: a word that stays on the line brings them along, and
    // a wrap drops them.
    float pendingSpace = 0;
    std::vector<Piece> spaces;
    for (const Token& t : tokens) {
        if (t.kind == TokenKind::Newline) {
            for (const Piece& p : spaces)
                line.push_back(p);
            spaces.clear();
            pendingSpace = 0;
            endLine();
            continue;
        }
        if (t.kind == TokenKind::Space) {
            spaces.insert(spaces.end(), t.pieces.begin(), t.pieces.end());
            pendingSpace += t.width;
            continue;
        }
        // With x at 80, a space of 5 and a word of 20, a maxWidth of 100 is passed (105) and the
        // word moves down. Without lineHasWord, a word too wide for an empty line would leave a
        // blank line above it.
        if (maxWidth > 0 && lineHasWord && x + pendingSpace + t.width > maxWidth) {
            spaces.clear(); // the break takes the spaces
            pendingSpace = 0;
            endLine();
        }
        for (const Piece& p : spaces)
            line.push_back(p);
        x += pendingSpace;
        spaces.clear();
        pendingSpace = 0;
        if (maxWidth > 0 && t.width > maxWidth) {
            std::vector<Token> parts = b.split(t, maxWidth);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                // Lines end only between parts, so the last part leaves its line open and the
                // following words can continue after it.
                if (i > 0) endLine();
                place(parts[i]);
            }
            continue;
        }
        place(t);
    }
    for (const Piece& p : spaces)
        line.push_back(p);
    // The last line is added even when empty, so text ending in a newline has a blank line at its
    // end.
    layout.lines.push_back(finishLine(line));

    // The maximum runs over the faces of the whole layout, so one fallback glyph raises the height
    // of all lines alike.
    float skip = 0, ascent = 0;
    for (TTF_Font* f : b.used()) {
        skip = std::max(skip, static_cast<float>(TTF_FontLineSkip(f)));
        ascent = std::max(ascent, static_cast<float>(TTF_FontAscent(f)));
    }
    layout.lineHeight = skip * (style.lineSpacing > 0 ? style.lineSpacing : 1.0f);
    layout.ascent = ascent;
    for (const TextLine& l : layout.lines)
        layout.width = std::max(layout.width, l.width);
    layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

// build trims trailing spaces, so a bar is put after the text and its own width subtracted: if "ab
// |" measures 34 and "|" measures 4, the caret stands at 30. The maxWidth of 0 is what stops
// wrapping here, as build does not read style.wrap.
float TextLayout::advance(FontLibrary& fonts, const std::filesystem::path& file, const std::string& text,
                          const TextStyle& style) {
    TextStyle oneLine = style;
    oneLine.wrap = false;
    // Trailing spaces count here: the caret stands after them.
    TextLayout l = build(fonts, file, {TextRun{text + "|", false}}, oneLine, 0);
    TextLayout bar = build(fonts, file, {TextRun{"|", false}}, oneLine, 0);
    return l.lines.empty() ? 0 : l.width - bar.width;
}

} // namespace tavik
