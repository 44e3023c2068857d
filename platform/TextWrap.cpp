/*
 * Runs are cut into word, space and newline tokens and measured, then a greedy loop places the
 * words on lines. A token keeps its weight runs, so a word that is partly bold still breaks as one
 * unit. Spaces are held back until a word follows them on the same line, and a word wider than the
 * line is cut into parts first. Finished lines can be turned back into markup, guided by the flag
 * the loop sets on split words.
 */
#include "platform/TextWrap.h"

#include <cstdint>

#include "platform/Utf8.h"

namespace tavik {

namespace {

enum class Kind { Word, Space, Newline };

struct Token {
    Kind kind;
    std::vector<TextRun> runs;
    float width = 0;
};

void append(std::vector<TextRun>& line, std::string_view text, bool bold) {
    if (text.empty()) return;
    if (line.empty() || line.back().bold != bold) line.push_back(TextRun{{}, bold});
    line.back().text.append(text);
}

// A skipped control character does not end a word, and "\r\n" yields a single newline token.
std::vector<Token> tokens(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    auto add = [&](Kind kind, std::string_view bytes, bool bold) {
        // Words and spaces extend the last token, even across runs, but each newline gets its own,
        // so "a\n\nb" keeps its blank line.
        if (out.empty() || out.back().kind != kind || kind == Kind::Newline)
            out.push_back(Token{kind, {}, 0});
        append(out.back().runs, bytes, bold);
    };
    for (const TextRun& run : runs) {
        for (std::size_t i = 0; i < run.text.size();) {
            std::size_t start = i;
            std::uint32_t cp = utf8::next(run.text, i);
            if (cp == '\n')
                add(Kind::Newline, {}, run.bold);
            else if (cp == ' ' || cp == '\t' || cp == 0x3000)
                add(Kind::Space, " ", run.bold);
            else if (cp < 0x20 || cp == 0x7f || (cp >= 0x80 && cp < 0xA0))
                continue;
            else
                add(Kind::Word, std::string_view(run.text).substr(start, i - start), run.bold);
        }
    }
    return out;
}

float widthOf(const std::vector<TextRun>& runs, const TextWidth& width) {
    float w = 0;
    for (const TextRun& r : runs)
        w += width(r.text, r.bold);
    return w;
}

// A word wider than the line: as many code points as fit on each line.
std::vector<Token> split(const Token& word, float maxWidth, const TextWidth& width) {
    std::vector<Token> parts(1, Token{Kind::Word, {}, 0});
    for (const TextRun& run : word.runs) {
        for (std::size_t i = 0; i < run.text.size();) {
            std::size_t start = i;
            utf8::next(run.text, i);
            std::string_view cp = std::string_view(run.text).substr(start, i - start);
            float a = width(cp, run.bold);
            // The first check gives each part at least one code point, even one wider than the
            // line. With maxWidth 50 and code points 20 wide, the third would reach 60 and starts
            // a new part.
            if (parts.back().width > 0 && parts.back().width + a > maxWidth)
                parts.push_back(Token{Kind::Word, {}, 0});
            append(parts.back().runs, cp, run.bold);
            parts.back().width += a;
        }
    }
    // Measured again by whole runs, since a run's width may differ from the sum of its code
    // points.
    for (Token& t : parts)
        t.width = widthOf(t.runs, width);
    return parts;
}

} // namespace

std::vector<WrappedLine> wrapText(const std::vector<TextRun>& runs, float maxWidth, const TextWidth& width) {
    std::vector<Token> all = tokens(runs);
    std::vector<WrappedLine> lines;
    if (all.empty()) return lines;
    for (Token& t : all)
        if (t.kind != Kind::Newline) t.width = widthOf(t.runs, width);

    WrappedLine line;
    float x = 0;
    bool lineHasWord = false;
    const Token* spaces = nullptr; // the spaces since the last word, placed with the next one
    auto endLine = [&](bool splitsWord = false) {
        line.splitsWord = splitsWord;
        lines.push_back(std::move(line));
        line = WrappedLine{};
        x = 0;
        lineHasWord = false;
        spaces = nullptr; // the break takes the spaces
    };
    auto place = [&](const Token& word) {
        if (spaces) {
            for (const TextRun& r : spaces->runs)
                append(line.runs, r.text, r.bold);
            x += spaces->width;
        }
        spaces = nullptr;
        for (const TextRun& r : word.runs)
            append(line.runs, r.text, r.bold);
        x += word.width;
        lineHasWord = true;
    };
    for (const Token& t : all) {
        if (t.kind == Kind::Newline) {
            endLine();
            continue;
        }
        if (t.kind == Kind::Space) {
            spaces = &t;
            continue;
        }
        const float room = x + (spaces ? spaces->width : 0) + t.width;
        // With maxWidth 100, x 60, a space of 10 and a word of 40, room is 110, so the word moves
        // down. A line without a word is not ended here, as that would leave an empty line above.
        if (maxWidth > 0 && lineHasWord && room > maxWidth) endLine();
        if (maxWidth > 0 && t.width > maxWidth) {
            std::vector<Token> parts = split(t, maxWidth, width);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                // The last part stays on the open line, so the next word can still follow it.
                if (i > 0) endLine(true);
                place(parts[i]);
            }
            continue;
        }
        place(t);
    }
    // The open line is added even when empty: "a\n" gives two lines, and a text of spaces alone
    // gives one without runs.
    lines.push_back(std::move(line));
    return lines;
}

std::string wrappedMarkup(const std::vector<WrappedLine>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && !lines[i - 1].splitsWord) out += '\n';
        for (const TextRun& r : lines[i].runs)
            out += r.bold ? "<b>" + r.text + "</b>" : r.text;
    }
    return out;
}

} // namespace tavik
