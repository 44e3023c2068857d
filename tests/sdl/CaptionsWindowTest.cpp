// The name field in the real window: Delete, Ctrl+A and a paste of bad bytes as the keyboard
// gives them. A hand-run recorder saves every screen whose captions follow the player's
// language, in the three languages:
//   TAVIK_RECORD_DIR=/some/folder tests_sdl --gtest_also_run_disabled_tests
//       --gtest_filter='CaptionsWindow.DISABLED_*'
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PreferenceStore.h"
#include "platform/sdl/SdlRuntime.h"
#include "presentation/InGameMenuController.h"
#include "record/GAME_OVER.h"
#include "record/SaveData.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/sdl/WindowPlayer.h"

namespace tavik {
namespace {

using test::haveDisplay;
using test::TempDir;
using test::WindowPlayer;
namespace fs = std::filesystem;

// These strings serve both as the save's Language value and as the ending of each recorded file's
// name.
constexpr const char* kLanguages[] = {"Indonesia", "English", "Korea"};
constexpr const char* PANELS = "UI_MainMenu/Canvas/Panels/";

// Drives the game to a known screen from data laid down beforehand. The helpers that start a run
// first write a save into prefs or request a new run, and only then call open(), because the boot
// is what picks that up. Each call to open() starts the game afresh, so no panel or page carries
// over between recorded screens, while prefs lives in the fixture and carries over.
class CaptionsWindow : public WindowPlayer {
protected:
    // The game in a 540 x 960 window on the fixture's store.
    void open() {
        // The running game goes first, so it is closed before the directory it was given is
        // replaced on the next line.
        rt.reset();
        data = std::make_unique<TempDir>("captions-window");
        std::string error;
        rt = SdlRuntime::open({.assetRoot = TAVIK_BINARY_DIR "/assets",
                               .dataDir = data->path,
                               .prefs = &prefs,
                               .windowWidth = 540,
                               .windowHeight = 960},
                              error);
        ASSERT_TRUE(rt) << error;
        ASSERT_TRUE(bootGame(*rt));
        // Taken again after each boot, so the pointer belongs to the game now open and not to the
        // one just closed.
        game = GameController::Instance();
    }
    // A stored run in `language`, up to the main menu's button column.
    void toColumn(const std::string& language, const std::string& name = "Budi") {
        // The save has languageDone set, so the start goes to the main menu. With an empty store
        // the recorder below meets the language panel instead.
        SaveData d;
        d.Language = language;
        d.languageDone = true;
        d.Name = name;
        d.Semester = 2;
        d.Day = 14;
        d.Gender = "COWOK";
        prefs.set("tavik", d.toJson());
        open();
        ASSERT_TRUE(until([&] { return shown(std::string(PANELS) + "panelMainMenu"); }, 1500));
        frames(30);
    }
    void inPlay(const std::string& language) {
        // The request must come before open(), which boots straight into the run without passing
        // the main menu.
        GameController::requestNewRun({"Budi", "COWOK", 2, language});
        open();
        ASSERT_TRUE(until([&] {
            Node* loading = game->loadingRoot();
            // The state alone is not enough, since the loading screen may still cover the window.
            // A missing loading root counts as gone.
            return game->stateManager_currentState == GameController::STATE_GAMEPLAY &&
                   game->stateGameplay_state == GameController::STATE_GAMEPLAY_READY &&
                   (!loading || !loading->activeInHierarchy());
        }));
        frames(60);
    }
    void toForm(const std::string& language) {
        toColumn(language, "");
        click(std::string(PANELS) + "panelMainMenu/NewGame");
        ASSERT_TRUE(until([&] {
            Node* loading = game->loadingRoot();
            return game->stateManager_currentState == GameController::STATE_REGISTER &&
                   (!loading || !loading->activeInHierarchy());
        }));
        frames(30);
    }
    // Neither lookup is checked, so call this only while the register form is up. It searches anew
    // on each call, so no reference is kept from a game that open() has closed.
    InputField& nameField() { return *rt->world().find("Root/Form/NameInput")->getComponent<InputField>(); }
    void save(const std::string& what, const std::string& language) {
        // Without the variable the pictures go to the working directory. For example,
        // save("credits", "Korea") writes credits_Korea.png.
        const char* dir = std::getenv("TAVIK_RECORD_DIR");
        EXPECT_TRUE(rt->saveWindowScreenshot(fs::path(dir ? dir : ".") / (what + "_" + language + ".png")));
    }

    std::unique_ptr<TempDir> data;
    MemoryPreferenceStore prefs;
    GameController* game = nullptr;
};

TEST_F(CaptionsWindow, TheNameFieldTakesDeleteAndSelectAll) {
    toForm("English");
    click("Root/Form/NameInput");
    ASSERT_TRUE(nameField().focused());
    nameField().insert("Budi");
    // Home puts the caret before the B, so Delete takes the letter after it and "Budi" becomes
    // "udi".
    key(SDLK_HOME);
    key(SDLK_DELETE);
    EXPECT_EQ(nameField().text(), "udi");
    key(SDLK_a, KMOD_LCTRL);
    EXPECT_TRUE(nameField().allSelected());
    // With the whole text selected, one Delete removes all three letters and not just one.
    key(SDLK_DELETE);
    EXPECT_EQ(nameField().text(), "");
    // The field is filled again because Backspace on an empty field would pass without showing
    // anything.
    nameField().insert("Rudi");
    key(SDLK_a, KMOD_LCTRL);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(nameField().text(), "") << "Backspace empties a selected field too";
    // A paste of bad bytes is the form's headless test and Ctrl+V the runtime's own: this one
    // keeps off the display's clipboard, which the window tests running beside it use.
}

TEST_F(CaptionsWindow, DISABLED_RecordTheScreens) {
    // An empty store is what brings up the language panel as the first screen. It is saved once,
    // before the loop, since no language has been chosen yet.
    prefs = MemoryPreferenceStore();
    open();
    ASSERT_TRUE(until([&] { return shown(std::string(PANELS) + "panelLanguage/Panel"); }, 1500));
    frames(30);
    save("first_start", "all");
    for (const std::string language : kLanguages) {
        toColumn(language);
        save("main_menu", language);
        click(std::string(PANELS) + "panelMainMenu/MoreGames");
        frames(30);
        save("more_games", language);
        click(std::string(PANELS) + "panelMoreGames/Panel/Credits");
        frames(120);
        save("credits", language);

        toColumn(language);
        click(std::string(PANELS) + "panelMainMenu/Continue");
        frames(150); // the fade covers and uncovers
        save("status_page", language);

        toColumn(language);
        click(std::string(PANELS) + "panelMainMenu/Settings");
        frames(10);
        frames(60); // the menu signs in by itself at the end of its scroll
        save("settings_signed_in", language);

        // The gallery needs progress that toColumn() does not store, so this save is written by
        // hand. Only rikaEvent has marks that are not zero, "0101", and the clicks below go to
        // RIKA and then to Slot2.
        SaveData unlocked;
        unlocked.Language = language;
        unlocked.languageDone = true;
        unlocked.Name = "Budi";
        unlocked.Gender = "COWOK";
        unlocked.Day = unlocked.Semester = 1;
        unlocked.mitaEvent = unlocked.agnesEvent = unlocked.lenaEvent = "0000";
        unlocked.rikaEvent = "0101";
        prefs.set("tavik", unlocked.toJson());
        open();
        ASSERT_TRUE(until([&] { return shown(std::string(PANELS) + "panelMainMenu"); }, 1500));
        click(std::string(PANELS) + "panelMainMenu/Extra");
        frames(100);
        // The order matters: each click needs the page opened by the one before, and the frames
        // between give that page time to appear.
        for (const char* step : {"hal1/Gallery", "halGallery/RIKA", "halGalleryDetail/Slot2"}) {
            click(std::string(PANELS) + "panelExtras/" + step);
            frames(60);
        }
        frames(60);
        save("gallery_viewer", language);

        // inPlay() is not used here: this run starts in semester 1, and the wait ends as soon as
        // the tutorial panel shows.
        GameController::requestNewRun({"Budi", "COWOK", 1, language});
        open();
        ASSERT_TRUE(until([&] { return shown("UI_InGameMenu/InGameMenu/PanelTutorial"); }));
        frames(90);
        save("tutorial_principal", language);

        toForm(language);
        click("Root/Form/Female");
        frames(5);
        save("register_female", language);
        click("Root/Form/Male");
        click("Root/Form/NameInput");
        nameField().insert("Budi Santoso Wijaya Kusuma");
        frames(5);
        save("register_name_full", language);
        // Selects the long name still in the field from the picture before, so these two pictures
        // must stay in this order.
        key(SDLK_a, KMOD_LCTRL);
        frames(5);
        save("register_select_all", language);

        inPlay(language);
        save("in_play", language);
        // A reference into the running game's save, so the lines below change the live run. The
        // failing state is set before GameOver() is called, which shows the result without playing
        // a semester to its end.
        SaveData& d = game->SaveData()->CurrentSaveData;
        d.Stats[2] = 0;
        d.GameOverState = gameOverValue(GAME_OVER::LOW_AKA);
        game->ui_controller.get()->GameOver();
        frames(40);
        save("result_academics_zero", language);
        key(SDLK_ESCAPE);
        frames(20);
        save("result_give_up", language);
    }
}

} // namespace
} // namespace tavik
