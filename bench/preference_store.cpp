// The main thread's share of saving: a set of a 2 KB record followed by endFrame (the disk is
// the writer thread's business), and a get. Each call is timed on its own too, so the counters
// show the median and the tail, not only the mean; the writer commits all the while with
// synchronous=FULL on the real file system. BM_SaveAndFlush is a save the game waits for (a 12 KB
// record, as a run late in the game holds, on the disk before flush returns): the whole commit,
// and how large the journal and the file grow over the run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class BenchStore {
public:
    BenchStore() {
        tavik::log::setLevel(tavik::log::Level::Warning);
        dir_ = fs::temp_directory_path() / ("tavik-bench-prefs-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        store_ = std::make_unique<tavik::SqlitePreferenceStore>(dir_ / "prefs.db");
    }
    ~BenchStore() {
        store_.reset();
        fs::remove_all(dir_);
    }
    tavik::SqlitePreferenceStore& operator*() { return *store_; }
    std::uintmax_t bytes(const char* suffix) const {
        std::error_code ec;
        auto size = fs::file_size(dir_ / (std::string("prefs.db") + suffix), ec);
        return ec ? 0 : size;
    }

private:
    fs::path dir_;
    std::unique_ptr<tavik::SqlitePreferenceStore> store_;
};

std::string record() {
    std::string text = R"({"Name":"Sari","Gender":"CEWEK","Stats":[50,50,50,50,50],"FlagName":[)";
    while (text.size() < 2048 - 2)
        text += R"("FLAG_X",)";
    text.resize(2048 - 2);
    return text + "]}";
}

void reportSpread(benchmark::State& state, std::vector<double>& samples) {
    std::sort(samples.begin(), samples.end());
    if (samples.empty()) return;
    auto at = [&](double q) { return samples[std::size_t(q * double(samples.size() - 1))]; };
    state.counters["median_ns"] = at(0.5);
    state.counters["p99_ns"] = at(0.99);
    state.counters["max_ns"] = samples.back();
}

void BM_SetAndEndFrame(benchmark::State& state) {
    BenchStore store;
    std::string value = record();
    std::vector<double> samples;
    samples.reserve(1 << 20);
    std::size_t i = 0;
    for (auto _ : state) {
        value[10] = char('a' + i++ % 26); // every frame saves a changed record
        auto start = Clock::now();
        (*store).set("tavik", value);
        (*store).endFrame();
        auto took = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        if (samples.size() < samples.capacity()) samples.push_back(took);
    }
    (*store).flush();
    state.counters["commits"] = (*store).commitCount();
    reportSpread(state, samples);
}
BENCHMARK(BM_SetAndEndFrame);

void BM_SaveAndFlush(benchmark::State& state) {
    BenchStore store;
    std::string value = record();
    while (value.size() < 12 * 1024)
        value += record();
    (*store).set("lang", "Indonesia");
    std::uintmax_t journal = 0, file = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        value[10] = char('a' + i++ % 26);
        (*store).set("tavik", value);
        (*store).set("day", std::to_string(i));
        (*store).flush();
        journal = std::max(journal, store.bytes("-wal"));
        file = std::max(file, store.bytes(""));
    }
    state.counters["journal_max_bytes"] = double(journal);
    state.counters["file_max_bytes"] = double(file);
}
BENCHMARK(BM_SaveAndFlush)->Iterations(2000);

void BM_Get(benchmark::State& state) {
    BenchStore store;
    (*store).set("tavik", record());
    (*store).set("lang", "Indonesia");
    (*store).flush();
    std::vector<double> samples;
    samples.reserve(1 << 20);
    for (auto _ : state) {
        auto start = Clock::now();
        auto value = (*store).get("tavik");
        benchmark::DoNotOptimize(value);
        auto took = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        if (samples.size() < samples.capacity()) samples.push_back(took);
    }
    reportSpread(state, samples);
}
BENCHMARK(BM_Get);

} // namespace
