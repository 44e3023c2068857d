// The driver behind bench/figures.py: the game in its window (SdlRuntime, as app/tavik opens it)
// played through taps at its controls, as a player plays it, printing what it measures. One
// mode a run:
//
//   tavik-figures menu     first start: the language panel, the opening scroll, New Game
//   tavik-figures prepare  leaves a run in progress in the data folder (three answers in)
//   tavik-figures continue that run: Continue, the status page's Go, the first line
//   tavik-figures wait     an event waiting for its answer: 15 s of the game's own loop
//   tavik-figures typing   a long line typing (software renderer): 5 s of the game's own loop
//   tavik-figures semester the whole first semester through its screens (software renderer)
//
// with --assets DIR --data-dir DIR. Every output line is "NAME VALUE": moments as seconds of the
// steady clock (CLOCK_MONOTONIC), which the script subtracts from its own reading at the spawn;
// "designed_*" as seconds of game time the game spent in a timed wait it plays by design; CPU
// in seconds (user and system), memory in MiB (peak resident set).
#include <SDL.h>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "menus/MainMenuController.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PreferenceStoreFactory.h"
#include "platform/ResourceLoader.h"
#include "platform/World.h"
#include "platform/sdl/SdlRuntime.h"
#include "presentation/DialogueBox.h"
#include "services/LocalGamesService.h"

namespace {

using namespace tavik;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* MENU = "UI_MainMenu/Canvas/Panels/";
constexpr const char* BOX = "UI_InGameMenu/InGameMenu/InGamePanel/DialogBox/";
constexpr double FRAME = 1.0 / 60.0;

double now() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void say(const char* name, double value) {
    std::printf("%s %.6f\n", name, value);
    std::fflush(stdout);
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double peakMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The game in its window, opened as the game's program opens it.
class Window {
public:
    Window(const fs::path& assets, const fs::path& dataDir, RendererKind renderer)
        : prefs_(openPreferenceStore(dataDir)),
          games_(LocalGamesService::openForGame(dataDir, ResourceLoader(assets))) {
        std::string error;
        rt_ = SdlRuntime::open({.assetRoot = assets,
                                .dataDir = dataDir,
                                .prefs = prefs_.get(),
                                .seed = 7,
                                .renderer = renderer,
                                .games = games_.get()},
                               error);
        if (!rt_) {
            std::fprintf(stderr, "tavik-figures: %s\n", error.c_str());
            std::exit(1);
        }
        if (trace_) std::fprintf(stderr, "%9.3f window open\n", now());
        if (!bootGame(*rt_)) std::exit(1);
        if (trace_) std::fprintf(stderr, "%9.3f booted\n", now());
        game_ = GameController::Instance();
        last_ = next_ = Clock::now();
    }
    ~Window() {
        rt_.reset();
        prefs_->flush();
    }

    SdlRuntime& rt() { return *rt_; }
    GameController& game() { return *game_; }

    // One frame at the game's pace: the frame's time from the clock, then a sleep until the next
    // sixtieth of a second (as SdlRuntime::run does while something moves).
    void frame() {
        auto t = Clock::now();
        double dt = std::clamp(std::chrono::duration<double>(t - last_).count(), 0.0, 0.1);
        last_ = t;
        const auto before = Clock::now();
        rt_->step(dt);
        if (trace_) {
            const double work = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
            const std::string state = std::to_string(game_->stateManager_currentState) + "/" +
                                      std::to_string(game_->stateLogo_state) + "/" +
                                      std::to_string(game_->stateLoading_currentState) +
                                      (loadingShown() ? " loading" : "");
            if (work > 8 || state != traced_)
                std::fprintf(stderr, "%9.3f frame %6.1f ms  state %s\n", now(), work, state.c_str());
            traced_ = state;
        }
        if (designedWait_ && designedWait_()) designed_ += dt;
        // The loading screen goes away by an animation of a set length, after the work is done.
        Animator* loading = game_->stateLoading_animator.get();
        const std::string state(loading ? loading->currentState() : std::string_view());
        if (designedWait_ && state != loadingState_ && state.find("UI_Loading_Hide") != std::string::npos) {
            const AnimatorController& c = loading->controller();
            if (int i = c.stateIndex(state); i >= 0) designed_ += c.states[i].length / c.states[i].speed;
        }
        loadingState_ = state;
        next_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME));
        if (next_ < Clock::now())
            next_ = Clock::now();
        else
            std::this_thread::sleep_until(next_);
    }
    // Frames until the condition holds; exits the program after `limit` seconds.
    void until(const std::function<bool()>& condition, const char* what, double limit = 120) {
        const double start = now();
        while (!condition()) {
            if (now() - start > limit) {
                std::fprintf(stderr, "tavik-figures: no %s after %.0f s\n", what, limit);
                std::exit(3);
            }
            frame();
        }
    }

    Node* node(const std::string& path) { return rt_->world().find(path); }
    bool shown(const std::string& path) {
        Node* n = node(path);
        return n && n->activeInHierarchy();
    }
    // Shown and taking taps: active, interactable, no loading screen over it (it goes away by
    // animation) and no fade over the main menu.
    bool usable(const std::string& path) {
        if (!shown(path) || loadingShown()) return false;
        if (Button* b = node(path)->getComponent<Button>(); b && !b->interactable()) return false;
        return !fading();
    }
    bool fading() {
        MainMenuController* menu = rt_->world().findComponent<MainMenuController>();
        Image* fader = menu ? menu->faderImage.get() : nullptr;
        return fader && fader->node().activeInHierarchy();
    }
    // A left click at the control's centre, through SDL's event queue as the mouse gives it.
    void tap(const std::string& path) {
        Node* n = node(path);
        if (!n) return;
        RectF r = n->canvasRect();
        Vec2 w = rt_->canvasToWindow({r.x + r.width / 2, r.y + r.height / 2});
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(std::lround(w.x));
            e.button.y = static_cast<int>(std::lround(w.y));
            SDL_PushEvent(&e);
        }
    }
    // Game seconds, from now on, of the frames in which `wait` holds, a timed wait by design, and
    // of the loading screen's hide animations.
    void countDesigned(std::function<bool()> wait) { designedWait_ = std::move(wait); }
    double designed() const { return designed_; }

    // The game's own loop (SdlRuntime::run, idle sleep and all) for `seconds`.
    void runFor(double seconds) {
        SDL_AddTimer(
            static_cast<Uint32>(std::lround(seconds * 1000)),
            [](Uint32, void*) -> Uint32 {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
                return 0;
            },
            nullptr);
        rt_->run();
    }

    bool inPlay() { return game_->stateManager_currentState == GameController::STATE_GAMEPLAY; }
    bool loadingShown() { return game_->loadingRoot() && game_->loadingRoot()->activeInHierarchy(); }
    // The event's line is on screen and waits for the player (typed out, its controls shown).
    bool waiting() {
        DialogueBox* box = game_->dialogue();
        return inPlay() && !loadingShown() &&
               game_->stateGameplay_state == GameController::STATE_GAMEPLAY_READY && box && !box->typing() &&
               !game_->gameplay_activeEvent().Answered &&
               (shown(std::string(BOX) + "Answer1") || shown(std::string(BOX) + "TextButton") ||
                shown(std::string(BOX) + "CgButton"));
    }
    // Taps away what stands between the player and the story: the principal's tutorial (page by
    // page), the rate prompt and the exam alert. False when there was nothing.
    bool clearPanels() {
        const std::string play = "UI_InGameMenu/InGameMenu/";
        for (const char* control :
             {"PanelTutorial/BigPanel/StartButton", "PanelTutorial/BigPanel2/NextButton",
              "PanelTutorial/BigPanel/NextButton", "PanelTutorial/BigPanel/DoneButton",
              "PanelRate/Panel/Close", "PanelAlertUjian/Panel/Button"})
            if (shown(play + control)) {
                tap(play + control);
                for (int i = 0; i < 3; ++i)
                    frame();
                return true;
            }
        return false;
    }
    // Frames until an event waits for its answer, clearing panels on the way.
    void untilWaiting(const char* what, double limit = 120) {
        until(
            [&] {
                clearPanels();
                return waiting();
            },
            what, limit);
    }
    // Taps what the waiting event offers: its first answer, or the continue or CG button.
    void answer() {
        for (const char* control : {"CgButton", "TextButton", "Answer1"})
            if (shown(std::string(BOX) + control)) return tap(std::string(BOX) + control);
    }

private:
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<LocalGamesService> games_;
    std::unique_ptr<SdlRuntime> rt_;
    GameController* game_ = nullptr;
    Clock::time_point last_, next_;
    std::function<bool()> designedWait_;
    double designed_ = 0;
    std::string loadingState_;
    const bool trace_ = std::getenv("TAVIK_FIGURES_TRACE") != nullptr;
    std::string traced_;
};

// First start: the language panel, then the opening scroll (a first menu plays it whole), then
// the button column; New Game is tapped the moment it shows and must be taken.
int menu(const fs::path& assets, const fs::path& data) {
    Window w(assets, data, RendererKind::Automatic);
    GameController& g = w.game();
    w.countDesigned([&] {
        if (g.stateManager_currentState == GameController::STATE_LOGO)
            return g.stateLogo_state == GameController::STATE_LOGO_STATE_WAIT;
        MainMenuController* menu = w.rt().world().findComponent<MainMenuController>();
        return menu && menu->scrolling();
    });
    const std::string language = std::string(MENU) + "panelLanguage/Panel/English";
    w.until([&] { return w.usable(language); }, "language panel");
    say("language_usable", now());
    w.tap(language);
    const std::string newGame = std::string(MENU) + "panelMainMenu/NewGame";
    w.until([&] { return w.usable(newGame); }, "button column", 60);
    const double usable = now();
    const double designed = w.designed();
    w.countDesigned(nullptr);
    w.tap(newGame);
    w.until(
        [&] {
            return g.stateManager_currentState == GameController::STATE_REGISTER ||
                   w.shown(std::string(MENU) + "panelWarningNew");
        },
        "registration after New Game", 20);
    say("buttons_usable", usable);
    say("designed_logo_scroll_loading", designed);
    return 0;
}

// A run three answers in, saved as the game saves it.
int prepare(const fs::path& assets, const fs::path& data) {
    GameController::requestNewRun({"Budi", "COWOK", 1, "English"});
    Window w(assets, data, RendererKind::Automatic);
    for (int answers = 0; answers < 3; ++answers) {
        w.untilWaiting("an event to answer");
        const auto staged = w.game().stagedEvent;
        w.answer();
        w.until([&] { return w.game().stagedEvent != staged; }, "the next event");
    }
    return 0;
}

// A second start with a run in progress: Continue once the column shows, Go once the status page
// takes taps, then the first line of the run on screen.
int continueRun(const fs::path& assets, const fs::path& data) {
    Window w(assets, data, RendererKind::Automatic);
    GameController& g = w.game();
    const std::string cont = std::string(MENU) + "panelMainMenu/Continue";
    w.until([&] { return w.usable(cont); }, "the Continue button", 60);
    w.countDesigned([&] { return w.fading(); });
    say("continue_tapped", now());
    w.tap(cont);
    const std::string go = std::string(MENU) + "panelStatus/Card/Go";
    w.until([&] { return w.usable(go); }, "the status page's Go");
    say("go_usable", now());
    say("designed_status_fade", w.designed());
    // From Go: the loading screen, the play screen, and the event's own presentation delay (a
    // quarter or three quarters of a second after staging, by design).
    std::uint64_t staged = 0;
    double stagedAt = 0;
    w.countDesigned(nullptr);
    w.tap(go);
    say("go_tapped", now());
    w.until(
        [&] {
            if (!staged && w.inPlay() && g.stagedEvent) {
                staged = g.stagedEvent;
                stagedAt = now();
            }
            DialogueBox* box = g.dialogue();
            return w.inPlay() && !w.loadingShown() && box && box->typing();
        },
        "the first line");
    say("line_presented", now());
    say("event_staged", stagedAt);
    return 0;
}

// An event waiting for its answer: the game's own loop for 15 s, its CPU and memory.
int wait(const fs::path& assets, const fs::path& data) {
    GameController::requestNewRun({"Budi", "COWOK", 1, "English"});
    Window w(assets, data, RendererKind::Automatic);
    w.untilWaiting("an event waiting for its answer");
    for (int i = 0; i < 60; ++i) // a second for the last fades to settle
        w.frame();
    const double cpu = cpuSeconds();
    w.runFor(15);
    say("cpu_waiting_15s", cpuSeconds() - cpu);
    say("audio", w.rt().audioAvailable() ? 1 : 0);
    say("peak_mib", peakMiB());
    return 0;
}

// A line of 900 characters (15 s of typing at a character a frame) on the stage with a
// character and a background; the game's own loop for 5 s of it, on the software renderer.
fs::path typingAssets(const fs::path& assets) {
    fs::path root = fs::temp_directory_path() / ("tavik-figures-typing-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "TXT" / "English");
    for (const char* entry : {"IMG", "Fonts", "Scenes", "Settings", "Sounds", "Localization.json"})
        fs::create_symlink(fs::absolute(assets) / entry, root / entry);
    for (const char* list : {"BG_LIST.json", "CHARA_LIST.json", "BANNERS.json"})
        fs::create_symlink(fs::absolute(assets) / "TXT" / list, root / "TXT" / list);
    std::string line;
    while (line.size() < 900)
        line +=
            "Mita looks up from her notebook and smiles: you came after all, and the seat by the window is "
            "still free. ";
    std::ofstream script(root / "TXT" / "English" / "COWOK_SEMESTER_1.json");
    script << R"({"data":[{"EventID":"1.000000","NextEventID":"1.000000","Question":")" << line
           << R"(","Answer_1":"Yes","Answer_2":"No","Character":"Mita","DisplayName":"Mita","Face":"Happy",)"
           << R"("Background":"Classroom","BGM":"6"}]})";
    return root;
}

int typing(const fs::path& assets, const fs::path& data) {
    fs::path root = typingAssets(assets);
    GameController::requestNewRun({"Budi", "COWOK", 1, "English"});
    {
        Window w(root, data, RendererKind::Software);
        w.until(
            [&] {
                w.clearPanels();
                DialogueBox* box = w.game().dialogue();
                return w.inPlay() && !w.loadingShown() && box && box->typing();
            },
            "the line typing");
        const double cpu = cpuSeconds();
        const double start = now();
        w.runFor(5);
        DialogueBox* box = w.game().dialogue();
        if (!box || !box->typing()) std::fprintf(stderr, "tavik-figures: the line stopped typing early\n");
        say("cpu_typing", cpuSeconds() - cpu);
        say("typing_seconds", now() - start);
        say("frames_drawn", static_cast<double>(w.rt().framesDrawn()));
    }
    fs::remove_all(root);
    return 0;
}

// The first semester played through: every line finished by a tap and its first answer (or the
// continue or CG button) taken, the exam alert closed, until the semester's exam is past.
int semester(const fs::path& assets, const fs::path& data) {
    GameController::requestNewRun({"Budi", "COWOK", 1, "English"});
    Window w(assets, data, RendererKind::Software);
    GameController& g = w.game();
    w.until([&] { return w.inPlay() && g.SaveData()->CurrentSaveData.Semester == 1; }, "play");
    const double start = now();
    int events = 0;
    while (g.SaveData()->CurrentSaveData.Semester == 1) {
        if (now() - start > 900) {
            std::fprintf(stderr, "tavik-figures: the semester took more than 15 minutes\n");
            return 3;
        }
        if (w.shown("UI_InGameMenu/InGameMenu/GameOverPanel")) {
            std::fprintf(stderr, "tavik-figures: the run ended in semester 1\n");
            return 3;
        }
        if (w.clearPanels()) continue;
        DialogueBox* box = g.dialogue();
        if (w.inPlay() && box && box->typing() && w.shown(std::string(BOX) + "TextButton"))
            w.tap(std::string(BOX) + "TextButton"); // a tap finishes a typing line
        if (w.waiting()) {
            const auto staged = g.stagedEvent;
            w.answer();
            w.frame();
            if (g.stagedEvent != staged) {
                ++events;
                if (std::getenv("TAVIK_FIGURES_TRACE")) {
                    std::ifstream statm("/proc/self/statm");
                    long size = 0, rss = 0;
                    statm >> size >> rss;
                    std::fprintf(stderr, "event %d day %d: resident %.1f MiB, peak %.1f MiB\n", events,
                                 g.SaveData()->CurrentSaveData.Day,
                                 static_cast<double>(rss) * 4096.0 / 1048576.0, peakMiB());
                }
            }
        }
        w.frame();
    }
    say("events", events);
    say("semester_seconds", now() - start);
    say("peak_mib", peakMiB());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const double started = now();
    if (argc != 6 || std::string(argv[2]) != "--assets" || std::string(argv[4]) != "--data-dir") {
        std::fprintf(stderr, "usage: tavik-figures menu|prepare|continue|wait|typing|semester --assets DIR "
                             "--data-dir DIR\n");
        return 2;
    }
    log::setLevel(log::Level::Warning);
    const std::string mode = argv[1];
    const fs::path assets = argv[3], data = argv[5];
    fs::create_directories(data);
    say("started", started);
    if (mode == "menu") return menu(assets, data);
    if (mode == "prepare") return prepare(assets, data);
    if (mode == "continue") return continueRun(assets, data);
    if (mode == "wait") return wait(assets, data);
    if (mode == "typing") return typing(assets, data);
    if (mode == "semester") return semester(assets, data);
    std::fprintf(stderr, "tavik-figures: no mode %s\n", mode.c_str());
    return 2;
}
