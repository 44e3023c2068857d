// Story engine costs: parsing a 200-event semester script, and one answer through
// Gameplay_GetNextEvent (stats, flags, selection, and the save into the store's memory).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "record/SaveDataHelper.h"
#include "story/StoryEngine.h"
#include "story/StoryWalk.h"

namespace {

using namespace tavik;

// Ten blocks of twenty events: linear blocks (answers jump by a bar to the next rows) and
// random blocks (one event per day), with the fields a real script carries.
std::string semesterScript() {
    // Days start at 2 because the counter is raised before an id is printed. A linear block raises
    // it at i = 0, 5, 10 and 15, so five events share a day; a random block raises it for each
    // row. Five blocks of each kind make 5 * 4 + 5 * 20 = 120 days, and the last id is 121.000020.
    json::Value rows = json::Value::array();
    int day = 1;
    for (int block = 0; block < 10; ++block) {
        const bool linear = block % 2 == 0;
        for (int i = 0; i < 20; ++i) {
            if (!linear || i % 5 == 0) ++day;
            char id[32];
            std::snprintf(id, sizeof id, "%d.%06d", day, i + 1);
            json::Value row = {
                {"EventID", id},
                {"Question",
                 "Hari ini [namaplayer] bertemu teman lama di depan gerbang [namasekolah] yang ramai."},
                {"Answer_1", "Sapa dan ajak ngobrol"},
                {"Answer_2", "Pura-pura tidak lihat"},
                {"KES_1", i % 2 ? 1 : -1},
                {"MOD_1", i % 3 ? 1 : -1},
                {"AKA_1", 0},
                {"SOC_1", i % 2 ? -1 : 1},
                {"MON_1", 0},
                {"KES_2", 0},
                {"MOD_2", i % 2 ? -1 : 1},
                {"AKA_2", i % 2 ? 1 : -1},
                {"SOC_2", 0},
                {"MON_2", 0},
                {"Character", i % 4 ? "Mita" : "Gebetan"},
                {"DisplayName", i % 4 ? "Mita" : "Gebetan"},
                {"Face", "Senyum"},
                {"Background", "Kelas"},
                {"BGM", "5"},
                {"Flag", i % 3 ? "Mita_1" : "Mita_-1"},
                {"Interest", "1|0"},
                {"Multibranch", false},
                {"Answered", false},
                {"stillAnimating", false},
            };
            // The link must repeat the id that the next pass will print: the day is one higher
            // when i + 1 starts a new group of five, and the number is i + 2. In the first block
            // the row with i = 4 has id 2.000005 and points to 3.000006 on both sides of the bar.
            // The twentieth row gets no link, as the row after it belongs to another block.
            if (linear && i + 1 < 20) {
                char next[64];
                std::snprintf(next, sizeof next, "%d.%06d|%d.%06d", day + ((i + 1) % 5 == 0), i + 2,
                              day + ((i + 1) % 5 == 0), i + 2);
                row["NextEventID"] = next;
            }
            rows.push_back(row);
        }
        // A row with an empty question and "null" answers separates two blocks. None follows the
        // last block, so 200 events come with 9 separators, 209 rows in all.
        if (block + 1 < 10)
            rows.push_back(json::Value{{"Question", ""}, {"Answer_1", "null"}, {"Answer_2", "null"}});
    }
    return json::Value{{"data", rows}}.dump();
}

// Game over and the end of the semester are treated alike: after either, BM_GetNextEvent has no
// further answer to time and starts a fresh run.
struct NoCallbacks final : StoryCallbacks {
    bool ended = false;
    void GameOver() override { ended = true; }
    void NextSemester() override { ended = true; }
};

void BM_ParseSemesterScript(benchmark::State& state) {
    const std::string text = semesterScript();
    for (auto _ : state) {
        auto script = SemesterReader::parse(text, "TXT/English/COWOK_SEMESTER_1");
        benchmark::DoNotOptimize(script);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["events"] = 200;
}
BENCHMARK(BM_ParseSemesterScript)->Unit(benchmark::kMicrosecond);

// Two clocks run here. The library times the whole loop body, while calls holds the time of
// Gameplay_GetNextEvent alone, so growing the vector stays out of the median and the 99th
// percentile. Answers alternate between 0 and 1.
void BM_GetNextEvent(benchmark::State& state) {
    log::setLevel(log::Level::Warning);
    const std::string text = semesterScript();
    ScopedTestServices services;
    RandomSource random(7);
    SaveDataHelper holder;
    NoCallbacks callbacks;
    std::unique_ptr<StoryEngine> engine;
    // The engine is replaced rather than reused, and the flag is lowered before the initial event
    // is chosen. random is not seeded again, so a later run draws on from where the earlier one
    // stopped.
    auto restart = [&] {
        holder.DefaultStat();
        holder.DefaultInfo();
        holder.CurrentSaveData.Language = "English";
        callbacks.ended = false;
        engine = std::make_unique<StoryEngine>(holder, random, callbacks);
        engine->setScriptPath("TXT/English/COWOK_SEMESTER_1");
        engine->StateGameplay_ParseSemesterScript(text);
        engine->Gameplay_GetInitialEvent();
    };
    restart();
    std::vector<double> calls;
    int answer = 0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        engine->Gameplay_GetNextEvent(answer);
        auto end = std::chrono::steady_clock::now();
        calls.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        answer ^= 1;
        if (callbacks.ended) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
    }
    std::sort(calls.begin(), calls.end());
    if (!calls.empty()) {
        state.counters["median_us"] = calls[calls.size() / 2];
        state.counters["p99_us"] = calls[calls.size() * 99 / 100];
    }
}
BENCHMARK(BM_GetNextEvent)->Unit(benchmark::kMicrosecond);

// A whole walk over the script resuming a record of state.range(0) flags: every line prints
// them all, so a line must cost no more than linear in their number.
void BM_WalkWithFlags(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::temp_directory_path() / "tavik-bench-walk";
    fs::create_directories(assets / "TXT/English");
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the walk reads it.
    std::ofstream(assets / "TXT/English/COWOK_SEMESTER_1.json") << semesterScript();
    SaveData record;
    record.Name = "Budi";
    record.Gender = "COWOK";
    record.Language = "English";
    record.Semester = 1;
    record.Day = 1;
    record.Stats = {50, 50, 50, 50, 50};
    for (int i = 0; i < state.range(0); ++i) {
        record.FlagName.push_back("Flag" + std::to_string(i));
        record.FlagValue.push_back(1);
    }
    StoryWalkOptions options;
    options.assets = assets;
    options.seed = 7;
    options.recordText = record.toJson();
    log::setStderr(false);
    for (auto _ : state) {
        std::ostringstream out, err;
        benchmark::DoNotOptimize(StoryWalk::run(options, out, err));
    }
    log::setStderr(true);
    state.SetComplexityN(state.range(0));
    fs::remove_all(assets);
}
// The library runs the two ends and the powers of 4 between them: 1000, 1024, 4096 and 16000
// flags. Complexity() fits a curve to those times, using the count given to SetComplexityN.
BENCHMARK(BM_WalkWithFlags)
    ->RangeMultiplier(4)
    ->Range(1000, 16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
