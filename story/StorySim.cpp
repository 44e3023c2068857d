/*
 * Plays whole games without a screen and tallies how they end. For each run, simulate carries one
 * SaveDataHelper through a new StoryEngine per semester, picks answers with chooseAnswer and adds
 * to the maps of a Result. run calls simulate, then writes the Result as JSON or hands it to
 * printTable. The services() global points at simulate's own stores while it works. One random
 * source serves the runs in turn, so what a run draws depends on the runs before it.
 */
#include "story/StorySim.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <limits>
#include <ostream>
#include <tuple>
#include <vector>

#include "platform/Json.h"
#include "platform/Services.h"
#include "record/GAME_OVER.h"
#include "record/SaveDataHelper.h"
#include "story/StoryEngine.h"
#include "story/StoryWalk.h"

namespace tavik {

namespace {

// The flags are raised here and never lowered, so simulate makes a new object for each semester; a
// leftover flag would stop the next answer loop before its first answer.
struct SimCallbacks final : StoryCallbacks {
    bool gameOver = false;
    bool semesterEnded = false;
    void GameOver() override { gameOver = true; }
    void NextSemester() override { semesterEnded = true; }
};

int chooseAnswer(SimPolicy policy, const SaveDataHelper& holder, const SemesterItem& event,
                 RandomSource& random) {
    if (event.CG || event.isNarration()) return 0;
    bool first = event.Answer_1 != SemesterItem::NO_ANSWER;
    bool second = event.Answer_2 != SemesterItem::NO_ANSWER;
    // A lone real answer is returned without a draw, so chooseAnswer advances the random source
    // only when both answers can be given.
    if (!first || !second) return first ? 0 : 1;
    if (policy == SimPolicy::Random) return random.range(0, 2);
    return StorySim::carefulAnswer(holder.CurrentSaveData, event);
}

} // namespace

// Each answer scores as a tuple compared from left to right: negated warning count, capped
// academics, lowest other stat. With equal warnings, academics of 93 and 90 both count as 90, so a
// lowest other stat of 45 then beats one of 40.
int StorySim::carefulAnswer(const SaveData& record, const SemesterItem& event) {
    auto score = [&](int answer) {
        std::array<int, STATUS_TYPE_COUNT> v{};
        int warnings = 0;
        int others = std::numeric_limits<int>::max();
        for (EStatusType type : ALL_STATUS_TYPES) {
            const int value = std::clamp(record.stat(type) + event.statChange(type, answer), 0, 100);
            v[static_cast<std::size_t>(type)] = value;
            const bool academics = type == EStatusType::Aka;
            // The condition adds 0 or 1. Academics of 85 add nothing while any other stat at 85
            // adds one; exactly 20 counts for every stat.
            warnings += value <= 20 || (!academics && value >= 80);
            if (!academics) others = std::min(others, value);
        }
        return std::make_tuple(-warnings, std::min(v[static_cast<std::size_t>(EStatusType::Aka)], 90),
                               others);
    };
    return score(1) > score(0) ? 1 : 0;
}

void StorySim::printTable(const StorySimOptions& options, const Result& r, std::ostream& out) {
    out << r.runs << " runs, policy " << (options.policy == SimPolicy::Random ? "random" : "careful") << ", "
        << options.language << ", " << (options.gender ? *options.gender : "either route") << ", seed "
        << options.seed << "\n";
    out << "semester  started  kes/mod/aka/soc/mon  failed  days     why\n";
    for (int semester = 1; semester <= StoryEngine::LAST_SEMESTER; ++semester) {
        auto started = r.started.find(semester);
        int failed = 0;
        std::string why;
        if (auto causes = r.gameOvers.find(semester); causes != r.gameOvers.end()) {
            for (const auto& [cause, count] : causes->second) {
                failed += count;
                why += (why.empty() ? "" : ", ") + cause + " " + std::to_string(count);
            }
        }
        // The days on which the stat bands ended runs (the exam fails on day 60): first, median, last.
        std::string days = "-";
        if (auto found = r.gameOverDays.find(semester); found != r.gameOverDays.end()) {
            // Unfolds the day counts into one list, already sorted because the map iterates by
            // day. Days {12: 2, 30: 1, 41: 1} become 12, 12, 30, 41 and print as 12/30/41; with an
            // even count the upper middle value is taken.
            std::vector<int> all;
            for (const auto& [day, count] : found->second)
                all.insert(all.end(), static_cast<std::size_t>(count), day);
            days = std::to_string(all.front()) + "/" + std::to_string(all[all.size() / 2]) + "/" +
                   std::to_string(all.back());
        }
        // A semester that no run reached has no entry: it shows 0 runs and a dash, and the mean
        // below is not divided by zero.
        const int runs = started == r.started.end() ? 0 : started->second;
        std::string stats = "-";
        if (runs > 0) {
            stats.clear();
            // Adding half the divisor rounds the mean to the nearest whole: a sum of 152 over 3
            // runs gives (152 + 1) / 3 = 51.
            for (long long sum : r.startStats.at(semester))
                stats += (stats.empty() ? "" : "/") + std::to_string((sum + runs / 2) / runs);
        }
        out << std::left << std::setw(10) << semester << std::setw(9) << runs << std::setw(21) << stats
            << std::setw(8) << failed << std::setw(9) << days << why << "\n";
    }
    auto ending = r.started.find(StoryEngine::LAST_SEMESTER + 1);
    out << std::left << std::setw(10) << "ending" << (ending == r.started.end() ? 0 : ending->second) << "\n";
    out << "kes/mod/aka/soc/mon: the mean stats at the start; days: first/median/last day of the game\n"
           "overs by the stat bands\n";
    out << "endings:";
    for (const auto& [who, count] : r.endings)
        out << " " << who << " " << count;
    out << "\n";
    for (const auto& [path, count] : r.broken)
        out << "missing or unreadable: " << path << " (" << count << " runs)\n";
}

std::optional<SimPolicy> StorySim::parsePolicy(std::string_view text) {
    if (text == "random") return SimPolicy::Random;
    if (text == "careful") return SimPolicy::Careful;
    return std::nullopt;
}

StorySim::Result StorySim::simulate(const StorySimOptions& options, std::ostream& err) {
    Result result;
    MemoryPreferenceStore prefs;
    ResourceLoader resources(options.assets);
    RandomSource random(options.seed);
    // Kept so that the caller's services can be put back after the last run; the ones installed
    // next point at locals of this function.
    Services previous = services();
    services() = Services{&prefs, &resources, &random};

    for (int run = 0; run < options.runs; ++run) {
        ++result.runs;
        SaveDataHelper holder;
        holder.DefaultStat();
        holder.DefaultInfo();
        holder.CurrentSaveData.Language = options.language;
        holder.CurrentSaveData.Gender =
            options.gender ? *options.gender : (random.range(0, 2) == 0 ? "COWOK" : "CEWEK");
        holder.CurrentSaveData.Name = "Sim";
        std::string outcome;
        while (outcome.empty()) {
            // Counted before the script is loaded, so a run that breaks here still counts as a
            // start, and startStats gains its sums for the same semester.
            ++result.started[holder.CurrentSaveData.Semester];
            auto& sums = result.startStats[holder.CurrentSaveData.Semester];
            sums.resize(STATUS_TYPE_COUNT);
            for (EStatusType type : ALL_STATUS_TYPES)
                sums[static_cast<std::size_t>(type)] += holder.CurrentSaveData.stat(type);
            SimCallbacks callbacks;
            StoryEngine engine(holder, random, callbacks);
            auto text = engine.StateGameplay_LoadSemesterScript(resources);
            // Parsing is tried only on loaded text. Either failure ends the whole run, so a run
            // adds at most one to broken.
            if (!text || !engine.StateGameplay_ParseSemesterScript(*text)) {
                ++result.broken[engine.scriptPath()];
                outcome = "broken";
                break;
            }
            engine.Gameplay_GetInitialEvent();
            int answers = 0;
            while (!callbacks.semesterEnded && !callbacks.gameOver) {
                ++result.events;
                // The event on the last day is counted as shown but not answered. Hitting the
                // answer limit leaves the loop the same way, and the run goes on to the checks
                // below as if the semester had ended.
                if (holder.CurrentSaveData.Day >= StoryWalk::LAST_DAY || ++answers > StoryWalk::MAX_ANSWERS)
                    break;
                int num = chooseAnswer(options.policy, holder, engine.gameplay_activeEvent, random);
                engine.Gameplay_GetNextEvent(engine.gameplay_activeEvent.CG ? 0 : num);
                holder.GetPersonInterest(); // the in-game menu decides the person after every answer
            }
            SaveData& record = holder.CurrentSaveData;
            // The order matters: a game over counts even during the ending script, and the ending
            // is settled before the exam check, which is for ordinary semesters. If no branch sets
            // outcome, NewSemester prepares the record and the outer loop plays on.
            if (callbacks.gameOver) {
                ++result.gameOvers[record.Semester][std::string(gameOverName(record.GameOverState))];
                ++result.gameOverDays[record.Semester][record.Day];
                outcome = "gameover";
            } else if (record.Semester > StoryEngine::LAST_SEMESTER) {
                auto love = holder.GetLoveInterest();
                outcome = love && !love->empty() ? *love : "Jomblo";
                ++result.endings[outcome];
            } else if (!holder.CheckNewSemesterStatsPass()) {
                // An exam failure joins the same cause counts but adds no day, which keeps
                // gameOverDays to the runs stopped by the GameOver callback.
                ++result.gameOvers[record.Semester][std::string(gameOverName(GAME_OVER::LOW_AKA))];
                outcome = "exam";
            } else {
                holder.NewSemester();
            }
        }
    }
    services() = previous;
    if (!result.broken.empty())
        err << "tavik-story sim: " << result.broken.size() << " script(s) missing or unreadable\n";
    return result;
}

int StorySim::run(const StorySimOptions& options, std::ostream& out, std::ostream& err) {
    Result r = simulate(options, err);
    int broken = 0;
    for (const auto& [path, count] : r.broken)
        broken += count;
    // A run breaks at most once, so equality means that every run met a bad script, in whatever
    // semester. One run that ends otherwise is enough for 0.
    const int exitCode = broken == r.runs ? StoryWalk::EXIT_FAILED : 0;
    if (options.table) {
        printTable(options, r, out);
        return exitCode;
    }
    json::Ordered report = json::Ordered::object();
    report["runs"] = r.runs;
    report["policy"] = options.policy == SimPolicy::Random ? "random" : "careful";
    report["endings"] = r.endings;
    json::Ordered gameOvers = json::Ordered::object();
    // JSON object keys are strings, so the semester numbers are converted.
    for (const auto& [semester, causes] : r.gameOvers)
        gameOvers[std::to_string(semester)] = causes;
    report["gameovers"] = std::move(gameOvers);
    report["broken"] = r.broken;
    json::Ordered started = json::Ordered::object();
    // The key past the last semester is renamed: {1: 100, 7: 40} becomes {"1": 100, "ending": 40}.
    for (const auto& [semester, count] : r.started)
        started[semester > StoryEngine::LAST_SEMESTER ? std::string("ending") : std::to_string(semester)] =
            count;
    report["started"] = std::move(started);
    report["events_per_run"] = r.runs ? static_cast<double>(r.events) / r.runs : 0.0;
    // An indent of -1 keeps the report on one line, and the replace handler substitutes invalid
    // UTF-8 where the default would throw.
    out << report.dump(-1, ' ', false, json::Ordered::error_handler_t::replace) << '\n';
    return exitCode;
}

} // namespace tavik
