#pragma once
// Many whole runs (six semesters, the exam gate after each, then the ending script) played by
// the selection engine and the record holder alone, with an answer policy; reports how the
// runs end. For balance work: which endings are reached, where runs fail and why.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

struct SaveData;
struct SemesterItem;

enum class SimPolicy {
    Random,  // either existing answer, uniformly
    Careful, // StorySim::carefulAnswer: out of the warning zones, then study
};

struct StorySimOptions {
    std::filesystem::path assets;
    int runs = 100;
    SimPolicy policy = SimPolicy::Random;
    std::uint64_t seed = 1;
    std::string language = "English";
    std::optional<std::string> gender; // "COWOK" or "CEWEK"; none: drawn for every run
    bool table = false;                // run() prints printTable instead of JSON
};

class StorySim {
public:
    struct Result {
        int runs = 0;
        std::map<std::string, int> endings;                  // love interest or "Jomblo"
        std::map<int, std::map<std::string, int>> gameOvers; // semester -> cause -> runs
        std::map<std::string, int> broken;                   // runs stopped by a missing script
        std::map<int, int> started;                          // semester (7: the ending) -> runs
        std::map<int, std::map<int, int>> gameOverDays;      // semester -> day of a game over -> runs
        std::map<int, std::vector<long long>> startStats;    // semester -> sum of each stat at its start
        long long events = 0;                                // events shown over all runs
    };

    static Result simulate(const StorySimOptions& options, std::ostream& err);
    // Prints the result as one JSON object (or the table); returns 0, or 2 when no run could
    // start.
    static int run(const StorySimOptions& options, std::ostream& out, std::ostream& err);
    // The same result as a table for reading: per semester the runs that started it, how many
    // failed in it and why, then the endings.
    static void printTable(const StorySimOptions& options, const Result& result, std::ostream& out);
    static std::optional<SimPolicy> parsePolicy(std::string_view text);

    // The careful player (the story's play tests use the same one): the answer after which
    // the fewest stats stand in a warning zone of the in-game menu (20 or less, or 80 or more
    // except academics), then the one with more academics up to 90, then the one whose lowest
    // other stat is higher; a tie takes the first answer. Stats are clamped to 0..100 as the
    // band table does.
    static int carefulAnswer(const SaveData& record, const SemesterItem& event);
};

} // namespace tavik
