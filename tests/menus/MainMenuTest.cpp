// The main menu played through taps and the back key: the first start's language choice, the
// scroll and its skip, the button column by language, continue through the status page, the
// new-game warning, and the panels that come later.
#include <gtest/gtest.h>

#include <map>

#include "audio/SoundManager.h"
#include "devtools/DeveloperMode.h"
#include "menus/MainMenuController.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "presentation/StatusBar.h"
#include "tests/menus/MenuFixture.h"

namespace tavik {
namespace {

using testing::Menus;
using GC = GameController;

// Plays the main menu on stored records and checks what it shows and which game state it leads to.
// A test usually calls storeRecord and then boot, since a session starts on what is in the store;
// without a record the menu stops at the language choice. The button column appears only when the
// background scroll has ended or been skipped, so the tests wait for panelMainMenu before they tap
// a button. Panels that fade are opened with tapAndFade, and changes of game state are awaited
// with untilState.
std::string text(Node* n) {
    Label* l = n ? n->getComponent<Label>() : nullptr;
    return l ? l->text() : "(no label)";
}

// The height of the background picture, which moves from SCROLL_START to SCROLL_END. The node has
// to exist, so this is for use while the main menu is up.
float scrollY(HeadlessRuntime& rt) {
    return rt.world().find("UI_MainMenu/Stage/bgScroll")->rect().position.y;
}

TEST_F(Menus, AFirstStartAsksForTheLanguageThenScrollsToTheColumn) {
    // No record is stored beforehand, and that is what makes this a first start.
    boot();
    ASSERT_TRUE(shown(std::string(MENU) + "panelLanguage"));
    rt->runSeconds(3);
    EXPECT_FLOAT_EQ(scrollY(*rt), MainMenuController::SCROLL_START) << "nothing scrolls before the choice";
    EXPECT_FALSE(SoundManager::IsBackgroundMusicPlaying());
    EXPECT_FALSE(shown(std::string(MENU) + "panelMainMenu"));

    tap(std::string(MENU) + "panelLanguage/Panel/Korea");
    EXPECT_FALSE(shown(std::string(MENU) + "panelLanguage"));
    EXPECT_EQ(record().Language, "Korea");
    EXPECT_TRUE(record().languageDone);
    // The choice is kept twice: in the run's record and under its own key "lang", apart from the
    // record stored under "tavik".
    EXPECT_EQ(prefs.get("lang").value_or(""), "Korea");
    EXPECT_TRUE(SoundManager::IsBackgroundMusicPlaying());
    // The first menu of a start plays its whole scroll: a tap changes nothing.
    rt->runSeconds(2);
    tap("UI_MainMenu/Canvas/Veil");
    EXPECT_FALSE(shown(std::string(MENU) + "panelMainMenu"));
    // The limit of 540 frames leaves room for the whole scroll, as the tap on the veil has not
    // shortened it.
    ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 60 * 9));
    EXPECT_FLOAT_EQ(scrollY(*rt), MainMenuController::SCROLL_END);
    EXPECT_EQ(text(at(std::string(MENU) + "panelMainMenu/Continue/Text")), "계속하기");
    EXPECT_EQ(text(at(std::string(MENU) + "panelMainMenu/Exit/Text")), "나가기");
    // By the time the column is up the first showing is over, and the flag says so.
    EXPECT_FALSE(game->justOpen);
}

TEST_F(Menus, ALaterMenuSkipsItsScrollOnATap) {
    // The record is left without a run in progress, so New Game leads straight to registration and
    // no warning panel comes between.
    storeRecord([](SaveData&) {});
    boot();
    EXPECT_FALSE(shown(std::string(MENU) + "panelLanguage"));
    ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 700));
    EXPECT_EQ(text(at(std::string(MENU) + "panelMainMenu/NewGame/Text")), "New Game");
    // Back from registration to the menu: this time one tap ends the scroll.
    tap(std::string(MENU) + "panelMainMenu/NewGame");
    ASSERT_TRUE(untilState(GC::STATE_REGISTER));
    rt->runSeconds(1);
    rt->back();
    ASSERT_TRUE(untilState(GC::STATE_MAINMENU));
    // boot waits for the loading screen only once. This is a second change of state, so the wait
    // is repeated here, or the tap could come while the screen still covers the menu.
    ASSERT_TRUE(rt->runUntil([&] { return !game->loadingRoot()->activeInHierarchy(); }, 600));
    rt->runFrames(5);
    // The column must still be away at this point, otherwise the tap below would prove nothing
    // about skipping.
    EXPECT_FALSE(shown(std::string(MENU) + "panelMainMenu"));
    tap("UI_MainMenu/Canvas/Veil");
    EXPECT_TRUE(shown(std::string(MENU) + "panelMainMenu"));
    EXPECT_FLOAT_EQ(scrollY(*rt), MainMenuController::SCROLL_END);
}

// resumable is the expected answer: the run needs a real name and a gameOver of 0.
struct ResumeCase {
    const char* name;
    int gameOver;
    bool resumable;
};

class MenusResume : public Menus, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(MenusResume, ContinueAndTheWarningOnlyForARunInProgress) {
    const ResumeCase& c = GetParam();
    storeRecord([&](SaveData& d) {
        d.Name = c.name;
        d.Gender = "COWOK";
        d.Semester = 2;
        d.Day = 14;
        d.GameOverState = c.gameOver;
    });
    boot();
    ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 700));
    // Continue and Profile follow the same rule, and so does the warning below: all three depend
    // on there being a run in progress.
    EXPECT_EQ(interactable(std::string(MENU) + "panelMainMenu/Continue"), c.resumable);
    EXPECT_EQ(interactable(std::string(MENU) + "panelMainMenu/Profile"), c.resumable);
    tap(std::string(MENU) + "panelMainMenu/NewGame");
    // With nothing to lose there is no warning panel, so the checks of its two buttons do not
    // apply.
    if (!c.resumable) {
        EXPECT_TRUE(untilState(GC::STATE_REGISTER)) << "no run to lose: straight to registration";
        return;
    }
    ASSERT_TRUE(shown(std::string(MENU) + "panelWarningNew"));
    EXPECT_EQ(text(at(std::string(MENU) + "panelWarningNew/Panel/Title")), "WARNING!!");
    tap(std::string(MENU) + "panelWarningNew/Panel/Cancel");
    EXPECT_FALSE(shown(std::string(MENU) + "panelWarningNew"));
    EXPECT_EQ(record().Name, c.name);
    // Half a second or so is given for a change of state that Cancel might wrongly have started;
    // checking at once could miss it.
    rt->runFrames(30);
    EXPECT_EQ(game->stateManager_currentState, GC::STATE_MAINMENU);
    tap(std::string(MENU) + "panelMainMenu/NewGame");
    tap(std::string(MENU) + "panelWarningNew/Panel/Ok");
    EXPECT_TRUE(untilState(GC::STATE_REGISTER));
    // Ok gives up the old run, so its name must be gone from the record by the time registration
    // is open.
    EXPECT_NE(record().Name, c.name);
}

// "Jomblo Hakiki" counts as no run, just like an empty name, even with a gameOver of 0. The last
// two rows have a proper name but a run that is over.
INSTANTIATE_TEST_SUITE_P(Runs, MenusResume,
                         ::testing::Values(ResumeCase{"Budi", 0, true}, ResumeCase{"Jomblo Hakiki", 0, false},
                                           ResumeCase{"", 0, false}, ResumeCase{"Budi", 3, false},
                                           ResumeCase{"Budi", 10, false}));

TEST_F(Menus, TheStatusPageShowsTheSavedRunAndGoesOnIntoIt) {
    storeRecord([](SaveData& d) {
        d.Name = "Sari";
        d.Gender = "CEWEK";
        // Semester 7 is past the numbered semesters on this page: the day line reads "Ending" and
        // day 3 is not shown.
        d.Semester = 7;
        d.Day = 3;
        d.Stats = {100, 0, 75, 50, 100}; // the ends of their bands
        d.CurrentEventID = "1.000000";
    });
    boot();
    ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 700));
    tapAndFade(std::string(MENU) + "panelMainMenu/Continue");
    const std::string page = std::string(MENU) + "panelStatus/Card/";
    ASSERT_TRUE(shown(std::string(MENU) + "panelStatus"));
    EXPECT_FALSE(shown(std::string(MENU) + "panelMainMenu"));
    EXPECT_EQ(text(at(page + "Name")), "Sari");
    EXPECT_EQ(text(at(page + "Day")), "Ending");
    EXPECT_EQ(text(at(page + "Go/Text")), "Go!");
    // The photo follows the record's gender: CEWEK takes the second picture of GenderImage.
    EXPECT_EQ(at(page + "Photo")->getComponent<Image>()->sprite(), game->GenderImage()[1]);
    // A bar is filled to the stored value divided by 100, in the order of Stats: Kes is 100 and
    // gives 1.0, Mod is 0 and gives 0.0, Aka is 75 and gives 0.75.
    auto fill = [&](const char* stat) {
        return at(page + "Bars/Bar_" + stat + "/Fill")->getComponent<Image>()->fillAmount();
    };
    EXPECT_FLOAT_EQ(fill("Kes"), 1.0f);
    EXPECT_FLOAT_EQ(fill("Mod"), 0.0f);
    EXPECT_FLOAT_EQ(fill("Aka"), 0.75f);
    EXPECT_EQ(text(at(page + "Bars/Bar_Kes/Value")), "100/100") << "the number says what is stored";
    // The back key closes the page; Continue and Go start play from the saved event.
    rt->back();
    // Lets the page fade out before the column is checked and Continue is tapped again.
    rt->runSeconds(1.6);
    EXPECT_TRUE(shown(std::string(MENU) + "panelMainMenu"));
    EXPECT_FALSE(shown(std::string(MENU) + "panelStatus"));
    tapAndFade(std::string(MENU) + "panelMainMenu/Continue");
    tap(page + "Go");
    ASSERT_TRUE(untilState(GC::STATE_GAMEPLAY));
    EXPECT_EQ(record().Name, "Sari");
    // Play must start at the stored event and not at the beginning of the semester.
    EXPECT_EQ(record().CurrentEventID, "1.000000");
}

// The status page's day line in each language: Korean puts the counters after the numbers.
TEST_F(Menus, TheStatusPagesDayLineReadsInEachLanguagesOrder) {
    for (const auto& [language, line] :
         std::map<std::string, std::string>{{"English", "Semester 2/Day 14"},
                                            {"Indonesia", "Semester 2/Hari 14"},
                                            {"Korea", "2학기/14일"}}) {
        // Names the language in a failure message, since all three passes run through the same
        // lines.
        SCOPED_TRACE(language);
        storeRecord([&](SaveData& d) {
            d.Language = language;
            d.Name = "Sari";
            d.Semester = 2;
            d.Day = 14;
        });
        boot();
        ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 700));
        tapAndFade(std::string(MENU) + "panelMainMenu/Continue");
        EXPECT_EQ(text(at(std::string(MENU) + "panelStatus/Card/Day")), line);
    }
}

// The diagnostics label (the sign-in state, the extras' unlock codes) is a developer's: a player
// never sees it.
TEST_F(Menus, TheDiagnosticsLabelShowsInDeveloperModeOnly) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        // Set before boot so that the menu is built in this mode. The setting does not belong to
        // the session and outlives it, which is why it is switched off again after the loop.
        DeveloperMode::enable(developer);
        storeRecord([](SaveData& d) { d.mitaEvent = "0001"; });
        boot();
        ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 700));
        Node* debug = rt->world().findByName("debugText", true);
        // The label exists in both passes; for a player it is there but hidden, so a missing node
        // is a failure and not a pass.
        ASSERT_NE(debug, nullptr);
        EXPECT_EQ(debug->activeInHierarchy(), developer);
        tapAndFade(std::string(MENU) + "panelMainMenu/Extra");
        EXPECT_EQ(debug->activeInHierarchy(), developer) << "the unlock codes after Extra";
    }
    DeveloperMode::enable(false);
}

TEST_F(Menus, TheBackKeyOnTheColumnOpensTheExitPanelAndNotOverAnotherPanel) {
    storeRecord([](SaveData&) {});
    boot();
    ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 700));
    // Settings stands for any panel over the column: one press of the back key closes it and must
    // not also reach the column behind it.
    tap(std::string(MENU) + "panelMainMenu/Settings");
    ASSERT_TRUE(shown(std::string(MENU) + "panelSetting"));
    rt->back();
    rt->runFrames(2);
    EXPECT_FALSE(shown(std::string(MENU) + "panelClose")) << "the open panel takes the key";
    EXPECT_TRUE(shown(std::string(MENU) + "panelMainMenu"));
    rt->back();
    rt->runFrames(2);
    EXPECT_TRUE(shown(std::string(MENU) + "panelClose"));
    // The exit panel takes the column's place instead of lying over it, and Cancel brings the
    // column back.
    EXPECT_FALSE(shown(std::string(MENU) + "panelMainMenu"));
    tap(std::string(MENU) + "panelClose/Panel/Cancel");
    EXPECT_TRUE(shown(std::string(MENU) + "panelMainMenu"));
}

} // namespace
} // namespace tavik
