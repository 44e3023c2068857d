/*
 * Reads story text in one pass and turns it into rows. Each line goes to one handler; a header or
 * separator closes the row before it and opens a new one, and the other handlers add to the last
 * row. Mistakes go to the shared Diagnostics and reading goes on, so one run can report many of
 * them. The state carried from line to line is target_, the text that a continuation line extends.
 * A row's texts are checked for gaps and unescaped only when the row ends, since until then more
 * lines may still add to it.
 */
#include "tools/storyc/StoryParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tavik::storyc {

namespace {

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view trim(std::string_view s) {
    // std::isspace is undefined for negative values, and the bytes of UTF-8 text can be negative
    // where char is signed; hence the cast.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Empty text does not count as a number, so header() refuses both "[.5]" and "[3.]".
bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The result is an index into every Texts array, or -1 for no language. The match is exact: "EN"
// is not a tag.
int languageOf(std::string_view tag) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (tag == kLanguageTags[i]) return i;
    return -1;
}

// Splits "key: value" at the first colon; false when there is no colon.
bool splitKey(std::string_view line, std::string_view& key, std::string_view& value) {
    // Only the first colon splits, so a text may hold more of them: "en: Time: 5" gives the key
    // "en" and the value "Time: 5".
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    key = trim(line.substr(0, colon));
    value = trim(line.substr(colon + 1));
    return true;
}

class Parser {
public:
    Parser(const std::string& file, const std::string& name, Diagnostics& d) : d_(d) {
        script_.file = file;
        script_.name = name;
        // A name with none of these prefixes, such as Mita_ENDING, keeps the default Route::Both.
        if (name.starts_with("COWOK_") || name.starts_with("Kanca_"))
            script_.route = Route::Male;
        else if (name.starts_with("CEWEK_") || name.starts_with("Sohib_"))
            script_.route = Route::Female;
        script_.semester = name.find("_SEMESTER_") != std::string::npos;
    }

    // The finished script is moved out at the end, so a Parser serves for one run.
    SourceScript run(std::string_view text) {
        int lineNo = 0;
        std::size_t pos = 0;
        // With <= an empty source still passes through once, as a single blank line; the break
        // below ends the loop at the end of the text.
        while (pos <= text.size()) {
            auto end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(pos, end - pos);
            // Sources with CRLF line ends leave a '\r' on each line once it is cut at '\n'.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNo;
            handle(line, lineNo);
            if (end == text.size()) break;
            pos = end + 1;
        }
        // No header or separator follows the last row, so it has to be closed here.
        finishRow();
        return std::move(script_);
    }

private:
    void error(int line, std::string message) { d_.error(script_.file, line, std::move(message)); }

    // Null before the first header and right after a separator. The pointer holds only until the
    // next push into rows, which may move them in memory.
    SourceRow* current() {
        return script_.rows.empty() || script_.rows.back().separator ? nullptr : &script_.rows.back();
    }

    void handle(std::string_view line, int lineNo) {
        const std::string_view trimmed = trim(line);
        // Blank lines and comments leave target_ alone, so a text can go on after them. A '#'
        // counts as a comment even when indented, so no continuation line can begin with one.
        if (trimmed.empty() || trimmed.front() == '#') return;
        // The column matters here: line.front() is tested, not the trimmed text, so an indented
        // '[' or '>' reaches indented() as ordinary text.
        if (line.front() == '[') return header(trimmed, lineNo);
        // This must come before the test for indentation, or an indented "---" would be added to a
        // text instead of separating blocks.
        if (trimmed.size() >= 3 &&
            std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c == '-'; }))
            return separator(lineNo);
        if (line.front() == '>') return answer(trimmed.substr(1), lineNo);
        if (std::isspace(static_cast<unsigned char>(line.front()))) return indented(trimmed, lineNo);
        keyLine(trimmed, lineNo);
    }

    void header(std::string_view trimmed, int lineNo) {
        finishRow();
        // target_ points into a row, and pushing a new row may move the old ones, so it is cleared
        // first.
        target_ = nullptr;
        if (trimmed.back() != ']') {
            error(lineNo, "an event header is written [day.sequence], e.g. [12.3]");
            return;
        }
        const std::string_view id = trim(trimmed.substr(1, trimmed.size() - 2));
        SourceRow row;
        row.line = lineNo;
        const auto dot = id.find('.');
        const std::string_view dayPart = id.substr(0, dot);
        // An id without a point gets the sequence 0: "[12]" is read as 12.0 and becomes
        // "12.000000".
        const std::string_view seqPart =
            dot == std::string_view::npos ? std::string_view("0") : id.substr(dot + 1);
        // Three digits always fit the int that from_chars fills below, and six are the full width
        // of a sequence. A second point, as in "12.3.4", fails the digit test.
        if (!allDigits(dayPart) || !allDigits(seqPart) || seqPart.size() > 6 || dayPart.size() > 3) {
            error(lineNo,
                  "event id '" + std::string(id) + "' is not a day number, a point and up to six digits");
        } else {
            std::from_chars(dayPart.data(), dayPart.data() + dayPart.size(), row.day);
            // Zeros are added on the right, as in a decimal fraction, so [12.3] and [12.30] name
            // the same event, "12.300000".
            row.id = canonicalEventId(std::string(dayPart) + "." + std::string(seqPart));
        }
        // A row with a bad id is kept with an empty id. The lines below it then still have an
        // owner and do not each raise an error of their own; finishRow() skips such a row.
        script_.rows.push_back(std::move(row));
    }

    void separator(int lineNo) {
        // finishRow() works on the last row, so it has to run before the separator is pushed.
        finishRow();
        target_ = nullptr;
        if (script_.rows.empty() || script_.rows.back().separator) {
            error(lineNo, "a separator must stand between two blocks of events");
        }
        SourceRow row;
        row.line = lineNo;
        row.separator = true;
        script_.rows.push_back(std::move(row));
    }

    void answer(std::string_view rest, int lineNo) {
        SourceRow* row = current();
        // Adding an answer may move the row's other answers, and target_ may point into one of
        // them.
        target_ = nullptr;
        if (!row) return error(lineNo, "an answer must follow an event header");
        if (row->answers.size() == 2) return error(lineNo, "an event has at most two answers");
        SourceAnswer a;
        a.line = lineNo;
        std::array<bool, 5> seen{};
        rest = trim(rest);
        // Takes one token per turn: "aka+2 mon-5" yields "aka+2" and then "mon-5".
        while (!rest.empty()) {
            const auto space = rest.find_first_of(" \t");
            const std::string_view token = rest.substr(0, space);
            rest = space == std::string_view::npos ? std::string_view() : trim(rest.substr(space));
            int stat = -1;
            for (int i = 0; i < 5; ++i)
                if (token.size() > 3 && token.substr(0, 3) == kStatNames[i]) stat = i;
            const std::string_view number = token.size() > 3 ? token.substr(3) : std::string_view();
            int value = 0;
            // The sign is required, so "aka2" is refused while "aka+0" is accepted.
            const bool signedNumber =
                number.size() >= 2 && (number[0] == '+' || number[0] == '-') && allDigits(number.substr(1));
            if (stat < 0 || !signedNumber) {
                error(lineNo, "stat change '" + std::string(token) +
                                  "' is not one of kes, mod, aka, soc, mon with a sign and a number (aka+2)");
                continue;
            }
            // from_chars does not accept a leading '+', so the digits are read from behind the
            // sign and the minus is applied after: "mon-5" reads 5, then becomes -5.
            std::from_chars(number.data() + 1, number.data() + number.size(), value);
            if (number[0] == '-') value = -value;
            if (seen[stat]) error(lineNo, std::string("stat ") + kStatNames[stat] + " is changed twice");
            seen[stat] = true;
            a.stats[stat] = value;
        }
        // The answer is stored before any text is known. hasText stays false until an indented
        // language line follows, and an answer that never gets one is allowed.
        row->answers.push_back(a);
    }

    void indented(std::string_view trimmed, int lineNo) {
        std::string_view key, value;
        // Only a language tag opens a new text here. "He said: go" also has a colon, but "He said"
        // is no tag, so the line continues the text above.
        if (splitKey(trimmed, key, value) && languageOf(key) >= 0) {
            SourceRow* row = current();
            if (!row || row->answers.empty()) {
                return error(lineNo, "an indented text belongs to an answer ('>' line); the event's own text "
                                     "starts at the line's beginning");
            }
            SourceAnswer& a = row->answers.back();
            const int lang = languageOf(key);
            if (a.textSet[lang]) error(lineNo, "the answer already has its " + std::string(key) + " text");
            a.textSet[lang] = true;
            a.hasText = true;
            a.text[lang] = std::string(value);
            target_ = &a.text[lang];
            return;
        }
        if (!target_) return error(lineNo, "a continuation line must follow a text line");
        // Source lines are joined by one space; a real line break has to be written as \n in the
        // text.
        target_->push_back(' ');
        target_->append(trimmed);
    }

    void keyLine(std::string_view trimmed, int lineNo) {
        SourceRow* row = current();
        target_ = nullptr;
        std::string_view key, value;
        if (!splitKey(trimmed, key, value)) {
            // The only key that may stand without a colon; value then stays empty, which the
            // multibranch branch below accepts.
            if (trimmed == "multibranch") {
                key = trimmed;
            } else {
                return error(lineNo, "expected 'key: value', an event header, an answer or a separator");
            }
        }
        if (!row) return error(lineNo, "'" + std::string(key) + "' must follow an event header");
        const int lang = languageOf(key);
        if (lang >= 0) {
            if (row->questionSet[lang])
                error(lineNo, "the event already has its " + std::string(key) + " text");
            // Reported at once, so the text must start on the tag's own line and not on a
            // continuation line.
            if (value.empty()) error(lineNo, "the " + std::string(key) + " text is empty");
            row->questionSet[lang] = true;
            row->question[lang] = std::string(value);
            target_ = &row->question[lang];
            return;
        }
        if (key == "name") {
            if (row->name) error(lineNo, "the event already names its speaker");
            Texts names;
            std::vector<std::string> parts;
            std::size_t start = 0;
            // Cuts the value at each '|'. A value without one gives a single part, which is then
            // used for all three languages.
            while (true) {
                const auto bar = value.find('|', start);
                parts.emplace_back(
                    trim(value.substr(start, bar == std::string_view::npos ? bar : bar - start)));
                if (bar == std::string_view::npos) break;
                start = bar + 1;
            }
            if (parts.size() == 1) {
                names.fill(parts[0]);
            } else if (parts.size() == kLanguageCount) {
                std::copy(parts.begin(), parts.end(), names.begin());
            } else {
                error(lineNo, "a speaker name is one name, or 'id | en | ko'");
            }
            if (std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); }))
                error(lineNo, "a speaker name is empty");
            row->name = names;
            row->nameLine = lineNo;
            return;
        }
        if (key == "multibranch") {
            // "no" is refused too: a row is left without multibranch by leaving the key out.
            if (!value.empty() && value != "yes" && value != "true")
                error(lineNo, "multibranch takes no value (or 'yes')");
            row->multibranch = true;
            return;
        }
        Keyed* field = nullptr;
        if (key == "next")
            field = &row->next;
        else if (key == "character")
            field = &row->character;
        else if (key == "face")
            field = &row->face;
        else if (key == "bg")
            field = &row->background;
        else if (key == "bgm")
            field = &row->bgm;
        else if (key == "flag")
            field = &row->flag;
        else if (key == "interest")
            field = &row->interest;
        else if (key == "require")
            field = &row->requirement;
        else if (key == "fail")
            field = &row->fail;
        else if (key == "cg")
            field = &row->cg;
        if (!field) return error(lineNo, "unknown key '" + std::string(key) + "'");
        // Line numbers start at 1, so a line other than 0 shows that the key was already written.
        if (field->line) error(lineNo, "'" + std::string(key) + "' is set twice");
        // An empty cg is a present, empty CG; an empty require is a requirement that always holds.
        if (value.empty() && key != "cg" && key != "require")
            error(lineNo, "'" + std::string(key) + "' needs a value");
        field->value = std::string(value);
        field->line = lineNo;
    }

    void finishRow() {
        SourceRow* row = current();
        if (!row || row->id.empty()) return;
        for (int i = 0; i < kLanguageCount; ++i) {
            if (!row->questionSet[i])
                error(row->line, "event " + row->id + " has no " + kLanguageTags[i] + ": text");
            // Unescaping waits until here because continuation lines are appended in their raw
            // form.
            row->question[i] = unescapeText(row->question[i]);
        }
        for (SourceAnswer& a : row->answers) {
            for (int i = 0; i < kLanguageCount; ++i) {
                // Either an answer has no text at all or it has one in all three languages.
                if (a.hasText && !a.textSet[i])
                    error(a.line, "the answer has no " + std::string(kLanguageTags[i]) + ": text");
                a.text[i] = unescapeText(a.text[i]);
            }
        }
    }

    Diagnostics& d_;
    SourceScript script_;
    std::string* target_ = nullptr; // the text that a continuation line extends
};

} // namespace

int SourceRow::answerCount() const {
    int n = 0;
    for (const SourceAnswer& a : answers)
        if (a.hasText) ++n;
    return n;
}

std::string canonicalEventId(const std::string& id) {
    const auto dot = id.find('.');
    // An id without a point is returned unchanged; header() avoids this case by adding ".0"
    // itself.
    if (dot == std::string::npos) return id;
    std::string seq = id.substr(dot + 1);
    while (seq.size() < 6)
        seq.push_back('0');
    return id.substr(0, dot) + "." + seq;
}

std::string unescapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by 'n' is special. A backslash before any other character, or
        // at the very end, is copied as it stands.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

SourceScript StoryParser::parse(std::string_view text, const std::string& file, const std::string& name,
                                Diagnostics& diagnostics) {
    return Parser(file, name, diagnostics).run(text);
}

} // namespace tavik::storyc
