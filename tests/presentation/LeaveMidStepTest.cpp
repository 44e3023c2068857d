// Leaving play in the middle of a step, as a player does: the back key and the pause menu's Main
// Menu, or a kill (the data folder as the disk holds it, opened by a new session), at each moment
// of a semester's end (the exam card as it opens, after the next semester was prepared behind
// it, at the exam's verdict) and of a character's fade-in; then Continue from the main menu. The
// stored record must be the outcome the step had decided, and the continued run must show its
// event whole: the line, its answers and its character.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/InputField.h"
#include "platform/Label.h"
#include "platform/SqlitePreferenceStore.h"
#include "record/GAME_OVER.h"
#include "tests/presentation/RunEndFixture.h"
#include "tests/story/StoryTestScript.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using storytest::row;
using storytest::script;
using testing::RunEnd;
using testing::scriptedAssets;
using testing::writeScript;
using GC = GameController;

constexpr const char* MAIN = "UI_MainMenu/Canvas/Panels/";
constexpr const char* PAUSE_MAIN_MENU = "InGameMenu/PanelPause/Panel/Content/MainMenu";

enum class Way { PauseMenu, Kill };

std::string wayName(Way way) {
    return way == Way::PauseMenu ? "PauseMenu" : "Kill";
}

class LeaveMidStep : public RunEnd {
protected:
    ~LeaveMidStep() override {
        rt.reset(); // the game goes before the stores it saves to
        store.reset();
        reopened.reset();
    }

    // The developer start into `semester` on a store of its own in the data folder.
    void playOnDisk(const std::string& name, int semester, const std::string& first,
                    const std::string& next) {
        root_ = scriptedAssets(name);
        writeScript(root_, "English/COWOK_SEMESTER_" + std::to_string(semester), first);
        writeScript(root_,
                    "English/" + (semester < StoryEngine::LAST_SEMESTER
                                      ? "COWOK_SEMESTER_" + std::to_string(semester + 1)
                                      : std::string("COWOK_JOMBLO_ENDING")),
                    next);
        folder = fs::path(TAVIK_BINARY_DIR) / "presentation_data" / (testing::testFolderName() + "-store");
        fs::remove_all(folder);
        fs::create_directories(folder / "running");
        store = std::make_unique<SqlitePreferenceStore>(folder / "running" / "prefs.db");
        start(testing::InGameOptions{.assets = root_, .semester = semester, .prefs = store.get()});
        ASSERT_TRUE(untilPresented());
    }

    // Leaves play now: through the pause menu into the main menu of this session, or by a kill,
    // after which a new session opens the data folder as the disk held it.
    void leave(Way way) {
        if (way == Way::PauseMenu) {
            rt->back();
            rt->runFrames(1);
            ASSERT_TRUE(shown("InGameMenu/PanelPause"));
            tap(PAUSE_MAIN_MENU);
        } else {
            store->flush(); // the worst case for the player: every save made so far reached the disk
            fs::create_directories(folder / "after-kill");
            for (const char* file : {"prefs.db", "prefs.db-wal"})
                if (fs::exists(folder / "running" / file))
                    fs::copy_file(folder / "running" / file, folder / "after-kill" / file,
                                  fs::copy_options::overwrite_existing);
            rt.reset(); // the killed game is gone; what it would still have written is not on the copy
            reopened = std::make_unique<SqlitePreferenceStore>(folder / "after-kill" / "prefs.db");
            rt = std::make_unique<HeadlessRuntime>(HeadlessOptions{
                .assetRoot = root_, .dataDir = dataDir_, .seed = options_.seed + 1, .prefs = reopened.get()});
            ASSERT_TRUE(bootGame(*rt));
            game = GameController::Instance();
            ASSERT_NE(game, nullptr);
        }
        ASSERT_TRUE(atMainMenu());
        ASSERT_TRUE(rt->runUntil(
            [&] {
                return rt->world().find(std::string(MAIN) + "panelMainMenu") &&
                       rt->world().find(std::string(MAIN) + "panelMainMenu")->activeInHierarchy() &&
                       !game->loadingRoot()->activeInHierarchy();
            },
            900));
    }

    bool continueOffered() {
        Node* n = rt->world().find(std::string(MAIN) + "panelMainMenu/Continue");
        return n && n->getComponent<Button>()->interactable();
    }

    // Continue and Go on the main menu, into the saved run's event.
    void continueRun() {
        Node* button = rt->world().find(std::string(MAIN) + "panelMainMenu/Continue");
        ASSERT_NE(button, nullptr);
        testing::tapCentre(*rt, *button);
        rt->runSeconds(1.6);
        Node* go = rt->world().find(std::string(MAIN) + "panelStatus/Card/Go");
        ASSERT_NE(go, nullptr);
        testing::tapCentre(*rt, *go);
        ASSERT_TRUE(
            rt->runUntil([&] { return game->stateManager_currentState == GC::STATE_GAMEPLAY; }, 1200));
        ASSERT_TRUE(rt->runUntil([&] { return !game->loadingRoot()->activeInHierarchy(); }, 600));
        menu = game->ui_controller.get();
        box = game->dialogue();
        stage = game->stage();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(stage, nullptr);
        ASSERT_TRUE(untilPresented()) << "the continued run shows its event";
    }

    std::unique_ptr<SqlitePreferenceStore> store, reopened;
    fs::path folder;
};

// ---- the end of a semester ----

struct SemesterEndCase {
    const char* name;
    int semester;
    int academics; // the exam's gate is 75
    int frames;    // how long after the semester's last answer the player leaves
    Way way;
};

class LeaveAtSemesterEnd : public LeaveMidStep, public ::testing::WithParamInterface<SemesterEndCase> {};

TEST_P(LeaveAtSemesterEnd, TheExamsOutcomeIsStoredAndTheContinuedRunShowsIt) {
    const SemesterEndCase& c = GetParam();
    const bool passes = c.academics >= 75;
    playOnDisk(std::string("semester-end-") + c.name, c.semester, script({row({{"EventID", "60.000000"}})}),
               script({row({{"EventID", "1.000000"},
                            {"NextEventID", "2.000000"},
                            {"Question", "Next semester"},
                            {"Answer_1", "Yes"},
                            {"Answer_2", "No"}}),
                       row({{"EventID", "2.000000"}, {"Question", "Later"}})}));
    const int ends = record().countEndGame;
    endSemesterWith(c.academics);
    rt->runFrames(c.frames);
    ASSERT_TRUE(shown("InGameMenu/NextSemester")) << "the player leaves during the card";
    ASSERT_NO_FATAL_FAILURE(leave(c.way));
    rt->runSeconds(1.5); // longer than the preload the card had started
    EXPECT_FALSE(game->justPreload) << "a delayed call of the screen that was left did nothing";

    const SaveData& stored = record();
    EXPECT_EQ(stored.Semester, c.semester + 1);
    if (!passes) {
        EXPECT_EQ(stored.GameOverState, gameOverValue(GAME_OVER::LOW_AKA)) << "the failed exam is stored";
        EXPECT_EQ(stored.countEndGame, ends) << "a failed last gate is no finished game";
        EXPECT_FALSE(continueOffered()) << "a failed run cannot be continued past its exam";
        return;
    }
    EXPECT_EQ(stored.GameOverState, 0);
    EXPECT_EQ(stored.countEndGame, ends + (c.semester == StoryEngine::LAST_SEMESTER ? 1 : 0));
    ASSERT_TRUE(continueOffered());
    ASSERT_NO_FATAL_FAILURE(continueRun());
    EXPECT_EQ(record().Semester, c.semester + 1);
    EXPECT_EQ(game->gameplay_activeEvent().EventID.value_or(""), "1.000000");
    EXPECT_EQ(questionText(), "Next semester");
    EXPECT_TRUE(answersShown()) << "the box is alive: its answers are there";
    EXPECT_FALSE(shown("InGameMenu/NextSemester")) << "the card does not come back";
    tapAnswer(0);
    ASSERT_TRUE(untilPresented());
    EXPECT_EQ(questionText(), "Later");
}

// Moments: 1 frame (the card opens), 90 (1.5 s: the next semester was prepared behind it),
// 210 (3.5 s: the exam's verdict plays).
INSTANTIATE_TEST_SUITE_P(Moments, LeaveAtSemesterEnd,
                         ::testing::Values(SemesterEndCase{"PassOpens", 2, 80, 1, Way::PauseMenu},
                                           SemesterEndCase{"PassPrepared", 2, 80, 90, Way::PauseMenu},
                                           SemesterEndCase{"PassVerdict", 2, 80, 210, Way::PauseMenu},
                                           SemesterEndCase{"PassOpens", 2, 80, 1, Way::Kill},
                                           SemesterEndCase{"PassPrepared", 2, 80, 90, Way::Kill},
                                           SemesterEndCase{"PassVerdict", 2, 80, 210, Way::Kill},
                                           SemesterEndCase{"FailOpens", 3, 40, 1, Way::PauseMenu},
                                           SemesterEndCase{"FailPrepared", 3, 40, 90, Way::PauseMenu},
                                           SemesterEndCase{"FailVerdict", 3, 40, 210, Way::PauseMenu},
                                           SemesterEndCase{"FailOpens", 3, 40, 1, Way::Kill},
                                           SemesterEndCase{"FailPrepared", 3, 40, 90, Way::Kill},
                                           SemesterEndCase{"FailVerdict", 3, 40, 210, Way::Kill},
                                           SemesterEndCase{"LastGateFails", 6, 40, 1, Way::PauseMenu},
                                           SemesterEndCase{"LastGateFails", 6, 40, 90, Way::Kill},
                                           SemesterEndCase{"LastGatePasses", 6, 80, 90, Way::PauseMenu},
                                           SemesterEndCase{"LastGatePasses", 6, 80, 1, Way::Kill}),
                         [](const auto& info) {
                             return std::string(info.param.name) + "_" + wayName(info.param.way);
                         });

// ---- a character's fade-in ----

struct FadeCase {
    const char* name;
    int frames; // after the fade began
    Way way;
};

class LeaveDuringFade : public LeaveMidStep, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(LeaveDuringFade, TheCharacterShowsInTheContinuedRun) {
    const FadeCase& c = GetParam();
    playOnDisk(std::string("fade-") + c.name, 2,
               script({row({{"EventID", "1.000000"}, {"NextEventID", "2.000000"}, {"Question", "Alone"}}),
                       row({{"EventID", "2.000000"},
                            {"NextEventID", "3.000000"},
                            {"Question", "Mita comes"},
                            {"Character", "Mita"},
                            {"Face", "Normal"}}),
                       row({{"EventID", "3.000000"}, {"Question", "Mita stays"}, {"Character", "Mita"}})}),
               script({row({{"EventID", "1.000000"}})}));
    tapAnswer(0);
    ASSERT_TRUE(rt->runUntil([&] { return stage->fadesRunning() > 0; }, 120));
    rt->runFrames(c.frames);
    ASSERT_FALSE(game->flagTempToColor) << "the player leaves while the character fades in";
    ASSERT_NO_FATAL_FAILURE(leave(c.way));
    EXPECT_EQ(record().CurrentEventID, "2.000000");
    ASSERT_TRUE(continueOffered());
    ASSERT_NO_FATAL_FAILURE(continueRun());
    EXPECT_EQ(questionText(), "Mita comes");
    LayerRenderer& body = *stage->_chara[0].get();
    ASSERT_TRUE(body.mainPicture());
    EXPECT_EQ(body.mainPicture()->path, "IMG/CHARA/MITA");
    EXPECT_TRUE(body.node().activeInHierarchy()) << "the character is on the stage";
    EXPECT_EQ(body.materialColor().a, 1.0f) << "and fully faded in";
    EXPECT_TRUE(game->flagTempToColor);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, LeaveDuringFade,
    ::testing::Values(FadeCase{"Starts", 0, Way::PauseMenu}, FadeCase{"Halfway", 2, Way::PauseMenu},
                      FadeCase{"Starts", 0, Way::Kill}, FadeCase{"Halfway", 4, Way::Kill}),
    [](const auto& info) { return std::string(info.param.name) + "_" + wayName(info.param.way); });

// ---- a new visit of play starts from a clean slate ----

TEST_F(LeaveMidStep, ARunRetriedAfterAGameOverShowsTheCharacterTheLastOneEndedWith) {
    root_ = scriptedAssets("retry-stage");
    writeScript(root_, "English/COWOK_SEMESTER_2",
                script({row({{"EventID", "1.000000"},
                             {"NextEventID", "2.000000"},
                             {"Character", "Mita"},
                             {"Face", "Normal"},
                             {"MON_1", -60}}),
                        row({{"EventID", "2.000000"}})}));
    writeScript(root_, "English/COWOK_SEMESTER_1",
                script({row({{"EventID", "1.000000"},
                             {"NextEventID", "2.000000"},
                             {"Question", "Mita again"},
                             {"Character", "Mita"},
                             {"Face", "Normal"}}),
                        row({{"EventID", "2.000000"}})}));
    start(testing::InGameOptions{.assets = root_, .semester = 2});
    ASSERT_TRUE(untilPresented());
    ASSERT_EQ(stage->_chara[0]->materialColor().a, 1.0f);
    tapAnswer(0);
    ASSERT_TRUE(rt->runUntil([&] { return shown(testing::RESULT); }, 120));
    tap(std::string(testing::CARD) + "Retry");
    ASSERT_TRUE(rt->runUntil([&] { return game->stateManager_currentState == GC::STATE_REGISTER; }, 600));
    ASSERT_TRUE(rt->runUntil([&] { return !game->loadingRoot()->activeInHierarchy(); }, 600));
    Node* nameField = rt->world().find("Root/Form/NameInput");
    ASSERT_NE(nameField, nullptr);
    testing::tapCentre(*rt, *nameField);
    nameField->getComponent<InputField>()->insert("Sari");
    for (const char* control : {"Root/Form/Male", "Root/Form/Submit"})
        testing::tapCentre(*rt, *rt->world().find(control));
    ASSERT_TRUE(rt->runUntil([&] { return game->stateManager_currentState == GC::STATE_GAMEPLAY; }, 1200));
    ASSERT_TRUE(rt->runUntil([&] { return !game->loadingRoot()->activeInHierarchy(); }, 600));
    menu = game->ui_controller.get();
    box = game->dialogue();
    stage = game->stage();
    ASSERT_NO_FATAL_FAILURE(pastTutorial());
    EXPECT_EQ(questionText(), "Mita again");
    LayerRenderer& body = *stage->_chara[0].get();
    ASSERT_TRUE(body.mainPicture()) << "the new stage is given the character's pictures";
    EXPECT_EQ(body.mainPicture()->path, "IMG/CHARA/MITA");
    EXPECT_TRUE(body.node().activeInHierarchy());
    EXPECT_EQ(body.materialColor().a, 1.0f);
}
} // namespace
} // namespace tavik
