#pragma once
// The real game on the headless runtime over the packaged assets, from its start to the main
// menu, driven by taps at the rects of the menu's controls and the back key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRuntime.h"
#include "tests/support/Taps.h"

namespace tavik::testing {

namespace fs = std::filesystem;

class Menus : public ::testing::Test {
protected:
    Menus() { log::setStderr(std::getenv("TAVIK_TEST_LOG") != nullptr); }
    ~Menus() override { log::setStderr(true); }

    // A new session on the fixture's store, up to the main menu's first frames.
    void boot() {
        rt.reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        fs::path data = fs::path(TAVIK_BINARY_DIR) / "menus_data" / name;
        fs::remove_all(data);
        rt = std::make_unique<HeadlessRuntime>(HeadlessOptions{.assetRoot = assets,
                                                               .dataDir = data,
                                                               .seed = seed,
                                                               .prefs = store ? store : &prefs,
                                                               .http = http});
        ASSERT_TRUE(bootGame(*rt));
        game = GameController::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(untilState(GameController::STATE_MAINMENU));
        // The loading screen fades out over the menu's first frames; taps wait for it to go.
        ASSERT_TRUE(rt->runUntil([&] { return !game->loadingRoot()->activeInHierarchy(); }, 600));
    }
    // A stored record that has chosen its language, so the menu scrolls at once; its run is
    // where a new game leaves it.
    void storeRecord(const std::function<void(SaveData&)>& edit) {
        SaveData d;
        d.Gender = "COWOK";
        d.Day = 1;
        d.Semester = 1;
        d.Language = "English";
        d.languageDone = true;
        edit(d);
        prefs.set("tavik", d.toJson());
    }
    bool untilState(int state, int frames = 1200) {
        return rt->runUntil([&] { return game->stateManager_currentState == state; }, frames);
    }
    Node* at(const std::string& path) const { return rt->world().find(path); }
    bool shown(const std::string& path) const {
        Node* n = at(path);
        return n && n->activeInHierarchy();
    }
    void tap(const std::string& path) {
        Node* n = at(path);
        ASSERT_NE(n, nullptr) << path;
        tapCentre(*rt, *n);
    }
    // Taps, then lets a panel's fade run to its end.
    void tapAndFade(const std::string& path) {
        tap(path);
        rt->runSeconds(1.6);
    }
    bool interactable(const std::string& path) const {
        Node* n = at(path);
        Button* b = n ? n->getComponent<Button>() : nullptr;
        return b && b->interactable();
    }
    SaveData& record() { return game->SaveData()->CurrentSaveData; }

    static constexpr const char* MENU = "UI_MainMenu/Canvas/Panels/";

    std::uint64_t seed = 3;
    fs::path assets = TAVIK_BINARY_DIR "/assets";
    MemoryPreferenceStore prefs;
    PreferenceStore* store = nullptr; // the session's store when set (most tests use prefs)
    HttpClient* http = nullptr;       // the headless stand-in when null
    std::unique_ptr<HeadlessRuntime> rt;
    GameController* game = nullptr;
};

} // namespace tavik::testing
