// Hand-run recorders of screens that need input a window test can give but a player's script
// cannot: they write PNGs for a look, and stay out of ctest.
//   tests_sdl --gtest_also_run_disabled_tests --gtest_filter='ScreenRecorder.*'
#include <gtest/gtest.h>

#include <SDL.h>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/PreferenceStore.h"
#include "platform/World.h"
#include "platform/sdl/SdlRuntime.h"
#include "record/SaveData.h"
#include "tests/sdl/SdlTestSupport.h"

namespace tavik {
namespace {

using test::haveDisplay;
using test::TempDir;

// The registration form in Korean with a name being composed through the input method: "한"
// typed, "글" still composing.
TEST(ScreenRecorder, DISABLED_RegistrationWithAHangulNameBeingComposed) {
    if (!haveDisplay()) GTEST_SKIP() << "no display";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempDir data{"recorder"};
    MemoryPreferenceStore prefs;
    SaveData d;
    d.Language = "Korea";
    d.languageDone = true;
    prefs.set("tavik", d.toJson());
    std::string error;
    SdlOptions options;
    options.assetRoot = TAVIK_BINARY_DIR "/assets";
    options.dataDir = data.path;
    options.prefs = &prefs;
    options.windowWidth = 1080;
    options.windowHeight = 1920;
    auto rt = SdlRuntime::open(options, error);
    ASSERT_TRUE(rt) << error;
    ASSERT_TRUE(bootGame(*rt));
    GameController* game = GameController::Instance();
    for (int i = 0; i < 3000 && game->stateManager_currentState != GameController::STATE_MAINMENU; ++i)
        rt->step(1.0 / 60.0);
    game->SaveData()->Load();      // as the menu does when it opens
    game->StateMainMenu_NewGame(); // the menu's New Game, without waiting for its scroll
    for (int i = 0; i < 600; ++i)
        rt->step(1.0 / 60.0);
    Node* field = rt->world().find("Root/Form/NameInput");
    ASSERT_NE(field, nullptr);
    field->getComponent<InputField>()->focus();
    rt->step(1.0 / 60.0);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "한");
    SDL_PushEvent(&e);
    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    std::snprintf(edit.edit.text, sizeof edit.edit.text, "%s", "글");
    edit.edit.length = 1;
    SDL_PushEvent(&edit);
    for (int i = 0; i < 10; ++i)
        rt->step(1.0 / 60.0, true);
    EXPECT_EQ(field->getComponent<InputField>()->text(), "한");
    EXPECT_EQ(field->getComponent<InputField>()->compositionText(), "글");
    const char* out = std::getenv("TAVIK_RECORD_PNG");
    EXPECT_TRUE(rt->saveWindowScreenshot(out ? out : "registration_composing.png"));
}

} // namespace
} // namespace tavik
