// The answer loop's rules on small scripts of our own, played through taps: the day-52 alert,
// the unapplied last-day answer, CG and narration events, taps while a line types, the
// presentation delays, the semester prepared behind its card, and the stage's layers.
#include <gtest/gtest.h>

#include "platform/Label.h"
#include "platform/Texture.h"
#include "record/GAME_OVER.h"
#include "tests/presentation/InGameFixture.h"
#include "tests/story/StoryTestScript.h"

namespace tavik {
namespace {

using storytest::row;
using storytest::script;
using testing::InGame;
using testing::InGameOptions;
using testing::scriptedAssets;
using testing::writeScript;
using GC = GameController;

constexpr const char* DIALOG = "InGameMenu/InGamePanel/DialogBox/";

// Semester 2 of an English male player: no tutorial before its first event.
class InGameRules : public InGame {
protected:
    void play(const std::string& name, const std::string& semester2, const std::string& semester3 = "") {
        root_ = scriptedAssets(name);
        writeScript(root_, "English/COWOK_SEMESTER_2", semester2);
        if (!semester3.empty()) writeScript(root_, "English/COWOK_SEMESTER_3", semester3);
        start(InGameOptions{.assets = root_, .semester = 2});
        ASSERT_TRUE(untilPresented());
    }
    std::string shownId() { return game->gameplay_activeEvent().EventID.value_or(""); }
    LayerRenderer& chara(int i) { return *stage->_chara[static_cast<std::size_t>(i)].get(); }
    LayerRenderer& back(int i) { return *stage->_back[static_cast<std::size_t>(i)].get(); }
    std::string pictureOf(const LayerRenderer& layer) {
        return layer.mainPicture() ? layer.mainPicture()->path : std::string();
    }
    std::filesystem::path root_;
};

TEST_F(InGame, ANewRunWaitsForTheTutorialAndAContinuedOneDoesNot) {
    start();
    ASSERT_TRUE(rt->runUntil([&] { return shown("InGameMenu/PanelTutorial"); }, 60));
    rt->runFrames(600); // no time-out: the hold lasts until the player goes on
    EXPECT_EQ(game->stateGameplay_state, GC::STATE_GAMEPLAY_TUTORIAL_WAIT);
    EXPECT_FALSE(game->gameplay_activeEvent().EventID);
    tap("InGameMenu/PanelTutorial/BigPanel/SkipButton");
    ASSERT_TRUE(untilPresented());
    EXPECT_FALSE(shown("InGameMenu/PanelTutorial"));
    const std::string first = record().CurrentEventID;
    ASSERT_FALSE(first.empty());

    // The same run continued in a new session: semester 1 with a current event, no tutorial.
    continueSavedRun();
    ASSERT_TRUE(untilPresented());
    EXPECT_FALSE(shown("InGameMenu/PanelTutorial"));
    EXPECT_EQ(record().CurrentEventID, first);
}

TEST_F(InGameRules, EveryAnswerOnDay52OpensTheExamAlert) {
    play("day52", script({row({{"EventID", "52.000000"}, {"NextEventID", "52.100000|52.100000"}}),
                          row({{"EventID", "52.100000"}, {"NextEventID", "52.200000|52.200000"}}),
                          row({{"EventID", "52.200000"}})}));
    record().Day = 52;
    for (int answer = 0; answer < 2; ++answer) {
        tapAnswer(answer);
        EXPECT_TRUE(shown("InGameMenu/PanelAlertUjian")) << "answer " << answer;
        tap("InGameMenu/PanelAlertUjian/Panel/Button");
        EXPECT_FALSE(shown("InGameMenu/PanelAlertUjian"));
        ASSERT_TRUE(untilPresented());
    }
    record().Day = 51;
    tapAnswer(0);
    EXPECT_FALSE(shown("InGameMenu/PanelAlertUjian"));
}

TEST_F(InGameRules, TheLastDaysAnswerEndsTheSemesterUnapplied) {
    play("day60", script({row({{"EventID", "60.000000"}, {"KES_1", 20}, {"Flag", "Mita|Mita"}})}),
         script({row({{"EventID", "1.000000"}, {"Question", "Semester three begins"}})}));
    record().Day = 60;
    record().Stats[2] = 80; // academics pass the semester's gate
    const std::vector<int> stats = record().Stats;
    tapAnswer(0);
    EXPECT_EQ(record().Stats, stats);
    EXPECT_TRUE(record().FlagName.empty());
    EXPECT_EQ(record().Semester, 3);
    EXPECT_EQ(record().Day, 1);
    EXPECT_TRUE(shown("InGameMenu/NextSemester/Exam"));
    EXPECT_FALSE(shown("InGameMenu/InGamePanel"));
    ASSERT_TRUE(rt->runUntil([&] { return !shown("InGameMenu/NextSemester"); }, 600));
    ASSERT_TRUE(untilPresented());
    EXPECT_TRUE(shown("InGameMenu/InGamePanel"));
    EXPECT_EQ(shownId(), "1.000000");
    EXPECT_EQ(questionText(), "Semester three begins");
}

TEST_F(InGameRules, ACgEventTakesTheFirstPathAndShowsAtOnceUnlessItsCgIsEmpty) {
    play("cg", script({row({{"EventID", "1.000000"}, {"NextEventID", "2.000000|3.000000"}, {"CG", "Rika_2"}}),
                       row({{"EventID", "2.000000"}, {"NextEventID", "4.000000|5.000000"}, {"CG", ""}}),
                       row({{"EventID", "3.000000"}}), row({{"EventID", "4.000000"}}),
                       row({{"EventID", "5.000000"}})}));
    EXPECT_FALSE(answersShown());
    EXPECT_TRUE(shown(std::string(DIALOG) + "CgButton"));
    EXPECT_EQ(record().rikaEvent, "0010");
    tap(std::string(DIALOG) + "CgButton");
    // "Rika_2" named a picture: the first path, and the line starts in the frame it is staged.
    ASSERT_TRUE(rt->runUntil([&] { return shownId() == "2.000000"; }, 5));
    // An empty CG: still the first path, but shown after the delay of a stage without a character.
    int frames = 0;
    rt->runUntil(
        [&] {
            ++frames;
            return !questionText().empty();
        },
        120);
    EXPECT_EQ(frames, 45 + 1) << "0.75 s at 60 frames a second, after the staging frames";
    ASSERT_TRUE(untilPresented());
    tap(std::string(DIALOG) + "CgButton");
    ASSERT_TRUE(untilPresented());
    EXPECT_EQ(shownId(), "4.000000");
}

TEST_F(InGameRules, ATapWhileTheLineTypesOnlyFinishesIt) {
    const std::string line(80, 'x');
    play("typing",
         script(
             {row({{"EventID", "1.000000"}, {"NextEventID", "2.000000"}, {"Question", "Halo [namaplayer]"}}),
              row({{"EventID", "2.000000"}, {"NextEventID", "3.000000"}, {"Question", line}, {"KES_1", 5}}),
              row({{"EventID", "3.000000"}})}));
    EXPECT_EQ(questionText(), "Halo Budi");
    tapAnswer(0);
    ASSERT_TRUE(rt->runUntil([&] { return game->gameplay_activeEvent().stillAnimating; }, 120));
    rt->runFrames(10);
    ASSERT_LT(questionText().size(), line.size());
    const int health = record().stat(EStatusType::Kes);
    tapAnswer(0); // the line, not the answer
    EXPECT_EQ(questionText(), line);
    EXPECT_FALSE(game->gameplay_activeEvent().Answered);
    EXPECT_EQ(record().stat(EStatusType::Kes), health);
    EXPECT_TRUE(answersShown());
    tapAnswer(0);
    EXPECT_EQ(record().stat(EStatusType::Kes), health + 5);
    ASSERT_TRUE(untilPresented());
    EXPECT_EQ(shownId(), "3.000000");
}

TEST_F(InGameRules, ANarrationTakesOneTapToFinishAndOneToGoOn) {
    play("narration", script({row({{"EventID", "1.000000"}, {"NextEventID", "2.000000"}}),
                              row({{"EventID", "2.000000"},
                                   {"NextEventID", "3.000000"},
                                   {"Question", std::string(60, 'n')},
                                   {"Answer_1", "null"},
                                   {"Answer_2", "null"},
                                   {"MOD_1", 4},
                                   {"MOD_2", -9}}),
                              row({{"EventID", "3.000000"}})}));
    tapAnswer(1);
    ASSERT_TRUE(rt->runUntil([&] { return game->gameplay_activeEvent().stillAnimating; }, 120));
    const int mood = record().stat(EStatusType::Mod);
    tapBox();
    EXPECT_EQ(questionText(), std::string(60, 'n'));
    EXPECT_TRUE(continueShown());
    EXPECT_TRUE(shown(std::string(DIALOG) + "TextButton/ContinueMark"));
    EXPECT_EQ(record().stat(EStatusType::Mod), mood);
    tapBox(); // goes on with the first answer's changes
    EXPECT_EQ(record().stat(EStatusType::Mod), mood + 4);
    ASSERT_TRUE(untilPresented());
    EXPECT_EQ(shownId(), "3.000000");
}

TEST_F(InGameRules, ADelayedStepOfAReplacedEventDoesNothing) {
    play("late", script({row({{"EventID", "1.000000"}, {"Character", "Mita"}, {"Question", "Hello"}})}));
    // The semester is loaded again twice in quick succession, as a restored run does: the
    // first staging's delayed presentation must not show the line a second time.
    int presentations = 0; // lines that started typing
    bool typing = false;
    auto watch = [&] {
        const bool now = game->gameplay_activeEvent().stillAnimating;
        if (now && !typing) ++presentations;
        typing = now;
        return false;
    };
    game->LoadToNextSemester();
    rt->runUntil(watch, 12); // the first staging's presentation is still waiting
    game->LoadToNextSemester();
    rt->runUntil(watch, 200);
    EXPECT_EQ(presentations, 1);
    EXPECT_EQ(questionText(), "Hello");
}

} // namespace
} // namespace tavik
