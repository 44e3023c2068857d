#pragma once
// The real game on the headless runtime, started into play by the developer start, over the
// packaged assets: either the packaged story, or a folder that links every packaged asset but
// the semester scripts, which a test writes itself. The player's side is taps at the rects of
// the screen's controls and the back key; nothing calls an operation a button is bound to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessRuntime.h"
#include "presentation/DialogueBox.h"
#include "presentation/InGameMenuController.h"
#include "presentation/Stage.h"
#include "tests/support/Taps.h"

namespace tavik::testing {

namespace fs = std::filesystem;

inline const fs::path PACKAGED_ASSETS = TAVIK_BINARY_DIR "/assets";

// The running test's full name as one folder name (ctest runs the tests side by side).
inline std::string testFolderName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& ch : name)
        if (ch == '/') ch = '_';
    return name;
}

// An asset folder of links to the packaged assets, with its own TXT/<language>/ scripts.
inline fs::path scriptedAssets(const std::string& name) {
    fs::path root = fs::path(TAVIK_BINARY_DIR) / "presentation_tree" / testFolderName() / name;
    fs::remove_all(root);
    fs::create_directories(root / "TXT");
    for (const char* entry : {"IMG", "Fonts", "Scenes", "Settings", "Sounds", "Localization.json"})
        fs::create_symlink(PACKAGED_ASSETS / entry, root / entry);
    for (const char* list : {"BG_LIST.json", "CHARA_LIST.json", "BANNERS.json"})
        fs::create_symlink(PACKAGED_ASSETS / "TXT" / list, root / "TXT" / list);
    return root;
}

inline void writeScript(const fs::path& root, const std::string& relative, const std::string& text) {
    fs::path file = root / "TXT" / (relative + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

struct InGameOptions {
    fs::path assets = PACKAGED_ASSETS;
    std::string language = "English";
    std::string gender = "COWOK";
    int semester = 1;
    std::uint64_t seed = 7;
    AdvertService* adverts = nullptr; // the headless stand-in when null
    ScreenCapture* capture = nullptr; // none: headless draws nothing
    ShareSheet* share = nullptr;      // the recording stand-in when null
    PreferenceStore* prefs = nullptr; // the fixture's memory store when null
    HttpClient* http = nullptr;       // the headless stand-in when null
};

class InGame : public ::testing::Test {
protected:
    InGame() { log::setStderr(std::getenv("TAVIK_TEST_LOG") != nullptr); }
    ~InGame() override { log::setStderr(true); }

    // Boots the game and plays into the first event (through the tutorial of a new run).
    void start(InGameOptions options = {}) {
        options_ = options;
        dataDir_ = fs::path(TAVIK_BINARY_DIR) / "presentation_data" / testFolderName();
        fs::remove_all(dataDir_);
        GameController::requestNewRun({"Budi", options.gender, options.semester, options.language});
        boot();
    }

    // A new session on the same store that continues the saved run, as the main menu does: it
    // reads the stored record when it opens, and its continue button starts play.
    void continueSavedRun() {
        boot([this] {
            game->SaveData()->Load();
            game->StateMainMenu_LoadGame();
        });
    }

    // The node of the in-game scene at a path below "UI_InGameMenu/".
    Node* at(const std::string& path) const { return rt->world().find("UI_InGameMenu/" + path); }

    // A tap at the centre of a node's rect, then one frame for it to land.
    void tap(const std::string& path) {
        Node* n = at(path);
        ASSERT_NE(n, nullptr) << path;
        tapCentre(*rt, *n);
    }
    void tapBox() { tap("InGameMenu/InGamePanel/DialogBox"); }
    void tapAnswer(int n) { tap("InGameMenu/InGamePanel/DialogBox/Answer" + std::to_string(n + 1)); }

    // A node the test asks about must exist at some point of the test: a path that is never
    // found (a misspelt or renamed node) fails the test at its end, rather than letting every
    // wait for it end at once.
    bool shown(const std::string& path) const {
        Node* n = at(path);
        asked_[path] = asked_[path] || n;
        return n && n->activeInHierarchy();
    }
    void TearDown() override {
        for (const auto& [path, found] : asked_)
            EXPECT_TRUE(found) << "the in-game screen has no node \"" << path << "\"";
    }
    bool answersShown() const { return shown("InGameMenu/InGamePanel/DialogBox/Answer1"); }
    bool continueShown() const { return shown("InGameMenu/InGamePanel/DialogBox/TextButton"); }

    // Until the event on screen is presented and typed out (or the frames run out).
    bool untilPresented(int maxFrames = 2400) {
        return rt->runUntil(
            [&] {
                return game->stateGameplay_state == GameController::STATE_GAMEPLAY_READY && !box->typing() &&
                       !game->gameplay_activeEvent().stillAnimating &&
                       (answersShown() || continueShown() ||
                        shown("InGameMenu/InGamePanel/DialogBox/CgButton"));
            },
            maxFrames);
    }
    // Past the tutorial (its skip button), into the first event.
    void pastTutorial() {
        ASSERT_TRUE(rt->runUntil([&] { return shown("InGameMenu/PanelTutorial"); }, 600));
        tap("InGameMenu/PanelTutorial/BigPanel/SkipButton");
        ASSERT_TRUE(untilPresented());
    }
    void boot(const std::function<void()>& atMainMenu = {}) {
        rt.reset(); // one game at a time: the next one registers itself as the game
        PreferenceStore* store = options_.prefs ? options_.prefs : &prefs;
        rt = std::make_unique<HeadlessRuntime>(HeadlessOptions{.assetRoot = options_.assets,
                                                               .dataDir = dataDir_,
                                                               .seed = options_.seed,
                                                               .prefs = store,
                                                               .http = options_.http,
                                                               .adverts = options_.adverts,
                                                               .capture = options_.capture,
                                                               .share = options_.share});
        ASSERT_TRUE(bootGame(*rt));
        game = GameController::Instance();
        ASSERT_NE(game, nullptr);
        if (atMainMenu) {
            ASSERT_TRUE(rt->runUntil(
                [&] { return game->stateManager_currentState == GameController::STATE_MAINMENU; }, 1200));
            atMainMenu();
        }
        ASSERT_TRUE(rt->runUntil(
            [&] { return game->stateManager_currentState == GameController::STATE_GAMEPLAY; }, 1200));
        // The loading screen fades out over the first frames of play; taps wait for it to go.
        ASSERT_TRUE(rt->runUntil(
            [&] { return !game->loadingRoot() || !game->loadingRoot()->activeInHierarchy(); }, 600));
        menu = game->ui_controller.get();
        ASSERT_NE(menu, nullptr);
        box = game->dialogue();
        stage = game->stage();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(stage, nullptr);
    }

    std::string questionText() const { return box->question->text(); }
    SaveData& record() { return game->SaveData()->CurrentSaveData; }

    MemoryPreferenceStore prefs; // outlives the sessions: a continued run finds its record here
    std::unique_ptr<HeadlessRuntime> rt;
    GameController* game = nullptr;
    InGameMenuController* menu = nullptr;
    DialogueBox* box = nullptr;
    Stage* stage = nullptr;
    InGameOptions options_;
    fs::path dataDir_;
    mutable std::map<std::string, bool> asked_; // every path shown() was asked about: found once?
};

} // namespace tavik::testing
