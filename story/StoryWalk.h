#pragma once
// A play-through of one semester script with the selection engine and the record holder
// alone: no screens, no exam. It prints one JSON line per selection and a last line that says
// how the walk ended; tests, bug reports and balance work share this trace.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tavik {

struct StoryWalkOptions {
    std::filesystem::path assets;
    // The new game's language, gender and semester; with recordText the stored record decides
    // and these, when given, must agree with it.
    std::optional<std::string> language;
    std::optional<std::string> gender;
    std::optional<int> semester;
    std::uint64_t seed = 1;
    std::optional<std::vector<int>> answers; // none: the first answer every time
    std::optional<std::string> recordText;   // the stored record to resume
    std::optional<int> restartAfter;         // rebuild engine and holder after this many answers
};

class StoryWalk {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_FAILED = 2;
    // The semester ends on the answer given from this day on, unapplied.
    static constexpr int LAST_DAY = 60;
    // A walk stops with an error after this many answers (a script cannot need more).
    static constexpr int MAX_ANSWERS = 100000;

    // Walks and writes the trace to out and messages to err; returns the exit code.
    static int run(const StoryWalkOptions& options, std::ostream& out, std::ostream& err);

    // "0,1,1" -> {0, 1, 1}; none when an entry is not 0 or 1.
    static std::optional<std::vector<int>> parseAnswers(const std::string& list);
};

} // namespace tavik
