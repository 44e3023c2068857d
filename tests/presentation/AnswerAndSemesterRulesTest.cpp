// One rule of the answer loop or of a semester's end per test, played through taps on small
// scripts of our own, so that a broken rule names itself: the exam alert given with the answer of
// day 52, the achievement key of an answer (its button counted from 1), the single-life ladder of
// a new run, a character on stage that is not faded in again, the semester that a used-up script
// ends, the exam after semester 5 that leads to semester 6 and not to the ending, and the
// finished-game count stored once per graduation.
#include <gtest/gtest.h>

#include "record/GAME_OVER.h"
#include "services/AchievementKeyTable.h"
#include "services/GPGSIds.h"
#include "tests/presentation/RunEndFixture.h"
#include "tests/story/StoryTestScript.h"

namespace tavik {
namespace {

using storytest::row;
using storytest::script;
using testing::RESULT;
using testing::RunEnd;
using testing::scriptedAssets;
using testing::writeScript;
using GC = GameController;
using mobileStoreSocial::AchievementKeyTable;

// Events on the days first, first + 1, ...: one a day, each leading to the next.
std::string days(int first, int count, const json::Value& extra = json::Value::object()) {
    json::Value data = json::Value::array();
    for (int d = first; d < first + count; ++d) {
        json::Value r = row(extra);
        r["EventID"] = std::to_string(d) + ".000000";
        r["Question"] = "Day " + std::to_string(d);
        if (d + 1 < first + count) r["NextEventID"] = std::to_string(d + 1) + ".000000";
        data.push_back(r);
    }
    return json::Value{{"data", data}}.dump();
}

class Rules : public RunEnd {
protected:
    // Whether the record holds the achievement a key awards.
    bool awarded(std::string_view key) {
        const int entry = AchievementKeyTable::entryNumber(key);
        EXPECT_GE(entry, 0) << key;
        const int position = AchievementKeyTable::entries()[static_cast<std::size_t>(entry)].position;
        return record().achievementList.size() > static_cast<std::size_t>(position) &&
               record().achievementList[static_cast<std::size_t>(position)] == '1';
    }
    bool ladderAwarded(int rung) {
        const int position = AchievementKeyTable::ladder()[static_cast<std::size_t>(rung)].position;
        return record().achievementList.size() > static_cast<std::size_t>(position) &&
               record().achievementList[static_cast<std::size_t>(position)] == '1';
    }
    // The record as the store holds it.
    SaveData stored() {
        const std::optional<std::string> text = prefs.get("tavik");
        EXPECT_TRUE(text);
        std::optional<SaveData> d = SaveData::fromJson(text.value_or(""));
        EXPECT_TRUE(d);
        return d.value_or(SaveData{});
    }
};

TEST_F(Rules, TheExamAlertComesWithTheAnswerGivenOnDay52) {
    play("alert", 2, days(50, 4));
    record().Day = 50;
    for (int day = 50; day <= 53; ++day) {
        ASSERT_EQ(record().Day, day);
        tapAnswer(0);
        EXPECT_EQ(shown("InGameMenu/PanelAlertUjian"), day == 52) << "the answer of day " << day;
        if (day == 52) tap("InGameMenu/PanelAlertUjian/Panel/Button");
        if (day < 53) {
            ASSERT_TRUE(untilPresented());
        }
    }
}

struct KeyCase {
    int answer;      // the button tapped, 0 the first
    const char* key; // the achievement its event names
    bool awarded;
};

class AnswerKey : public Rules, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AnswerKey, AnAnswerReportsItsButtonCountedFromOne) {
    const KeyCase& c = GetParam();
    // Semester 4's events 4 ("4/4/1", Turis) and 28 ("4/28/2", Lost in Local).
    play(std::string("key-") + std::to_string(c.answer) + "-" + std::to_string(c.key[2] == '4' ? 4 : 28), 4,
         days(c.key[2] == '4' ? 4 : 28, 2));
    EXPECT_FALSE(awarded(c.key));
    tapAnswer(c.answer);
    rt->runFrames(2);
    EXPECT_EQ(awarded(c.key), c.awarded) << "answer " << c.answer + 1 << " of " << c.key;
}

INSTANTIATE_TEST_SUITE_P(Keys, AnswerKey,
                         ::testing::Values(KeyCase{0, "4/4/1", true}, KeyCase{1, "4/4/1", false},
                                           KeyCase{1, "4/28/2", true}, KeyCase{0, "4/28/2", false}),
                         [](const auto& info) {
                             std::string name = std::string("answer") +
                                                std::to_string(info.param.answer + 1) + "_event" +
                                                (info.param.key[2] == '4' ? "4" : "28");
                             return name;
                         });

TEST_F(Rules, ANewRunsFirstDaysAwardNoLadderAndNewbieArrivesOnDay20) {
    root_ = scriptedAssets("ladder");
    writeScript(root_, "English/COWOK_SEMESTER_1", days(1, 22));
    start(testing::InGameOptions{.assets = root_});
    ASSERT_NO_FATAL_FAILURE(pastTutorial());
    for (int day = 1; day <= 21; ++day) {
        ASSERT_EQ(record().Day, day);
        EXPECT_EQ(ladderAwarded(0), day >= 20) << "Jomblo Newbie on day " << day;
        for (int rung = 1; rung < 5; ++rung)
            EXPECT_FALSE(ladderAwarded(rung)) << "rung " << rung << " on day " << day;
        tapAnswer(0);
        ASSERT_TRUE(untilPresented());
    }
}

TEST_F(Rules, ACharacterAlreadyOnStageIsNotFadedInAgain) {
    json::Value mita = json::Value::object();
    mita["Character"] = "Mita";
    mita["Face"] = "Normal";
    play("on-stage", 2, days(1, 4, mita));
    LayerRenderer& body = *stage->_chara[0].get();
    ASSERT_EQ(body.materialColor().a, 1.0f);
    for (int event = 2; event <= 3; ++event) {
        tapAnswer(0);
        for (int f = 0; f < 60; ++f) {
            EXPECT_EQ(stage->fadesRunning(), 0) << "event " << event << ", frame " << f;
            EXPECT_EQ(body.materialColor().a, 1.0f) << "event " << event << ", frame " << f;
            rt->runFrames(1);
        }
        ASSERT_TRUE(untilPresented());
    }
}

TEST_F(Rules, AUsedUpScriptEndsTheSemesterWithNothingStagedBehindTheCard) {
    play("used-up", 2, days(1, 2),
         script({row({{"EventID", "1.000000"}, {"Question", "Semester three begins"}})}));
    record().Stats[2] = 80;
    tapAnswer(0);
    ASSERT_TRUE(untilPresented());
    const std::uint64_t staged = game->stagedEvent;
    tapAnswer(0); // day 2, the script's last event: the script is used up
    EXPECT_EQ(record().Semester, 3);
    ASSERT_TRUE(shown("InGameMenu/NextSemester"));
    // Until the preload, 1 s later, nothing is staged or shown behind the card.
    for (int f = 0; f < 50; ++f) {
        rt->runFrames(1);
        EXPECT_EQ(game->stagedEvent, staged) << "frame " << f;
        EXPECT_EQ(game->stateGameplay_state, GC::STATE_GAMEPLAY_READY) << "frame " << f;
    }
    ASSERT_TRUE(rt->runUntil([&] { return !shown("InGameMenu/NextSemester"); }, 900));
    ASSERT_TRUE(untilPresented());
    EXPECT_EQ(questionText(), "Semester three begins");
}

TEST_F(Rules, TheExamAfterSemester5LeadsToSemester6AndNotToTheEnding) {
    play("after-5", 5, script({row({{"EventID", "60.000000"}})}),
         script({row({{"EventID", "1.000000"}, {"Question", "Year twelve"}})}));
    const int ends = record().countEndGame;
    bool graduated = false;
    endSemesterWith(80);
    EXPECT_EQ(record().Semester, 6);
    EXPECT_FALSE(game->ui_controller->_nextSemesterAnim->getBool("ending"));
    ASSERT_TRUE(rt->runUntil(
        [&] {
            graduated = graduated || shown("InGameMenu/NextSemester/Graduation");
            return !shown("InGameMenu/NextSemester");
        },
        900));
    EXPECT_FALSE(graduated) << "semester 6 is still to come";
    ASSERT_TRUE(untilPresented());
    EXPECT_EQ(questionText(), "Year twelve");
    EXPECT_EQ(record().countEndGame, ends);
}

TEST_F(Rules, TheFinishedGameCountIsStoredOncePerGraduation) {
    play("count", 6, script({row({{"EventID", "60.000000"}})}),
         script({row({{"EventID", "1.000000"}, {"Question", "The ending"}})}));
    const int ends = record().countEndGame;
    endSemesterWith(80);
    EXPECT_EQ(stored().countEndGame, ends + 1) << "stored as the card opens";
    ASSERT_TRUE(rt->runUntil([&] { return !shown("InGameMenu/NextSemester"); }, 900));
    ASSERT_TRUE(untilPresented());
    record().Day = 60; // the ending script's last line
    tapAnswer(0);
    ASSERT_TRUE(rt->runUntil([&] { return shown(RESULT); }, 120));
    const SaveData won = stored();
    EXPECT_EQ(won.GameOverState, gameOverValue(GAME_OVER::ENDING));
    EXPECT_EQ(won.countEndGame, ends + 1) << "the win counts no second time";
}

} // namespace
} // namespace tavik
