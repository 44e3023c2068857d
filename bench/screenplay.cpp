// One whole run of the packaged story played through the screens headless, as
// `tavik-story play --policy careful` plays it: boot, language, registration, tutorial, six
// semesters with their exams and the ending, into the SQLite store of a fresh data folder.
// The benchmark's CPU time per iteration is the CPU seconds of one whole run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "devtools/ScreenPlay.h"
#include "platform/Log.h"

namespace {

using namespace tavik;

void WholeRunThroughTheScreens(benchmark::State& state) {
    log::setLevel(log::Level::Error);
    log::setStderr(false);
    ScreenPlayOptions o;
    o.assets = TAVIK_BINARY_DIR "/assets";
    o.language = "English";
    o.policy = PlayPolicy::Careful;
    std::uint64_t seed = 1;
    std::size_t lines = 0;
    for (auto _ : state) {
        o.seed = seed++;
        std::ostringstream out, err;
        if (ScreenPlay::run(o, out, err) != 0) state.SkipWithError(err.str().c_str());
        const std::string trace = out.str();
        lines += static_cast<std::size_t>(std::count(trace.begin(), trace.end(), '\n'));
    }
    state.counters["trace_lines"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeRunThroughTheScreens)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
