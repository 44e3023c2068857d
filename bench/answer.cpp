// One answer on the in-game screen, as the player's tap makes it: the main thread's work from
// the tap to the next event staged (the answer's stats and flags, the selection, the saves it
// causes into the SQLite store, the staging of music, character, face and CG), measured per
// tap on the packaged first semester. The store's disk work runs on its writer thread.
// Reports the median and the 99th percentile over every timed tap, of the wall time and of the
// main thread's own CPU time (its work, which another program taking the core cannot stretch).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PreferenceStoreFactory.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRuntime.h"
#include "presentation/DialogueBox.h"

namespace {

using namespace tavik;
namespace fs = std::filesystem;

double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Session {
    explicit Session(const fs::path& dataDir)
        : prefs(openPreferenceStore(dataDir)),
          rt(HeadlessOptions{
              .assetRoot = TAVIK_BINARY_DIR "/assets", .dataDir = dataDir, .prefs = prefs.get()}) {
        GameController::requestNewRun({"Budi", "COWOK", 2, "English"});
        bootGame(rt);
        game = GameController::Instance();
        rt.runUntil([&] { return game->stateManager_currentState == GameController::STATE_GAMEPLAY; }, 1200);
        rt.runFrames(60);
    }
    ~Session() { prefs->flush(); }
    Node* node(const std::string& path) { return rt.world().find("UI_InGameMenu/" + path); }
    bool shown(const std::string& path) {
        Node* n = node(path);
        return n && n->activeInHierarchy();
    }
    bool presented() {
        DialogueBox* box = game->dialogue();
        return game->stateGameplay_state == GameController::STATE_GAMEPLAY_READY && box && !box->typing() &&
               (shown("InGameMenu/InGamePanel/DialogBox/Answer1") ||
                shown("InGameMenu/InGamePanel/DialogBox/TextButton") ||
                shown("InGameMenu/InGamePanel/DialogBox/CgButton"));
    }
    std::unique_ptr<PreferenceStore> prefs;
    HeadlessRuntime rt;
    GameController* game = nullptr;
};

void BM_AnswerTapToStaged(benchmark::State& state) {
    log::setLevel(log::Level::Warning);
    const fs::path dataDir = fs::temp_directory_path() / "tavik-bench-answer";
    std::vector<double> us, cpu;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        auto session = std::make_unique<Session>(dataDir);
        state.ResumeTiming();
        // A semester's worth of taps, each timed over the frame it lands in.
        for (int tap = 0; tap < 200 && session->game->SaveData()->CurrentSaveData.Day < 60; ++tap) {
            if (!session->rt.runUntil([&] { return session->presented(); }, 3000)) break;
            // An answer when there are answers; otherwise the box (the continue or CG button).
            Node* n = session->node(session->shown("InGameMenu/InGamePanel/DialogBox/Answer1")
                                        ? "InGameMenu/InGamePanel/DialogBox/Answer1"
                                        : "InGameMenu/InGamePanel/DialogBox");
            RectF r = n->canvasRect();
            session->rt.press({r.x + r.width / 2, r.y + r.height / 2});
            auto start = std::chrono::steady_clock::now();
            const double cpuStart = threadCpuMicros();
            session->rt.frame(session->rt.frameTime());
            cpu.push_back(threadCpuMicros() - cpuStart);
            us.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            if (session->shown("InGameMenu/GameOverPanel")) break;
        }
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    std::sort(us.begin(), us.end());
    std::sort(cpu.begin(), cpu.end());
    if (!us.empty()) {
        auto p99 = [](const std::vector<double>& v) {
            return v[std::min(v.size() - 1, v.size() * 99 / 100)];
        };
        state.counters["taps"] = static_cast<double>(us.size());
        state.counters["median_us"] = us[us.size() / 2];
        state.counters["p99_us"] = p99(us);
        state.counters["max_us"] = us.back();
        state.counters["cpu_median_us"] = cpu[cpu.size() / 2];
        state.counters["cpu_p99_us"] = p99(cpu);
    }
}
BENCHMARK(BM_AnswerTapToStaged)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
