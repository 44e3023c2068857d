// The top-level state machine: the first tick, the switch order, the logo and loading steps
// and the journeys between the screens, on the small scenes of tests/game/data.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "core/LoadingController.h"
#include "platform/Button.h"
#include "platform/SceneManager.h"
#include "presentation/ContentErrorPanel.h"
#include "tests/game/GameFlowFixture.h"

namespace tavik {
namespace {

using testing::anyEnterOrExit;
using testing::GameFlow;
using testing::lineCount;
using testing::lineIndex;
using GC = GameController;

// The switch from start to logo is a special case: later switches log an enter and an exit line,
// this one must not. After it the requested and the current state are equal, so no further switch
// is pending.
TEST_F(GameFlow, TheFirstTickGoesToTheLogoWithoutEnterOrExit) {
    rt.runFrames(1);
    EXPECT_EQ(game->stateManager_currentState, GC::STATE_LOGO);
    EXPECT_EQ(game->stateManager_nextState, GC::STATE_LOGO);
    EXPECT_FALSE(anyEnterOrExit(capture));
    // lineIndex gives the position of the first matching line in the capture, or -1 when there is
    // none, so 0 or more means the line was logged.
    EXPECT_GE(lineIndex(capture, "game state: start -> logo (frame 1)"), 0);
    // The logo's first update ran in the same tick: "UI_Logo" is on its way.
    EXPECT_EQ(game->stateLogo_state, GC::STATE_LOGO_STATE_LOAD);
    // The operation handle can be empty, so it is asserted before its scene and progress are read
    // through it.
    ASSERT_TRUE(game->stateLogo_asyncOp);
    EXPECT_EQ(game->stateLogo_asyncOp->scene(), "UI_Logo");
    EXPECT_FALSE(game->stateLogo_asyncOp->done());
}

TEST_F(GameFlow, TheLogoHandsOverToTheLoadingScreenWhichOpensTheMainMenu) {
    ASSERT_TRUE(runUntil([&] { return game->stateLogo_state == GC::STATE_LOGO_STATE_WAIT; }, 5));
    // logoRoot() is filled in by the time the logo step reaches WAIT, once "UI_Logo" has loaded.
    // When the logo is skipped during its load it stays null.
    ASSERT_NE(game->logoRoot(), nullptr);
    EXPECT_TRUE(game->logoRoot()->activeSelf());
    ASSERT_TRUE(runUntilState(GC::STATE_MAINMENU));
    // The order is read from positions in the log: the switch to loading comes first, then the
    // unload of the logo's scene, then the reading of the picture lists, and last the switch to
    // the main menu.
    int toLoading = lineIndex(capture, "game state: logo -> loading");
    int lists = lineIndex(capture, "reading the picture lists");
    int toMenu = lineIndex(capture, "game state: loading -> main menu");
    EXPECT_LT(lineIndex(capture, "game state: start -> logo"), toLoading);
    EXPECT_LT(toLoading, lineIndex(capture, "scene unloaded: UI_Logo"));
    EXPECT_LT(lineIndex(capture, "scene unloaded: UI_Logo"), lists);
    EXPECT_LT(lists, toMenu);
    EXPECT_FALSE(rt.scenes().isLoaded("UI_Logo"));
    EXPECT_TRUE(game->mainMenuRoot()->activeSelf());
    EXPECT_NE(game->stateMainMenu_animator.get(), nullptr);
    // Two backgrounds and one character are what the lists in the test data hold; a change to that
    // data has to be followed here.
    EXPECT_EQ(game->pictureLists.dictionary_Background.size(), 2u);
    EXPECT_EQ(game->pictureLists.dictionary_Character.size(), 1u);
    // The loading scene stays loaded; its hide animation takes it off the screen.
    rt.runFrames(30);
    EXPECT_TRUE(rt.scenes().isLoaded("UI_Loading"));
    EXPECT_FALSE(game->loadingRoot()->activeSelf());
    EXPECT_EQ(game->stateLoading_currentState, GC::LOADING_STATE_END);
}

TEST_F(GameFlow, RequestingTheCurrentStateAgainDoesNothing) {
    toMainMenu();
    // Emptying the capture drops the lines logged on the way to the main menu, so a "game state:"
    // line found below could come only from the repeated request.
    capture.clear();
    game->StateManager_SetNextState(GC::STATE_MAINMENU);
    rt.runFrames(5);
    EXPECT_FALSE(anyEnterOrExit(capture));
    EXPECT_EQ(lineIndex(capture, "game state:"), -1);
    EXPECT_TRUE(game->mainMenuRoot()->activeSelf());
    EXPECT_TRUE(rt.scenes().isLoaded("UI_MainMenu"));
}

// Records, as the main-menu root goes off, whether the loading screen is already showing.
class LeaveProbe : public Component {
public:
    // Tells a probe that was never called from one that was called while the loading screen was
    // still hidden; loadingShowing is false in both cases.
    bool left = false;
    bool loadingShowing = false;

protected:
    // Called while the root is being switched off, so it sees the loading screen as it is at that
    // moment and not at the end of the frame. A missing controller, loading root or animator
    // counts as not showing.
    void deactivated() override {
        left = true;
        GameController* game = GameController::Instance();
        Node* loading = game ? game->loadingRoot() : nullptr;
        Animator* animator = loading ? loading->getComponent<Animator>() : nullptr;
        // activeInHierarchy also needs the parents to be on, and the animator must already be in
        // its show state: a root that is merely switched on is not enough.
        loadingShowing = loading && loading->activeInHierarchy() && animator &&
                         animator->currentState() == "UI_Loading_Show";
    }
};

TEST_F(GameFlow, TheNextStateIsEnteredBeforeTheCurrentOneIsLeft) {
    toMainMenu();
    // The probe sits on the main menu's root and goes with that scene. Its fields are therefore
    // read after one frame, while the unload is still under way.
    auto& probe = game->mainMenuRoot()->addComponent<LeaveProbe>();
    capture.clear();
    game->StateMainMenu_NewGame();
    rt.runFrames(1);
    EXPECT_TRUE(probe.left);
    EXPECT_TRUE(probe.loadingShowing) << "the loading screen shows before the main menu goes off";
    int enter = lineIndex(capture, "enter loading");
    int exit = lineIndex(capture, "exit main menu");
    // A missing enter line would give -1, which is below any position of the exit line and would
    // pass the comparison, so its presence is asserted first.
    ASSERT_GE(enter, 0);
    EXPECT_LT(enter, exit);
    // The unload started by the Exit gates the first loading step: it is done one frame later.
    ASSERT_TRUE(game->stateLoading_asyncOp);
    EXPECT_TRUE(game->stateLoading_asyncOp->isUnload());
    EXPECT_EQ(game->stateLoading_asyncOp->scene(), "UI_MainMenu");
    EXPECT_EQ(game->stateLoading_currentState, GC::LOADING_STATE_LOAD_PENDAFTARAN);
    // The same handle carries unloads and loads. In this frame the step still stands at LOAD, held
    // by the unload; in the next it starts the registration scene's load and moves on to WAIT.
    rt.runFrames(1);
    EXPECT_EQ(game->stateLoading_currentState, GC::LOADING_STATE_LOAD_PENDAFTARAN);
    rt.runFrames(1);
    EXPECT_EQ(game->stateLoading_currentState, GC::LOADING_STATE_WAIT_PENDAFTARAN);
    ASSERT_TRUE(runUntilState(GC::STATE_REGISTER, 10));
    EXPECT_TRUE(game->registerRoot()->activeSelf());
    EXPECT_EQ(game->registerRoot()->name(), "Root");
}

TEST_F(GameFlow, SwitchSceneWhileTheLogoStillLoadsSkipsTheLogo) {
    rt.runFrames(1);
    ASSERT_EQ(game->stateLogo_state, GC::STATE_LOGO_STATE_LOAD);
    // The request comes while "UI_Logo" is still loading. One frame later the handle already
    // follows "UI_Loading", yet the logo's scene has finished loading too: its root stays off, and
    // it is unloaded on the way to the main menu.
    game->StateLogo_SwitchScene();
    rt.runFrames(1);
    EXPECT_EQ(game->stateLogo_state, GC::STATE_LOGO_STATE_SWITCH_WAIT);
    EXPECT_EQ(game->stateLogo_asyncOp->scene(), "UI_Loading");
    ASSERT_TRUE(rt.scenes().isLoaded("UI_Logo"));
    EXPECT_FALSE(rt.scenes().firstRoot("UI_Logo")->activeSelf()) << "the logo root is never switched on";
    EXPECT_EQ(game->logoRoot(), nullptr);
    ASSERT_TRUE(runUntilState(GC::STATE_MAINMENU));
    EXPECT_FALSE(rt.scenes().isLoaded("UI_Logo"));
}

// The parameter is the loading step to start from.
class LoadingIdles : public GameFlow, public ::testing::WithParamInterface<int> {};

TEST_P(LoadingIdles, OnStepsThatAreNotInTheTable) {
    toMainMenu();
    // The step is set before the state is requested, and entering the loading state keeps it. With
    // a step it does not know, the loading state starts no scene and requests no other state, so
    // it stays there for good.
    game->StateLoading_SetState(GetParam());
    game->StateManager_SetNextState(GC::STATE_LOADING);
    rt.runFrames(2);
    ASSERT_EQ(game->stateManager_currentState, GC::STATE_LOADING);
    capture.clear();
    rt.runFrames(30);
    EXPECT_EQ(game->stateLoading_currentState, GetParam());
    EXPECT_EQ(game->stateManager_nextState, GC::STATE_LOADING);
    EXPECT_EQ(lineIndex(capture, "scene load:"), -1);
    EXPECT_TRUE(game->loadingRoot()->activeSelf()) << "the loading screen stays up";
}
INSTANTIATE_TEST_SUITE_P(Steps, LoadingIdles, ::testing::Values(0, 1, 7, -10, -1000));

TEST_F(GameFlow, ThePictureListsAreReadOncePerProcess) {
    toMainMenu();
    // The one read happened on the way to the first main menu; the counter must still be 1 after
    // two more returns there.
    ASSERT_EQ(game->pictureListReads, 1);
    capture.clear();
    // main menu -> registration -> back; main menu -> continue -> gameplay -> main menu
    game->StateMainMenu_NewGame();
    ASSERT_TRUE(runUntilState(GC::STATE_REGISTER));
    // The same call leads back from the registration screen as from gameplay.
    game->StateGameplay_LoadMainMenu();
    ASSERT_TRUE(runUntilState(GC::STATE_MAINMENU));
    game->StateMainMenu_LoadGame();
    ASSERT_TRUE(runUntilState(GC::STATE_GAMEPLAY));
    game->StateGameplay_LoadMainMenu();
    ASSERT_TRUE(runUntilState(GC::STATE_MAINMENU));
    EXPECT_EQ(game->pictureListReads, 1);
    EXPECT_EQ(lineCount(capture, "reading the picture lists"), 0);
    // Two, because the capture was cleared after the first arrival: one return from registration
    // and one from gameplay.
    EXPECT_EQ(lineCount(capture, "game state: loading -> main menu"), 2);
    EXPECT_EQ(game->pictureLists.dictionary_Background.size(), 2u);
    EXPECT_FALSE(rt.scenes().isLoaded("UI_InGameMenu"));
    EXPECT_FALSE(rt.scenes().isLoaded("UI_Register"));
}

TEST_F(GameFlow, TheRandomLoadingAnimationIsChosenUniformly) {
    toMainMenu();
    LoadingController* controller = game->stateLoading_controller.get();
    ASSERT_NE(controller, nullptr);
    auto nodes = controller->loadingAnimations();
    ASSERT_EQ(nodes.size(), 3u);
    std::array<int, 3> counts{};
    // A multiple of three, so that the expected share, 1000 draws for each animation, is a whole
    // number.
    constexpr int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        game->StateLoading_SetLoadingAnim();
        int active = 0;
        for (std::size_t k = 0; k < nodes.size(); ++k)
            if (nodes[k]->activeSelf()) {
                ++counts[k];
                ++active;
            }
        ASSERT_EQ(active, 1) << "exactly one animation shows";
    }
    // With 1000 expected, counts from 895 to 1105 pass. The deviation is the square root of 3000 *
    // 1/3 * 2/3, about 25.8.
    for (int c : counts) // a third each, within four standard deviations (about 26)
        EXPECT_NEAR(c, draws / 3, 105);

    // With an empty list there is nothing to draw from, so the call has to leave the nodes alone.
    // They were fetched earlier and can still be checked after the controller's list is emptied.
    controller->loading_animation.clear();
    std::array<bool, 3> before{};
    for (std::size_t k = 0; k < nodes.size(); ++k)
        before[k] = nodes[k]->activeSelf();
    game->StateLoading_SetLoadingAnim();
    for (std::size_t k = 0; k < nodes.size(); ++k)
        EXPECT_EQ(nodes[k]->activeSelf(), before[k]) << "with no animations nothing changes";
}

TEST(GameFlowFailure, AScreenThatCannotLoadSaysWhyAndLeadsBackToTheMainMenu) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "tavik-flow-missing-scene";
    // A folder left by an interrupted run has to go first: fs::copy without an overwrite option
    // fails on files that already exist.
    fs::remove_all(root);
    fs::copy(TAVIK_TEST_DATA, root, fs::copy_options::recursive);
    fs::remove(root / "Scenes" / "UI_Register.json");
    log::setStderr(false);
    {
        // The capture and the runtime live in an inner scope, so both are gone before the log
        // prints to stderr again and the asset folder is deleted.
        log::Capture capture(log::Level::Warning);
        HeadlessRuntime rt({.assetRoot = root});
        ASSERT_TRUE(bootGame(rt));
        GameController* game = GameController::Instance();
        ASSERT_TRUE(rt.runUntil([&] { return game->stateManager_currentState == GC::STATE_MAINMENU; }, 600));
        game->StateMainMenu_NewGame();
        rt.runFrames(60);
        // The failed load leaves the game in the loading state with no registration root; from
        // there the panel's button is the way on.
        EXPECT_EQ(game->stateManager_currentState, GC::STATE_LOADING);
        EXPECT_EQ(game->registerRoot(), nullptr);
        EXPECT_TRUE(capture.contains("the game cannot go on without UI_Register"));
        ContentErrorPanel* panel = ContentErrorPanel::find(rt.world());
        ASSERT_NE(panel, nullptr) << "the player is told, not left in front of the loading screen";
        EXPECT_NE(panel->message().find("no file Scenes/UI_Register.json"), std::string::npos)
            << panel->message();
        // Its button, tapped where it is drawn, leads back to the main menu.
        Button* button = panel->node().getComponentInChildren<Button>();
        ASSERT_NE(button, nullptr);
        RectF r = button->node().canvasRect();
        rt.press({r.x + r.width / 2, r.y + r.height / 2});
        EXPECT_TRUE(rt.runUntil([&] { return game->stateManager_currentState == GC::STATE_MAINMENU; }, 600));
        EXPECT_EQ(ContentErrorPanel::find(rt.world()), nullptr);
    }
    log::setStderr(true);
    fs::remove_all(root);
}

TEST(GameFlowFailure, AMainMenuThatCannotLoadSaysSoAndQuitsOnItsButton) {
    namespace fs = std::filesystem;
    // Each broken scene is paired with a word its error must contain: a component without a type,
    // a component of an unknown type, and a node without a name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"nodes": [{"name": "UI_MainMenu", "components": [{"sortOrder": 1}]}]})", "type"},
        {R"({"nodes": [{"name": "UI_MainMenu", "components": [{"type": "NoSuchType"}]}]})", "NoSuchType"},
        {R"({"nodes": [{"active": false, "components": [{"type": "Canvas"}]}]})", "name"},
    };
    fs::path root = fs::temp_directory_path() / "tavik-flow-broken-main-menu";
    log::setStderr(false);
    for (const auto& [scene, reason] : cases) {
        // Each round starts from a fresh copy with one scene overwritten. The previous round's
        // runtime has already been destroyed when its folder is removed.
        fs::remove_all(root);
        fs::copy(TAVIK_TEST_DATA, root, fs::copy_options::recursive);
        // The temporary stream closes at the end of this statement, so the broken scene is fully
        // written before the game boots.
        std::ofstream(root / "Scenes" / "UI_MainMenu.json", std::ios::trunc) << scene;
        HeadlessRuntime rt({.assetRoot = root});
        ASSERT_TRUE(bootGame(rt));
        GameController* game = GameController::Instance();
        ASSERT_TRUE(rt.runUntil([&] { return ContentErrorPanel::find(rt.world()) != nullptr; }, 600))
            << scene;
        EXPECT_NE(game->fatalError().find("UI_MainMenu"), std::string::npos) << game->fatalError();
        EXPECT_NE(game->fatalError().find(reason), std::string::npos) << game->fatalError();
        EXPECT_EQ(ContentErrorPanel::find(rt.world())->message(), game->fatalError());
        // The error alone must not end the game: quitting is requested only after the button is
        // pressed, as there is no main menu to return to.
        EXPECT_FALSE(rt.device().quitRequested());
        Node* button = rt.world().find("ContentErrorPanel/Box/Button");
        ASSERT_NE(button, nullptr);
        RectF r = button->canvasRect();
        rt.press({r.x + r.width / 2, r.y + r.height / 2});
        rt.runFrames(2);
        EXPECT_TRUE(rt.device().quitRequested()) << scene;
    }
    log::setStderr(true);
    fs::remove_all(root);
}

TEST(GameFlowFailure, ALogoThatCannotLoadGoesStraightToTheLoadingScreen) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "tavik-flow-missing-logo";
    fs::remove_all(root);
    fs::copy(TAVIK_TEST_DATA, root, fs::copy_options::recursive);
    fs::remove(root / "Scenes" / "UI_Logo.json");
    log::setStderr(false);
    {
        HeadlessRuntime rt({.assetRoot = root});
        ASSERT_TRUE(bootGame(rt));
        GameController* game = GameController::Instance();
        // The limit is 20 frames where the other failure tests allow 600, so a missing logo may
        // not cost a long wait before the main menu.
        EXPECT_TRUE(rt.runUntil([&] { return game->stateManager_currentState == GC::STATE_MAINMENU; }, 20))
            << "nothing would ever end a logo that is not there";
    }
    log::setStderr(true);
    fs::remove_all(root);
}

} // namespace
} // namespace tavik
