/*
 * Checks a parsed script against the asset lists and against the rules for its days, jumps,
 * answers and alternatives, reporting each problem and going on where it can. Checker::run works
 * in passes whose order matters: indexRows maps each event id to its first row and findBlocks cuts
 * the script at its separators, then the row, day and reachability passes read those tables. A
 * block whose first row has a next is linear and followed jump by jump; any other block is random
 * and holds one event per day. The script itself is only read.
 */
#include "tools/storyc/StoryChecker.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace tavik::storyc {

namespace {

constexpr int kLastDay = 60; // the answer given on day 60 ends the semester

// Keeps empty pieces: "a||b" gives "a", "" and "b", and an empty text gives one empty piece.
// Callers rely on this when they read the first piece without a size test.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(by, start);
        parts.push_back(text.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The whole text must be one number that fits an int: "-3" passes, while "+3", " 3", "3x" and an
// overflowing number fail. A text that passes can therefore go to std::stoi without an exception.
bool isInteger(const std::string& s) {
    if (s.empty()) return false;
    int value = 0;
    const char* begin = s.data();
    const auto [end, ec] = std::from_chars(begin, begin + s.size(), value);
    return ec == std::errc() && end == begin + s.size();
}

// An underscore is refused because it separates a flag name from its numbers.
bool isFlagName(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// A run of rows between separators. firstDay is the day of the first row and lastDay the highest
// day of any row, which need not be the last one.
struct Block {
    std::size_t first = 0, last = 0; // row indexes, inclusive
    bool linear = false;
    int firstDay = 0, lastDay = 0;
};

// Holds references to its three inputs, so they must outlive it. The tables start empty and are
// only added to, so an instance is meant for a single run.
class Checker {
public:
    Checker(const SourceScript& s, const AssetLists& l, Diagnostics& d) : s_(s), lists_(l), d_(d) {}

    void run() {
        const auto& rows = s_.rows;
        // Also catches a script with no rows at all, for which rows.back() below would be
        // undefined.
        if (std::none_of(rows.begin(), rows.end(), [](const SourceRow& r) { return !r.separator; })) {
            d_.error(s_.file, 0, "a script needs at least one event");
            return;
        }
        if (rows.back().separator) error(rows.back().line, "a script cannot end with a separator");
        indexRows();
        findBlocks();
        // Rows without an id have no entry in firstOf_, so checkRow, which may look the id up
        // there, is not called for them.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].separator && !rows[i].id.empty()) checkRow(i);
        checkDays();
        checkReachable();
    }

private:
    void error(int line, const std::string& message) { d_.error(s_.file, line, message); }

    void indexRows() {
        const auto& rows = s_.rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].separator || rows[i].id.empty()) continue;
            // A known id keeps its first index, so jumps by id lead to the first alternative of an
            // event.
            auto [it, inserted] = firstOf_.emplace(rows[i].id, i);
            if (!inserted) {
                // There is a previous row here, since the id was already seen. With the ids A, A,
                // B, A, the second row may be an alternative, but the fourth is reported because B
                // stands before it.
                const std::size_t prev = i - 1;
                if (rows[prev].id != rows[i].id) {
                    error(rows[i].line, "event " + rows[i].id + " repeats line " +
                                            std::to_string(rows[it->second].line) +
                                            "; alternatives of one event stand together");
                } else if (!rows[i].multibranch || !rows[it->second].multibranch) {
                    error(rows[i].line,
                          "event " + rows[i].id +
                              " appears twice; alternatives of one event are all marked multibranch");
                }
            }
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].separator || !rows[i].multibranch) continue;
            // The partner may stand on either side: the first alternative finds it below, the last
            // one above.
            const bool hasPartner = (i > 0 && rows[i - 1].id == rows[i].id) ||
                                    (i + 1 < rows.size() && rows[i + 1].id == rows[i].id);
            if (!hasPartner)
                error(rows[i].line, "a multibranch event needs at least one alternative with its id");
        }
    }

    std::size_t groupFirst(std::size_t i) const { return firstOf_.at(s_.rows[i].id); }

    void findBlocks() {
        const auto& rows = s_.rows;
        std::size_t start = 0;
        // Runs one step past the last row so that the final block is closed without a separator
        // after it. Separators side by side make no empty block, because i is then equal to start.
        for (std::size_t i = 0; i <= rows.size(); ++i) {
            if (i == rows.size() || rows[i].separator) {
                if (i > start) {
                    Block b;
                    b.first = start;
                    b.last = i - 1;
                    // The first row alone decides the kind of the whole block; checkRow reports a
                    // later next in a random block.
                    b.linear = static_cast<bool>(rows[start].next);
                    b.firstDay = rows[start].day;
                    b.lastDay = rows[start].day;
                    for (std::size_t k = start; k < i; ++k)
                        b.lastDay = std::max(b.lastDay, rows[k].day);
                    blocks_.push_back(b);
                }
                start = i + 1;
            }
        }
        // Separator rows get no entry, so a lookup with at() must use the index of an event row.
        for (std::size_t b = 0; b < blocks_.size(); ++b)
            for (std::size_t k = blocks_[b].first; k <= blocks_[b].last; ++k)
                blockOf_[k] = b;
    }

    // A jump named by next or fail: forward, inside the block, to the same day or the next one.
    void checkTarget(std::size_t from, const std::string& raw, const char* what, int line) {
        const auto& rows = s_.rows;
        // The lookup uses the canonical form of the id, while messages quote the name as the
        // source has it.
        const std::string id = canonicalEventId(raw);
        const auto it = firstOf_.find(id);
        if (it == firstOf_.end()) {
            error(line, std::string(what) + " names event " + raw + ", which this script does not have");
            return;
        }
        const std::size_t to = it->second;
        // The index found is the first row of the target event. An alternative therefore cannot
        // jump to a sibling, and a jump to the row itself is refused as well.
        if (to <= from || rows[to].id == rows[from].id) {
            error(line, std::string(what) + " " + raw +
                            " must name a later event: the game drops every row it jumps over");
            return;
        }
        if (blockOf_.at(to) != blockOf_.at(from)) {
            error(line, std::string(what) + " " + raw +
                            " leaves its block; a block ends with an event without next");
            return;
        }
        // From day 5, a target on day 5 or 6 passes, while day 7 gives a step of 2 and is
        // reported. A target on an earlier day gives a negative step and is reported too.
        const int step = rows[to].day - rows[from].day;
        if (step != 0 && step != 1)
            error(line,
                  std::string(what) + " " + raw + " skips from day " + std::to_string(rows[from].day) +
                      "; a jump stays on its day or goes to the next one, so every route counts every day");
    }

    // Each group of checks reports on its own, so one row can bring several errors. Needs the
    // tables of indexRows and findBlocks.
    void checkRow(std::size_t i) {
        const SourceRow& r = s_.rows[i];
        const Block& block = blocks_[blockOf_.at(i)];
        // This can be lower than the size of answers, since stats after a bare '>' are stored as
        // an entry without being an answer to choose. The tests below compare the two numbers for
        // that reason.
        const int answers = r.answerCount();

        if (r.answers.size() == 2 && answers != 2)
            error(r.answers[1].line, "with two answers, both need their texts");
        if (r.answers.size() == 1 && answers == 1)
            error(r.answers[0].line,
                  "an event with an answer needs a second one; an event without answers is "
                  "narration (stats of its continue go after a bare '>')");
        if (r.cg && answers > 0)
            error(r.cg.line, "an event with a CG shows no answers: give its stats after a bare '>'");

        // next
        const std::size_t choices = answers == 2 ? 2 : 1;
        if (r.next) {
            const auto parts = split(*r.next, '|');
            if (parts.size() != 1 && parts.size() != choices)
                error(r.next.line, "next names " + std::to_string(parts.size()) + " events for " +
                                       std::to_string(choices) + " answer(s)");
            // Each named target is checked even when their number is wrong, so those faults appear
            // in the same run.
            for (const std::string& p : parts)
                checkTarget(i, p, "next", r.next.line);
        }
        if (!block.linear && r.next)
            error(r.next.line, "an event of a random block names no next event (a jump would drop the days "
                               "not drawn yet)");
        // interest
        if (r.interest) {
            const auto parts = split(*r.interest, '|');
            if (parts.size() != choices)
                error(r.interest.line,
                      "interest needs one value per answer (" + std::to_string(choices) + ")");
            for (const std::string& p : parts)
                if (!isInteger(p)) error(r.interest.line, "interest value '" + p + "' is not a whole number");
        }
        // flag
        if (r.flag) {
            for (const std::string& entry : split(*r.flag, ',')) {
                const auto pieces = split(entry, '_');
                // The tests form a chain, so an entry gets at most one error, and the form is
                // tested before the name. Sohib is accepted only on the Female route and Kanca
                // only on the Male one, so a script for both routes can set neither flag.
                if (pieces.size() > 2 || !isFlagName(pieces[0]) ||
                    (pieces.size() == 2 && !isInteger(pieces[1])))
                    error(r.flag.line, "flag entry '" + entry + "' is a name or name_points (Mita_1)");
                else if (pieces[0] == "Interest")
                    error(r.flag.line, "affection points go in interest:, not in a flag");
                else if ((pieces[0] == "Sohib" && s_.route != Route::Female) ||
                         (pieces[0] == "Kanca" && s_.route != Route::Male))
                    error(r.flag.line, "flag " + pieces[0] + " is the other route's best friend");
            }
        }
        // require / fail
        if (r.requirement && !r.requirement->empty()) {
            // An empty requirement is skipped here, since it stands for "otherwise" on a first
            // alternative.
            for (const std::string& cond : split(*r.requirement, ',')) {
                const auto pieces = split(cond, '_');
                // Both numbers must pass isInteger before std::stoi converts them in the next
                // branch. "Mita_5_2" has the right form but is reported because 5 is above 2,
                // while "Mita_2_2" passes.
                if (pieces.size() != 3 || !isFlagName(pieces[0]) || !isInteger(pieces[1]) ||
                    !isInteger(pieces[2]))
                    error(r.requirement.line,
                          "requirement '" + cond + "' is name_min_max (Mita_1_99, Any_2_2, All_0_1)");
                else if (std::stoi(pieces[1]) > std::stoi(pieces[2]))
                    error(r.requirement.line, "requirement '" + cond + "' has its minimum above its maximum");
            }
        }
        if (r.fail) {
            if (!r.requirement || r.requirement->empty())
                error(r.fail.line, "fail only has a meaning with a requirement");
            if (r.multibranch)
                error(r.fail.line, "a multibranch event falls back on its first alternative, not on fail");
            // A fail jump obeys the same rules as next: a later event of the same block, on the
            // same day or the next.
            checkTarget(i, *r.fail, "fail", r.fail.line);
            if (!block.linear)
                error(r.fail.line, "an event of a random block cannot jump on a failed requirement");
        } else if (r.requirement && !r.multibranch) {
            // Only the presence of the field is tested, so an empty requirement on an ordinary
            // event is reported too.
            error(r.requirement.line, "a requirement needs fail: the event to show instead");
        }
        if (r.multibranch) {
            // The first alternative is the fallback and may have an empty requirement, but the
            // field must be there. Later ones need a real condition.
            const std::size_t first = groupFirst(i);
            if (first == i && !r.requirement)
                error(r.line,
                      "the first alternative of a multibranch event needs require: (empty for 'otherwise')");
            if (first != i) {
                if (!r.requirement || r.requirement->empty())
                    error(r.line, "a later alternative of a multibranch event needs a requirement");
                const SourceRow& head = s_.rows[first];
                if (static_cast<bool>(head.next) != static_cast<bool>(r.next))
                    error(r.line, "alternatives of one event either all name next or none does");
                // Compares this row with the earlier ones of its group, so a third alternative is
                // held against the first and the second, and each equal pair is reported once per
                // language.
                for (std::size_t k = first; k < i; ++k)
                    for (int lang = 0; lang < kLanguageCount; ++lang)
                        if (s_.rows[k].question[lang] == r.question[lang])
                            error(r.line, std::string("alternatives of one event need different ") +
                                              kLanguageTags[lang] + ": texts");
            }
        }
        // stage
        if (r.character) {
            const std::string& c = *r.character;
            // Null when the character is not listed. The face test below checks for that, so an
            // unknown character does not also bring an error about its face.
            const VisualRow* row = lists_.character(c);
            // This name is refused even if the list had a row for it, while Gebetan needs no row.
            if (c == "Kanca")
                error(r.character.line, "the best friend's character is Sohib (name: Kanca)");
            else if (c != "Gebetan" && !row)
                error(r.character.line, "character '" + c + "' is not in CHARA_LIST");
            if (r.face) {
                if (c == "Gebetan")
                    error(r.face.line,
                          "Gebetan shows the person of interest with the face Normal; give no face");
                else if (row && std::find(row->faces.begin(), row->faces.end(), *r.face) == row->faces.end())
                    error(r.face.line, "character " + c + " has no face '" + *r.face + "'");
            }
        } else if (r.face) {
            error(r.face.line, "a face needs a character");
        }
        if (r.background && !lists_.background(*r.background))
            error(r.background.line, "background '" + *r.background + "' is not in BG_LIST");
        if (r.bgm && !lists_.hasTrack(*r.bgm)) error(r.bgm.line, "track '" + *r.bgm + "' is not in TRACKS");
        // An empty value passes, since it names no CG to look up.
        if (r.cg && !r.cg->empty() && !isKnownCg(*r.cg))
            error(r.cg.line, "CG '" + *r.cg + "' is not a known CG");
        // speaker
        const bool gebetan = r.character && *r.character == "Gebetan";
        if (r.name || (r.character && !gebetan)) {
            // An explicit name wins over the character. Without one, the character's id serves as
            // the speaker in every language, so it needs a banner row itself.
            const Texts names = r.name ? *r.name : Texts{*r.character, *r.character, *r.character};
            const int line = r.name ? r.nameLine : r.character.line;
            for (int lang = 0; lang < kLanguageCount; ++lang) {
                const std::string& n = names[lang];
                if (gebetan) break;
                if (!lists_.hasBanner(n))
                    error(line, "speaker '" + n + "' has no row in BANNERS (" + kLanguageTags[lang] + ")");
                // On a script for both routes each of the two names meets one of these conditions,
                // so neither can speak there.
                if ((n == "Sohib" && s_.route != Route::Female) ||
                    (n == "Kanca" && s_.route != Route::Male)) {
                    error(line, s_.route == Route::Both
                                    ? "this script plays in both routes; the best friend cannot speak in it"
                                    : "the best friend of this route is called " +
                                          std::string(s_.route == Route::Male ? "Kanca" : "Sohib"));
                    // One report is enough when the same name stands in several languages; a
                    // missing banner, by contrast, is reported for each language.
                    break;
                }
            }
        }
        // placeholders
        auto checkText = [&](const std::string& text, int line) {
            // The token runs from '[' to the next ']' or, if that is missing, to the end of the
            // text. In "Hi [name]!" at is 3 and close is 8, so the token is the 6 characters
            // "[name]". The match is exact, including letter case.
            for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
                const auto close = text.find(']', at);
                const std::string token =
                    text.substr(at, close == std::string::npos ? std::string::npos : close - at + 1);
                if (token != "[namaplayer]" && token != "[namasekolah]")
                    error(line, "unknown placeholder " + token +
                                    " (the game fills [namaplayer] and [namasekolah])");
            }
        };
        for (int lang = 0; lang < kLanguageCount; ++lang) {
            checkText(r.question[lang], r.line);
            for (const SourceAnswer& a : r.answers)
                checkText(a.text[lang], a.line);
        }
    }

    // Goes through the blocks in script order, carrying the highest day seen across their borders,
    // and then looks at the rows of the final day by themselves.
    void checkDays() {
        const auto& rows = s_.rows;
        int previousDay = 0;
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            const Block& block = blocks_[b];
            // The blocks must cover the days without a gap or overlap: after a block whose last
            // day is 7, the next one has to start on day 8.
            const int expected = b == 0 ? 1 : blocks_[b - 1].lastDay + 1;
            if (block.firstDay != expected)
                error(rows[block.first].line, "this block starts on day " + std::to_string(block.firstDay) +
                                                  "; it must start on day " + std::to_string(expected) +
                                                  " so that the Day counter matches the event days");
            for (std::size_t k = block.first; k <= block.last; ++k) {
                const SourceRow& r = rows[k];
                if (r.day < previousDay)
                    error(r.line, "event " + r.id + " comes after day " + std::to_string(previousDay) +
                                      "; days only grow down a script");
                // The maximum keeps one backward row from lowering the mark: with the days 4, 3, 3
                // both later rows are reported.
                previousDay = std::max(previousDay, r.day);
                if (r.day > kLastDay)
                    error(r.line,
                          "day " + std::to_string(r.day) + " is never reached: the semester ends on day 60");
                // A row without next ends a linear block. The next block starts after lastDay, so
                // ending any earlier would lose the days between.
                if (block.linear && !r.next && r.day != block.lastDay)
                    error(r.line, "event " + r.id + " ends its block on day " + std::to_string(r.day) +
                                      ", before the block's last day " + std::to_string(block.lastDay) +
                                      ": the days between would be skipped");
                if (!block.linear && k > block.first) {
                    const SourceRow& prev = rows[k - 1];
                    // Alternatives share the day of their event, so the rule of one new day per
                    // row does not apply to them. Days 3, 4, 4 pass if the last row is an
                    // alternative of the second; a different event there brings both errors below.
                    const bool alternative = r.id == prev.id && r.multibranch;
                    if (!alternative && r.day != prev.day + 1)
                        error(r.line, "a random block holds one event per day, on successive days (day " +
                                          std::to_string(prev.day + 1) + " expected)");
                    if (!alternative && r.day == prev.day)
                        error(
                            r.line,
                            "a random block holds one event per day; a second event of a day is never drawn");
                }
            }
        }
        // The answer on day 60 ends the semester before the story moves on.
        std::set<std::string> lastDayIds;
        for (const SourceRow& r : rows) {
            if (r.separator || r.day != kLastDay) continue;
            // Alternatives have the same id, so the set counts them as one event.
            lastDayIds.insert(r.id);
            for (const SourceAnswer& a : r.answers)
                if (std::any_of(a.stats.begin(), a.stats.end(), [](int v) { return v != 0; }))
                    error(a.line,
                          "the answer given on day 60 ends the semester; its stat changes are never applied");
            if (r.flag || r.interest)
                error(r.line,
                      "the answer given on day 60 ends the semester; its flag and interest are never added");
        }
        if (lastDayIds.size() > 1)
            error(rows.back().line,
                  "day 60 has one event: its answer ends the semester, later events never show");
    }

    // Marks the rows that a route can arrive at and reports the others. Works through a list of
    // rows still to follow, which begins with the entry points of every block.
    void checkReachable() {
        const auto& rows = s_.rows;
        std::vector<bool> reached(rows.size(), false);
        std::vector<std::size_t> todo;
        auto reach = [&](std::size_t i) {
            // Marking a row before it is queued lets it enter the list only once, so the loop ends
            // even if faulty jumps form a circle.
            if (!reached[i]) {
                reached[i] = true;
                todo.push_back(i);
            }
        };
        for (const Block& block : blocks_) {
            // A linear block is entered at its first row alone, while in a random block any row
            // may be drawn, so all of them count as reached.
            if (block.linear) {
                reach(block.first);
            } else {
                for (std::size_t k = block.first; k <= block.last; ++k)
                    reach(k);
            }
        }
        while (!todo.empty()) {
            const std::size_t i = todo.back();
            todo.pop_back();
            const SourceRow& r = rows[i];
            auto follow = [&](const std::string& raw) {
                // Unknown targets are passed over without an error, because checkTarget has
                // reported them already.
                const auto it = firstOf_.find(canonicalEventId(raw));
                if (it != firstOf_.end()) reach(it->second);
            };
            if (r.next)
                for (const std::string& p : split(*r.next, '|'))
                    follow(p);
            if (r.fail) follow(*r.fail);
            if (r.multibranch)
                for (std::size_t k = groupFirst(i); k < rows.size() && rows[k].id == r.id; ++k)
                    reach(k);
        }
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].separator && !rows[i].id.empty() && !reached[i])
                error(rows[i].line, "event " + rows[i].id + " can never be reached");
    }

    const SourceScript& s_;
    const AssetLists& lists_;
    Diagnostics& d_;
    // Event id to the index of its first row in the script.
    std::map<std::string, std::size_t> firstOf_;
    std::vector<Block> blocks_;
    // Row index to an index in blocks_; separator rows are absent.
    std::map<std::size_t, std::size_t> blockOf_;
};

} // namespace

bool isKnownCg(const std::string& name) {
    // Built once, on the first call. The loops add "Mita_1" to "Agnes_4", 16 names beside the four
    // listed, and the comparison is exact in letter case.
    static const std::set<std::string> known = [] {
        std::set<std::string> s{"Lena_4_End", "Ending", "Opening", "MOS"};
        for (const char* who : {"Mita", "Rika", "Lena", "Agnes"})
            for (int n = 1; n <= 4; ++n)
                s.insert(std::string(who) + "_" + std::to_string(n));
        return s;
    }();
    return known.count(name) > 0;
}

void StoryChecker::check(const SourceScript& script, const AssetLists& lists, Diagnostics& diagnostics) {
    // The checker lives only for this call; its results remain in diagnostics alone, where the
    // caller has to look for them.
    Checker(script, lists, diagnostics).run();
}

} // namespace tavik::storyc
