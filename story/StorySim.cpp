#include "story/StorySim.h"

#include <algorithm>
#include <limits>
#include <ostream>

#include "platform/Json.h"
#include "platform/Services.h"
#include "record/GAME_OVER.h"
#include "record/SaveDataHelper.h"
#include "story/StoryEngine.h"
#include "story/StoryWalk.h"

namespace tavik {

namespace {

struct SimCallbacks final : StoryCallbacks {
    bool gameOver = false;
    bool semesterEnded = false;
    void GameOver() override { gameOver = true; }
    void NextSemester() override { semesterEnded = true; }
};

// The smallest distance of any stat from the edges of its band after an answer.
int margin(const SaveDataHelper& holder, const SemesterItem& event, int answerIndex) {
    int smallest = std::numeric_limits<int>::max();
    for (EStatusType type : ALL_STATUS_TYPES) {
        auto band = holder.GetStatusRequirement(type);
        if (!band) continue;
        int value = holder.CurrentSaveData.stat(type) + event.statChange(type, answerIndex);
        int low = value - band->MinMaxValue.x;
        int high = band->GameOverWhenOverMax ? band->MinMaxValue.y - value : std::numeric_limits<int>::max();
        smallest = std::min({smallest, low, high});
    }
    return smallest;
}

int chooseAnswer(SimPolicy policy, const SaveDataHelper& holder, const SemesterItem& event,
                 RandomSource& random) {
    if (event.CG || event.isNarration()) return 0;
    bool first = event.Answer_1 != SemesterItem::NO_ANSWER;
    bool second = event.Answer_2 != SemesterItem::NO_ANSWER;
    if (!first || !second) return first ? 0 : 1;
    if (policy == SimPolicy::Random) return random.range(0, 2);
    return margin(holder, event, 1) > margin(holder, event, 0) ? 1 : 0;
}

} // namespace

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
    Services previous = services();
    services() = Services{&prefs, &resources, &random};

    for (int run = 0; run < options.runs; ++run) {
        ++result.runs;
        SaveDataHelper holder;
        holder.DefaultStat();
        holder.DefaultInfo();
        holder.CurrentSaveData.Language = options.language;
        holder.CurrentSaveData.Gender = random.range(0, 2) == 0 ? "COWOK" : "CEWEK";
        holder.CurrentSaveData.Name = "Sim";
        std::string outcome;
        while (outcome.empty()) {
            SimCallbacks callbacks;
            StoryEngine engine(holder, random, callbacks);
            auto text = engine.StateGameplay_LoadSemesterScript(resources);
            if (!text || !engine.StateGameplay_ParseSemesterScript(*text)) {
                ++result.broken[engine.scriptPath()];
                outcome = "broken";
                break;
            }
            engine.Gameplay_GetInitialEvent();
            int answers = 0;
            while (!callbacks.semesterEnded && !callbacks.gameOver) {
                ++result.events;
                if (holder.CurrentSaveData.Day >= StoryWalk::LAST_DAY || ++answers > StoryWalk::MAX_ANSWERS)
                    break;
                int num = chooseAnswer(options.policy, holder, engine.gameplay_activeEvent, random);
                engine.Gameplay_GetNextEvent(engine.gameplay_activeEvent.CG ? 0 : num);
                holder.GetPersonInterest(); // the in-game menu decides the person after every answer
            }
            SaveData& record = holder.CurrentSaveData;
            if (callbacks.gameOver) {
                ++result.gameOvers[record.Semester][std::string(gameOverName(record.GameOverState))];
                outcome = "gameover";
            } else if (record.Semester > StoryEngine::LAST_SEMESTER) {
                auto love = holder.GetLoveInterest();
                outcome = love && !love->empty() ? *love : "Jomblo";
                ++result.endings[outcome];
            } else if (!holder.CheckNewSemesterStatsPass()) {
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
    json::Ordered report = json::Ordered::object();
    report["runs"] = r.runs;
    report["policy"] = options.policy == SimPolicy::Random ? "random" : "careful";
    report["endings"] = r.endings;
    json::Ordered gameOvers = json::Ordered::object();
    for (const auto& [semester, causes] : r.gameOvers)
        gameOvers[std::to_string(semester)] = causes;
    report["gameovers"] = std::move(gameOvers);
    report["broken"] = r.broken;
    report["events_per_run"] = r.runs ? static_cast<double>(r.events) / r.runs : 0.0;
    out << report.dump(-1, ' ', false, json::Ordered::error_handler_t::replace) << '\n';
    int broken = 0;
    for (const auto& [path, count] : r.broken)
        broken += count;
    return broken == r.runs ? StoryWalk::EXIT_FAILED : 0;
}

} // namespace tavik
