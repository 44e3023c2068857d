#pragma once
// Many whole runs of the real game, each played through its screens as `tavik-story play` plays
// it, and a report of how they end: each ending, each game-over cause per semester, the survival
// curve by semester and day, the share of events, gallery CGs and achievement slots ever
// reached, and the second chances used. Run k plays with seed S+k, so the report does not depend
// on how many workers share the runs. The game keeps process-wide state (its services and
// singletons), so each worker is a process of its own: a fork that plays its share of the runs
// and sends one result line per run back through a pipe.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "devtools/ScreenPlay.h"

namespace tavik {

struct ScreenSimOptions {
    std::filesystem::path assets;
    int runs = 100;
    int jobs = 1;
    PlayPolicy policy = PlayPolicy::Random;
    std::string romance; // the person of a romance policy
    std::string language = "English";
    std::string gender = "COWOK";
    std::uint64_t seed = 1;
    bool secondChance = false;
    bool table = false;
    std::filesystem::path chart; // an SVG of the survival curve and the endings; none when empty
};

class ScreenSim {
public:
    struct Report {
        int runs = 0;
        std::map<std::string, int> ends; // a win's name, or "gameover", "answers", "limit", "stuck", "failed"
        std::map<int, std::map<std::string, int>> gameOvers; // semester -> cause -> runs that ended there
        std::map<int, std::map<std::string, int>>
            undone;                               // semester -> cause -> game overs a second chance undid
        std::map<int, std::vector<int>> survival; // semester -> runs alive at the start of each day 1..60
        int secondChances = 0;
        long long events = 0;
        std::set<std::string> eventsReached; // "semester:event id", semesters 1 to 6
        int eventsInScripts = 0;             // events of the six semester scripts
        std::set<std::string> endingEventsReached;
        std::set<int> cgsReached;
        std::set<int> achievementsReached;
        int achievementSlots = 0;
        int invariantViolations = 0; // broken record invariants, each counted once a run
        int runsBreakingInvariants = 0;
        static constexpr std::size_t INVARIANT_EXAMPLES = 20;
        std::vector<std::string> invariantExamples; // the first ones, "run k: ..."
    };

    static constexpr int DAYS = 60;
    static constexpr int EXIT_FAULTS = 1; // a run got stuck or broke the record's invariants

    // Plays the runs (in `jobs` worker processes) and adds each result to the report in run order.
    static Report simulate(const ScreenSimOptions& options, std::ostream& err);
    static void add(Report& report, const ScreenPlayResult& result);
    // The events of the six semester scripts of a language and route.
    static int countScriptEvents(const std::filesystem::path& assets, const std::string& language,
                                 const std::string& gender);
    static void printJson(const ScreenSimOptions& options, const Report& report, std::ostream& out);
    static void printTable(const ScreenSimOptions& options, const Report& report, std::ostream& out);
    static std::string chartSvg(const ScreenSimOptions& options, const Report& report);
    // Plays, prints and writes the chart; 0, EXIT_FAULTS when a run got stuck or broke the
    // record's invariants, or 2 when the assets cannot be played at all.
    static int run(const ScreenSimOptions& options, std::ostream& out, std::ostream& err);

    // One run's result as one line of JSON and back: what a worker sends its parent.
    static std::string toLine(int run, const ScreenPlayResult& result);
    static bool fromLine(const std::string& line, int& run, ScreenPlayResult& result);
};

} // namespace tavik
