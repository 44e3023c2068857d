// Whole runs through the screens, from a fresh install: the language panel, New Game, the
// registration form, the tutorial, six semesters with their exams, the ending script and the win
// screen, with a fixed list of answers over a small story of our own. The second run fails a stat
// in semester 3, takes the second chance through the advert and still wins.
#include <gtest/gtest.h>

#include "platform/InputField.h"
#include "platform/Label.h"
#include "record/GAME_OVER.h"
#include "tests/presentation/InGameFixture.h"
#include "tests/story/StoryTestScript.h"

namespace tavik {
namespace {

using storytest::row;
using storytest::script;
using testing::InGame;
using testing::scriptedAssets;
using testing::writeScript;
using GC = GameController;

constexpr const char* MENU = "UI_MainMenu/Canvas/Panels/";
constexpr const char* CARD = "InGameMenu/GameOverPanel/Panel/";

class WholeRun : public InGame {
protected:
    // Each semester: a first event whose first answer raises academics by 30 and whose second
    // sends money out of its band, then a last event that uses the script up. Semesters 1 and 2
    // make Lena the love interest (her flag at 2, "Interest" at 8).
    void writeStory(const std::string& name) {
        options_.assets = scriptedAssets(name);
        for (int s = 1; s <= StoryEngine::LAST_SEMESTER; ++s) {
            json::Value first = row({{"EventID", "1.000000"},
                                     {"NextEventID", "2.000000"},
                                     {"Question", "Semester " + std::to_string(s) + " begins"},
                                     {"AKA_1", 30},
                                     {"MON_2", -60}});
            if (s <= 2) {
                first["Flag"] = "Lena_1";
                first["Interest"] = "4|0";
            }
            writeScript(options_.assets, "English/COWOK_SEMESTER_" + std::to_string(s),
                        script({first, row({{"EventID", "2.000000"}, {"Question", "The semester ends"}})}));
        }
        writeScript(options_.assets, "English/Lena_ENDING",
                    script({row({{"EventID", "1.000000"}, {"Question", "Lena waits at the gate"}})}));
    }

    // A fresh install to the first event: English, New Game, "Budi" registered, the tutorial.
    void register_() {
        dataDir_ = std::filesystem::path(TAVIK_BINARY_DIR) / "presentation_data" / testing::testFolderName();
        std::filesystem::remove_all(dataDir_);
        boot([&] {
            ASSERT_TRUE(rt->runUntil([&] { return shownAt(std::string(MENU) + "panelLanguage"); }, 900));
            ASSERT_TRUE(rt->runUntil([&] { return !game->loadingRoot()->activeInHierarchy(); }, 600));
            tapAt(std::string(MENU) + "panelLanguage/Panel/English");
            ASSERT_TRUE(rt->runUntil([&] { return shownAt(std::string(MENU) + "panelMainMenu"); }, 60 * 20));
            tapAt(std::string(MENU) + "panelMainMenu/NewGame");
            ASSERT_TRUE(
                rt->runUntil([&] { return game->stateManager_currentState == GC::STATE_REGISTER; }, 600));
            ASSERT_TRUE(rt->runUntil([&] { return !game->loadingRoot()->activeInHierarchy(); }, 600));
            tapAt("Root/Form/NameInput");
            rt->world().find("Root/Form/NameInput")->getComponent<InputField>()->insert("Budi");
            tapAt("Root/Form/Submit");
        });
        pastTutorial();
        EXPECT_EQ(record().Name, "Budi");
    }
    // A node anywhere in the world (shown() and tap() look in the in-game scene).
    bool shownAt(const std::string& path) const {
        Node* n = rt->world().find(path);
        return n && n->activeInHierarchy();
    }
    void tapAt(const std::string& path) {
        Node* n = rt->world().find(path);
        ASSERT_NE(n, nullptr) << path;
        testing::tapCentre(*rt, *n);
    }

    // Answers the events in turn; stops early when the result screen shows.
    void answer(const std::vector<int>& answers) {
        for (int a : answers) {
            ASSERT_TRUE(rt->runUntil(
                [&] {
                    return shown("InGameMenu/GameOverPanel") ||
                           (shown("InGameMenu/InGamePanel") && !shown("InGameMenu/NextSemester") &&
                            game->stateGameplay_state == GC::STATE_GAMEPLAY_READY && !box->typing() &&
                            answersShown());
                },
                60 * 30));
            if (shown("InGameMenu/GameOverPanel")) return;
            trace.push_back(std::to_string(record().Semester) + ":" + questionText());
            tapAnswer(a);
        }
        ASSERT_TRUE(rt->runUntil([&] { return shown("InGameMenu/GameOverPanel"); }, 60 * 30));
    }
    void expectLenaWin() {
        EXPECT_EQ(menu->animator()->currentState(), "UI_InGameMenu_winLena");
        EXPECT_EQ(record().GameOverState, gameOverValue(GAME_OVER::ENDING));
        EXPECT_EQ(trace.back(), "7:Lena waits at the gate");
        EXPECT_FALSE(shown(std::string(CARD) + "SecondChance"));
    }
    std::vector<std::string> trace;
};

TEST_F(WholeRun, FromRegistrationToTheWinWithAFixedAnswerList) {
    log::Capture warnings(log::Level::Warning);
    writeStory("whole-run");
    register_();
    answer({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::vector<std::string> expected{
        "1:Semester 1 begins",     "1:The semester ends", "2:Semester 2 begins", "2:The semester ends",
        "3:Semester 3 begins",     "3:The semester ends", "4:Semester 4 begins", "4:The semester ends",
        "5:Semester 5 begins",     "5:The semester ends", "6:Semester 6 begins", "6:The semester ends",
        "7:Lena waits at the gate"};
    EXPECT_EQ(trace, expected);
    expectLenaWin();
    EXPECT_EQ(record().countEndGame, 1);
    // A semester whose script is used up stages nothing more behind the exam.
    EXPECT_FALSE(warnings.contains("inactive component")) << warnings.text();
}

TEST_F(WholeRun, AGameOverTakesTheSecondChanceAndTheRunStillWins) {
    writeStory("second-chance-run");
    register_();
    rt->device().setNow(LocalDateTime{2026, 12, 24, 20, 0, 0});
    answer({0, 0, 0, 0, 1}); // semester 3's first answer spends all the money
    ASSERT_TRUE(shown("InGameMenu/GameOverPanel"));
    EXPECT_EQ(record().GameOverState, gameOverValue(GAME_OVER::MIN_MON));
    rt->http().setResponse("http://example.com/", {}); // online
    tap(std::string(CARD) + "SecondChance");
    ASSERT_TRUE(rt->runUntil([&] { return shown("InGameMenu/PanelAds/Panel/Watch"); }, 120));
    tap("InGameMenu/PanelAds/Panel/Watch");
    ASSERT_TRUE(rt->runUntil([&] { return !shown("InGameMenu/GameOverPanel"); }, 60 * 10));
    EXPECT_EQ(record().Stats, (std::vector<int>{50, 50, 75, 50, 50}));
    answer({0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(trace[4], "3:Semester 3 begins");
    EXPECT_EQ(trace[5], "3:Semester 3 begins"); // the failed event again, after the second chance
    expectLenaWin();
}

} // namespace
} // namespace tavik
