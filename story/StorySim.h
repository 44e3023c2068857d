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

namespace tavik {

enum class SimPolicy {
    Random,  // either existing answer, uniformly
    Careful, // the answer that keeps every stat furthest from the edges of its band
};

struct StorySimOptions {
    std::filesystem::path assets;
    int runs = 100;
    SimPolicy policy = SimPolicy::Random;
    std::uint64_t seed = 1;
    std::string language = "English";
};

class StorySim {
public:
    struct Result {
        int runs = 0;
        std::map<std::string, int> endings;                  // love interest or "Jomblo"
        std::map<int, std::map<std::string, int>> gameOvers; // semester -> cause -> runs
        std::map<std::string, int> broken;                   // runs stopped by a missing script
        long long events = 0;                                // events shown over all runs
    };

    static Result simulate(const StorySimOptions& options, std::ostream& err);
    // Prints the result as one JSON object; returns 0, or 2 when no run could start.
    static int run(const StorySimOptions& options, std::ostream& out, std::ostream& err);
    static std::optional<SimPolicy> parsePolicy(std::string_view text);
};

} // namespace tavik
