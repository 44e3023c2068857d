// Leaving during the exam card in the real window, in each language: the last answer of
// semester 2 opens the card, Escape opens the pause menu over it, its Main Menu leaves; a failed
// exam leaves the run stored as failed (Continue greyed on the main menu), a passed one continues
// into semester 3 with its first line, answers and stage whole. A hand-run recorder saves the
// window at each step:
//   TAVIK_RECORD_DIR=/some/folder tests_sdl --gtest_also_run_disabled_tests
//       --gtest_filter='LeaveMidStepWindow.DISABLED_*'
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PreferenceStore.h"
#include "platform/sdl/SdlRuntime.h"
#include "presentation/InGameMenuController.h"
#include "record/GAME_OVER.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/sdl/WindowPlayer.h"

namespace tavik {
namespace {

using test::haveDisplay;
using test::TempDir;
using test::WindowPlayer;
namespace fs = std::filesystem;
using GC = GameController;

class LeaveMidStepWindow : public WindowPlayer {
protected:
    void open(const char* language) {
        rt.reset();
        data = std::make_unique<TempDir>("leave-window");
        prefs.deleteAll();
        GameController::requestNewRun({"Budi", "COWOK", 2, language});
        std::string error;
        rt = SdlRuntime::open({.assetRoot = TAVIK_BINARY_DIR "/assets",
                               .dataDir = data->path,
                               .prefs = &prefs,
                               .windowWidth = 540,
                               .windowHeight = 960},
                              error);
        ASSERT_TRUE(rt) << error;
        ASSERT_TRUE(bootGame(*rt));
        game = GameController::Instance();
        ASSERT_TRUE(untilPlaying());
    }
    bool untilPlaying() {
        return until([&] {
            Node* loading = game->loadingRoot();
            return game->stateManager_currentState == GC::STATE_GAMEPLAY &&
                   game->stateGameplay_state == GC::STATE_GAMEPLAY_READY &&
                   !game->gameplay_activeEvent().stillAnimating &&
                   (!loading || !loading->activeInHierarchy());
        });
    }
    // The semester's last answer (or the taps that finish and continue its line) with academics
    // at `aka`, until the exam card opens.
    void endSemester(int aka) {
        SaveData& d = game->SaveData()->CurrentSaveData;
        d.Day = 60;
        d.Stats[2] = aka;
        const std::string box = "UI_InGameMenu/InGameMenu/InGamePanel/DialogBox";
        for (int tries = 0; tries < 6 && !shown("UI_InGameMenu/InGameMenu/NextSemester"); ++tries) {
            click(shown(box + "/Answer1") ? box + "/Answer1" : box);
            frames(30);
        }
        ASSERT_TRUE(shown("UI_InGameMenu/InGameMenu/NextSemester"));
    }
    void leaveThroughThePauseMenu() {
        escape();
        frames(30);
        ASSERT_TRUE(shown("UI_InGameMenu/InGameMenu/PanelPause"));
        click("UI_InGameMenu/InGameMenu/PanelPause/Panel/Content/MainMenu");
        ASSERT_TRUE(until([&] {
            return game->stateManager_currentState == GC::STATE_MAINMENU &&
                   shown("UI_MainMenu/Canvas/Panels/panelMainMenu") &&
                   !game->loadingRoot()->activeInHierarchy();
        }));
        frames(90);
    }
    bool continueOffered() {
        Node* n = rt->world().find("UI_MainMenu/Canvas/Panels/panelMainMenu/Continue");
        return n && n->getComponent<Button>()->interactable();
    }
    void save(const std::string& name) {
        const char* dir = std::getenv("TAVIK_RECORD_DIR");
        EXPECT_TRUE(rt->saveWindowScreenshot(fs::path(dir ? dir : ".") / (name + ".png")));
    }

    std::unique_ptr<TempDir> data;
    MemoryPreferenceStore prefs;
    GameController* game = nullptr;
};

constexpr const char* kLanguages[] = {"Indonesia", "English", "Korea"};

TEST_F(LeaveMidStepWindow, DISABLED_RecordLeavingDuringTheExamCard) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        // A failed exam: the card, the pause menu over it, the main menu with Continue greyed.
        open(language);
        ASSERT_NO_FATAL_FAILURE(endSemester(40));
        frames(60);
        save(std::string("leave_fail_card_") + language);
        escape();
        frames(30);
        save(std::string("leave_fail_pause_") + language);
        click("UI_InGameMenu/InGameMenu/PanelPause/Panel/Content/MainMenu");
        ASSERT_TRUE(until([&] {
            return game->stateManager_currentState == GC::STATE_MAINMENU &&
                   shown("UI_MainMenu/Canvas/Panels/panelMainMenu") &&
                   !game->loadingRoot()->activeInHierarchy();
        }));
        frames(90);
        EXPECT_FALSE(continueOffered());
        EXPECT_EQ(game->SaveData()->CurrentSaveData.GameOverState, gameOverValue(GAME_OVER::LOW_AKA));
        save(std::string("leave_fail_mainmenu_") + language);

        // A passed exam left as the card opens, then Continue: semester 3 plays, its box alive.
        open(language);
        ASSERT_NO_FATAL_FAILURE(endSemester(80));
        ASSERT_NO_FATAL_FAILURE(leaveThroughThePauseMenu());
        ASSERT_TRUE(continueOffered());
        click("UI_MainMenu/Canvas/Panels/panelMainMenu/Continue");
        frames(100);
        click("UI_MainMenu/Canvas/Panels/panelStatus/Card/Go");
        ASSERT_TRUE(untilPlaying());
        frames(120);
        EXPECT_EQ(game->SaveData()->CurrentSaveData.Semester, 3);
        EXPECT_FALSE(game->justPreload);
        save(std::string("leave_pass_continued_") + language);
    }
}

} // namespace
} // namespace tavik
