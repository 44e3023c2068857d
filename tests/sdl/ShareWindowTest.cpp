// The screenshot share in the real window: the game over the packaged assets, clicked through
// its pause menu's share button; the window's own capture writes the PNG into the data folder,
// the desktop share sheet puts the share text on the desktop's clipboard and shows its note.
// A hand-run recorder saves the window with the note in each language:
//   TAVIK_RECORD_DIR=/some/folder tests_sdl --gtest_also_run_disabled_tests
//       --gtest_filter='ShareWindow.DISABLED_*'
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PreferenceStore.h"
#include "platform/sdl/SdlRuntime.h"
#include "presentation/InGameMenuController.h"
#include "record/GAME_OVER.h"
#include "services/DesktopShareSheet.h"
#include "services/ShareToast.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/sdl/WindowPlayer.h"

namespace tavik {
namespace {

using test::haveDisplay;
using test::TempDir;
using test::WindowPlayer;
namespace fs = std::filesystem;

struct Language {
    const char* name;
    const char* shareText;
};
constexpr Language kLanguages[] = {{"Indonesia", "Download Tavik disini: "},
                                   {"English", "Download Tavik here: "},
                                   {"Korea", "Tavik 다운로드 : "}};

// One window at a time: the desktop's clipboard is one for every test on the display, so this
// suite writes it once (the other languages' texts are checked headless).
class ShareWindow : public WindowPlayer {
protected:
    // The game in a 540 x 960 window, in play in semester 2 in `language`.
    void open(const Language& language) {
        rt.reset();
        data = std::make_unique<TempDir>("share-window");
        GameController::requestNewRun({"Budi", "COWOK", 2, language.name});
        std::string error;
        rt = SdlRuntime::open({.assetRoot = TAVIK_BINARY_DIR "/assets",
                               .dataDir = data->path,
                               .prefs = &prefs,
                               .windowWidth = 540,
                               .windowHeight = 960,
                               .share = &sheet},
                              error);
        ASSERT_TRUE(rt) << error;
        ASSERT_TRUE(bootGame(*rt));
        game = GameController::Instance();
        ASSERT_TRUE(until([&] {
            Node* loading = game->loadingRoot();
            return game->stateManager_currentState == GameController::STATE_GAMEPLAY &&
                   game->stateGameplay_state == GameController::STATE_GAMEPLAY_READY &&
                   (!loading || !loading->activeInHierarchy());
        }));
        frames(60); // the first line types itself out
    }
    void shareFromThePauseMenu() {
        click("UI_InGameMenu/InGameMenu/InGamePanel/PauseButton");
        frames(30);
        click("UI_InGameMenu/InGameMenu/PanelPause/Panel/Content/Share");
    }
    ShareToast* toast() { return ShareToast::current(rt->world()); }
    static fs::path recordFolder() {
        const char* dir = std::getenv("TAVIK_RECORD_DIR");
        return dir ? dir : ".";
    }

    std::unique_ptr<TempDir> data;
    MemoryPreferenceStore prefs;
    DesktopShareSheet sheet;
    GameController* game = nullptr;
};

TEST_F(ShareWindow, TheShareButtonWritesThePngAndPutsTheTextOnTheClipboard) {
    test::ClipboardLock clipboard;
    const Language& korean = kLanguages[2];
    open(korean);
    shareFromThePauseMenu();
    ASSERT_TRUE(until([&] { return toast() != nullptr; }, 600));
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, (std::string(korean.shareText) + "https://tavik.example/download").c_str());
    SDL_free(text);
    const fs::path shot = data->path / "screenshot.png";
    SDL_Surface* image = IMG_Load(shot.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 540) << "the canvas as the window shows it";
    EXPECT_EQ(image->h, 960);
    SDL_FreeSurface(image);
    EXPECT_FALSE(rt->world().find("UI_InGameMenu/InGameMenu/PanelPause")->activeInHierarchy());
}

TEST_F(ShareWindow, DISABLED_RecordTheShareNotes) {
    for (const Language& language : kLanguages) {
        open(language);
        shareFromThePauseMenu();
        ASSERT_TRUE(until([&] { return toast() != nullptr; }, 600));
        frames(5);
        EXPECT_TRUE(
            rt->saveWindowScreenshot(recordFolder() / (std::string("share_note_") + language.name + ".png")));
    }
}

// The result screen's row of buttons with its share button, then its note over the result.
TEST_F(ShareWindow, DISABLED_RecordTheResultScreensShare) {
    for (const Language& language : kLanguages) {
        open(language);
        game->SaveData()->CurrentSaveData.GameOverState = gameOverValue(GAME_OVER::MIN_MON);
        game->ui_controller.get()->GameOver();
        frames(40);
        EXPECT_TRUE(rt->saveWindowScreenshot(recordFolder() /
                                             (std::string("result_screen_") + language.name + ".png")));
        click("UI_InGameMenu/InGameMenu/GameOverPanel/Panel/Share");
        ASSERT_TRUE(until([&] { return toast() != nullptr; }, 600));
        frames(5);
        EXPECT_TRUE(rt->saveWindowScreenshot(recordFolder() /
                                             (std::string("result_share_note_") + language.name + ".png")));
    }
}

} // namespace
} // namespace tavik
