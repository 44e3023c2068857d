// Frame time of the in-game screen in the window while a line types, with a character and a
// background on stage, against a plain window that redraws one full-screen picture and a
// typing text line; both on SDL's software renderer at 540 x 960, 60 frames a second
// simulated, every frame drawn because the text changes. Needs a display (Xvfb does).
// Reports each frame time's median and 95th percentile over three long lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/AssetLibrary.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "platform/sdl/SdlRuntime.h"
#include "presentation/DialogueBox.h"

namespace {

using namespace tavik;
namespace fs = std::filesystem;

const fs::path ASSETS = TAVIK_BINARY_DIR "/assets";
// Plain ASCII, one byte a character, so BM_PlainWindowFrame may cut it at any index. The double
// quotes inside it are the reason benchAssets escapes it for JSON.
const std::string LINE =
    "Mita looks up from her notebook and smiles. \"You came after all! I saved you the seat by the window, "
    "the one with the best view of the basketball court. Did you finish the maths homework? I got stuck on "
    "the third problem and I think the teacher will check it first thing tomorrow morning.\"";

// A folder of links to the packaged assets with a semester of three long lines.
fs::path benchAssets() {
    // The folder is emptied first because create_symlink fails on a name that exists. remove_all
    // deletes the links and does not follow them, so the packaged assets stay. TXT is a real
    // directory and not a link, since a script of the benchmark's own is written into it.
    fs::path root = fs::temp_directory_path() / "tavik-bench-window-assets";
    fs::remove_all(root);
    fs::create_directories(root / "TXT" / "English");
    for (const char* entry : {"IMG", "Fonts", "Scenes", "Settings", "Sounds", "Localization.json"})
        fs::create_symlink(ASSETS / entry, root / entry);
    for (const char* list : {"BG_LIST.json", "CHARA_LIST.json", "BANNERS.json"})
        fs::create_symlink(ASSETS / "TXT" / list, root / "TXT" / list);
    std::ofstream script(root / "TXT" / "English" / "COWOK_SEMESTER_2.json");
    script << R"({"data":[)";
    // Events 1.000000 to 4.000000 each name the following one. Three are timed; the fourth is
    // there so that the answer to the third still leads to an event.
    for (int i = 1; i <= 4; ++i) {
        script
            << (i > 1 ? "," : "") << R"({"EventID":")" << i << R"(.000000","NextEventID":")" << i + 1
            << R"(.000000","Question":")" <<
            [] {
                std::string q;
                for (char c : LINE)
                    q += c == '"' ? std::string("\\\"") : std::string(1, c);
                return q;
            }()
            << R"(","Answer_1":"Yes","Answer_2":"No","Character":"Mita","DisplayName":"Mita","Face":"Happy",)"
            << R"("Background":"Classroom","BGM":"6"})";
    }
    script << "]}";
    return root;
}

// The data folder is wiped so that no record of an earlier run is found. On failure the state is
// marked as skipped and the pointer is null; callers must check it and leave.
std::unique_ptr<SdlRuntime> openWindow(const fs::path& assets, const fs::path& dataDir,
                                       benchmark::State& state) {
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    std::string error;
    SdlOptions options;
    options.assetRoot = assets;
    options.dataDir = dataDir;
    options.renderer = RendererKind::Software;
    auto rt = SdlRuntime::open(options, error);
    if (!rt) state.SkipWithError(("no window: " + error).c_str());
    return rt;
}

// The samples come by value because sorting reorders them. With 1000 frames the median is index
// 500 and the 95th percentile index 950; no frames means no counters.
void report(benchmark::State& state, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
}

// The single iteration covers boot, menus and waiting as well, so the figures to read are the
// counters, built from frames that began while a line was typing. Each step advances the game by
// 1/60 s, and the steady clock measures how long the step really took.
void BM_InGameTypingFrame(benchmark::State& state) {
    log::setLevel(log::Level::Warning);
    std::vector<double> ms;
    for (auto _ : state) {
        auto rt = openWindow(benchAssets(), fs::temp_directory_path() / "tavik-bench-window-data", state);
        if (!rt) return;
        // Asked for before boot, the run is taken up by the controller's main menu tick, which
        // skips registration. Semester 2 matches the script written by benchAssets and avoids the
        // tutorial, which opens in semester 1 and waits for endTutorial.
        GameController::requestNewRun({"Budi", "COWOK", 2, "English"});
        bootGame(*rt);
        GameController* game = GameController::Instance();
        for (int i = 0; i < 2000 && game->stateManager_currentState != GameController::STATE_GAMEPLAY; ++i)
            rt->step(1.0 / 60.0);
        for (int line = 0; line < 3; ++line) {
            for (int i = 0; i < 600 && !game->gameplay_activeEvent().stillAnimating; ++i)
                rt->step(1.0 / 60.0);
            while (game->gameplay_activeEvent().stillAnimating) {
                auto start = std::chrono::steady_clock::now();
                rt->step(1.0 / 60.0);
                ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
            }
            // Typing must be over by now: an answer given during it would complete the line and
            // stay on the same event.
            game->StateGameplay_SetAnswer(0); // the next long line
        }
    }
    report(state, ms);
}
BENCHMARK(BM_InGameTypingFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PlainWindowFrame(benchmark::State& state) {
    log::setLevel(log::Level::Warning);
    std::vector<double> ms;
    for (auto _ : state) {
        auto rt = openWindow(ASSETS, fs::temp_directory_path() / "tavik-bench-window-plain", state);
        if (!rt) return;
        NodeDef rootDef;
        rootDef.name = "Plain";
        Node& root = rt->world().createNode(rootDef);
        root.addComponent<Canvas>();
        NodeDef pictureDef;
        pictureDef.name = "Picture";
        pictureDef.parent = root.handle();
        pictureDef.rect.anchorMin = {0, 0};
        pictureDef.rect.anchorMax = {1, 1};
        pictureDef.rect.sizeDelta = {0, 0};
        Node& picture = rt->world().createNode(pictureDef);
        picture.addComponent<Image>().setSprite(rt->assets().sprite("IMG/BG/CLASSROOM"));
        NodeDef textDef;
        textDef.name = "Line";
        textDef.parent = root.handle();
        textDef.rect.anchorMin = {0, 0};
        textDef.rect.anchorMax = {1, 0};
        textDef.rect.sizeDelta = {-80, 400};
        textDef.rect.pivot = {0.5f, 0};
        Node& text = rt->world().createNode(textDef);
        Label& label = text.addComponent<Label>();
        label.setFont(rt->assets().font("Fonts/main"));
        label.setFontSize(44);
        for (int line = 0; line < 3; ++line)
            for (std::size_t shown = 1; shown <= LINE.size(); ++shown) {
                // The text grows by one character before the clock starts, so the sample holds the
                // frame alone, and each frame has a changed line to draw. Three passes give 3 *
                // LINE.size() samples.
                label.setText(LINE.substr(0, shown));
                auto start = std::chrono::steady_clock::now();
                rt->step(1.0 / 60.0);
                ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
            }
    }
    report(state, ms);
}
BENCHMARK(BM_PlainWindowFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
