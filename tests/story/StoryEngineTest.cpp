/*
 * Drives the story engine over small scripts built in memory and checks which event becomes
 * active, which rows wait in the working list and the random pool, and what the save record holds.
 * The fixture parses a script and picks the initial event; each call of Gameplay_GetNextEvent then
 * applies an answer to the active event and moves on, or reports a game over or the end of the
 * semester through the callbacks. Broken scripts are checked through the captured error log. The
 * resume tests load the stored record into a second holder and engine and compare both engines.
 */
#include <gtest/gtest.h>

#include <memory>

#include "StoryTestScript.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "record/SaveDataHelper.h"
#include "story/StoryEngine.h"

namespace tavik {
namespace {

using storytest::row;
using storytest::script;
using storytest::separator;

// Counts the calls instead of acting on them, so that a test can tell one report from none or from
// a repeated one.
struct RecordingCallbacks final : StoryCallbacks {
    int gameOvers = 0;
    int semesterEnds = 0;
    void GameOver() override { ++gameOvers; }
    void NextSemester() override { ++semesterEnds; }
};

// Several tests call SetUp again by hand between their cases to put the record back to a new game,
// so it must stay repeatable. It does not reset the engine, the random source, the callback counts
// or the stored preferences.
class StoryEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setStderr(false);
        holder.DefaultStat();
        holder.DefaultInfo();
        holder.CurrentSaveData.Language = "English";
        holder.CurrentSaveData.Name = "Budi";
    }
    void TearDown() override { log::setStderr(true); }

    // Builds a fresh engine each time, while the record, the random source and the callbacks carry
    // on from before. The script path is set before parsing because content errors are reported
    // under it.
    void load(const std::string& text) {
        engine = std::make_unique<StoryEngine>(holder, random, callbacks);
        engine->setScriptPath("TXT/English/COWOK_SEMESTER_1");
        ASSERT_TRUE(engine->StateGameplay_ParseSemesterScript(text));
    }
    // Whether this begins a new semester or resumes one depends on the record: a test that wants
    // to resume sets CurrentEventID before the call.
    void start(const std::string& text) {
        load(text);
        engine->Gameplay_GetInitialEvent();
    }

    // Separator rows carry no EventID and show up as "(sep)", so a comparison of lists also checks
    // where the blocks end.
    static std::vector<std::string> ids(const std::vector<SemesterItem>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows)
            out.push_back(r.EventID.value_or("(sep)"));
        return out;
    }
    std::vector<std::string> working() const { return ids(engine->gameplay_semesterData.data); }
    std::vector<std::string> pool() const { return ids(engine->gameplay_randomEvent); }
    std::string active() const { return engine->gameplay_activeEvent.EventID.value_or("(none)"); }
    SaveData& record() { return holder.CurrentSaveData; }

    // The order of these members matters: the test services exist before the holder and outlive
    // it, and the engine, declared last, is destroyed before the holder, random source and
    // callbacks it was built with.
    ScopedTestServices services_;
    SaveDataHelper holder;
    // A fixed seed makes the draws the same in each run of the tests.
    RandomSource random{11};
    RecordingCallbacks callbacks;
    std::unique_ptr<StoryEngine> engine;
};

// The digits after the point are filled up with zeros to six, so a script may write 3.1 for the
// row 3.100000. Longer fractions are not cut and an id without a point stays as it is. The day is
// the number before the point, or 0 when there is none: "x.5" is still padded to "x.500000" but
// has day 0.
TEST(StoryIdentifiers, EventIdsArePaddedAndDaysRead) {
    struct Case {
        const char* id;
        const char* canonical;
        int day;
    };
    const Case cases[] = {
        {"3.1", "3.100000", 3},
        {"3.000001", "3.000001", 3},
        {"7", "7", 7},
        {"12.300000", "12.300000", 12},
        {"14.1234567", "14.1234567", 14},
        {"abc", "abc", 0},
        {"", "", 0},
        {"x.5", "x.500000", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoryEngine::Gameplay_GetEventID(std::string_view(c.id)), c.canonical) << c.id;
        EXPECT_EQ(StoryEngine::Gameplay_GetDay(std::string_view(c.id)), c.day) << c.id;
    }
    EXPECT_EQ(StoryEngine::Gameplay_GetDay(std::optional<std::string>()), 0);
}

// The Korean names in the table become lower-case keys. Other text passes through unchanged, so
// "Mita" keeps its capital, an empty name stays empty and a missing one stays missing.
TEST(StoryIdentifiers, KoreanNamesMapToCharacterKeys) {
    const std::pair<const char*, const char*> cases[] = {
        {"윤상도", "sohib"}, {"박윤숙", "rika"}, {"심채빈", "mita"}, {"윤수정", "lena"},
        {"박순덕", "agnes"}, {"Mita", "Mita"},   {"", ""},
    };
    for (const auto& [korean, key] : cases)
        EXPECT_EQ(StoryEngine::getNameFromKorea(std::string_view(korean)), key);
    EXPECT_EQ(StoryEngine::getNameFromKorea(std::optional<std::string>()), std::nullopt);
}

// A first row with a NextEventID starts a linear block: that row alone is taken from the working
// list and no pool is made. The record names no current event here, so this is a new start and Day
// goes from 9 back to 1.
TEST_F(StoryEngineTest, LinearStartClearsOnlyTheFirstRow) {
    record().Day = 9;
    start(script(
        {row({{"EventID", "1.000001"}, {"NextEventID", "1.000002"}}), row({{"EventID", "1.000002"}})}));
    EXPECT_EQ(active(), "1.000001");
    EXPECT_EQ(record().Day, 1);
    EXPECT_EQ(record().CurrentEventID, "1.000001");
    EXPECT_EQ(record().ClearedEventIds, std::vector<std::string>{"1.000001"});
    EXPECT_TRUE(record().UnfinishedRandomEventIds.empty());
    EXPECT_EQ(working(), std::vector<std::string>{"1.000002"});
    // Saved and snapshotted.
    auto stored = SaveData::fromJson(*services_.prefs.get("tavik"));
    // The record must already be stored after the first event, before any answer, since a resume
    // reads it from there.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CurrentEventID, "1.000001");
    EXPECT_EQ(holder.PreviousSaveData().CurrentEventID, "1.000001");
}

// A first row without a NextEventID opens a random block. The first row of each day up to the
// separator is a candidate, here 1.000001, 2.000001 and 3.000001; one becomes active and two wait
// in the pool. The second rows of days 1 and 3 stay in the working list, and 4.000001 behind the
// separator is not touched.
TEST_F(StoryEngineTest, RandomStartDrawsOneDayOpenerAndKeepsTheOthers) {
    start(script({row({{"EventID", "1.000001"}}), row({{"EventID", "1.000002"}}),
                  row({{"EventID", "2.000001"}}), row({{"EventID", "3.000001"}}),
                  row({{"EventID", "3.000002"}}), separator(), row({{"EventID", "4.000001"}})}));
    std::vector<std::string> openers = {"1.000001", "2.000001", "3.000001"};
    ASSERT_NE(std::find(openers.begin(), openers.end(), active()), openers.end());
    auto rest = pool();
    EXPECT_EQ(rest.size(), 2u);
    std::vector<std::string> all = rest;
    all.push_back(active());
    // Which opener is drawn depends on the random source, so the active event and the pool are
    // joined and sorted before comparing.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, openers);
    EXPECT_EQ(record().UnfinishedRandomEventIds, rest);
    // All the openers count as cleared as soon as the block opens, even those not shown yet.
    // UnfinishedRandomEventIds is what tells the pending ones apart.
    EXPECT_EQ(record().ClearedEventIds, openers);
    EXPECT_EQ(working(), (std::vector<std::string>{"1.000002", "3.000002", "(sep)", "4.000001"}));
    EXPECT_EQ(record().CurrentEventID, active());
}

// The answer index counts from 0: answer 1 takes the second part of "1.1|2.3", which is padded to
// 2.300000. The rows jumped over leave the working list and are recorded as cleared together with
// the target.
TEST_F(StoryEngineTest, AnswerIndexPicksTheJumpTargetAndClearsTheRowsBeforeIt) {
    start(script({row({{"EventID", "1.000001"}, {"NextEventID", "1.1|2.3"}}), row({{"EventID", "1.100000"}}),
                  row({{"EventID", "1.200000"}}), row({{"EventID", "2.300000"}, {"NextEventID", "2.4"}}),
                  row({{"EventID", "2.400000"}})}));
    engine->Gameplay_GetNextEvent(1);
    EXPECT_EQ(active(), "2.300000");
    EXPECT_EQ(working(), std::vector<std::string>{"2.400000"});
    EXPECT_EQ(record().ClearedEventIds,
              (std::vector<std::string>{"1.000001", "1.100000", "1.200000", "2.300000"}));
    EXPECT_EQ(record().CurrentEventID, "2.300000");
}

// The argument counts answers from 0 but the columns count from 1, so argument 1 applies AKA_2 and
// SOC_2 and leaves KES_1 alone. From 50 each, the third value falls to 40 and the fourth rises to
// 57. Interest "1|3" gives its second part, 3, and the flag without a bar applies to this answer
// too.
TEST_F(StoryEngineTest, AnswerAppliesStatsFlagsAndInterestOfTheChosenAnswer) {
    start(script({row({{"EventID", "1.000001"},
                       {"NextEventID", "1.000002"},
                       {"KES_1", 5},
                       {"AKA_2", -10},
                       {"SOC_2", 7},
                       {"Flag", "Mita_2"},
                       {"Interest", "1|3"}}),
                  row({{"EventID", "1.000002"}})}));
    engine->Gameplay_GetNextEvent(1);
    EXPECT_EQ(record().Stats, (std::vector<int>{50, 50, 40, 57, 50}));
    EXPECT_EQ(record().GetFlagValueByName("Mita"), 2);
    EXPECT_EQ(record().GetFlagValueByName("Interest"), 3);
}

// A NextEventID without a bar has no second part to pick, so answer 1 follows the same jump as
// answer 0 and passes over 1.000002.
TEST_F(StoryEngineTest, SingleNextEventIdServesBothAnswers) {
    start(script({row({{"EventID", "1.000001"}, {"NextEventID", "1.000003"}}), row({{"EventID", "1.000002"}}),
                  row({{"EventID", "1.000003"}})}));
    engine->Gameplay_GetNextEvent(1);
    EXPECT_EQ(active(), "1.000003");
}

// With no Mita flag the range 2 to 99 fails and the engine jumps to 1.400000. That row's own
// requirement fails as well, but it is shown all the same; a check there would lead back to
// 1.300000, which has already been passed and dropped.
TEST_F(StoryEngineTest, FailedRequirementJumpsAndTheReachedRowIsNotChecked) {
    start(script(
        {row({{"EventID", "1.000001"}, {"NextEventID", "1.000002"}}),
         row({{"EventID", "1.000002"}, {"Requirement", "Mita_2_99"}, {"NextEventIfRequirementFail", "1.4"}}),
         row({{"EventID", "1.300000"}}),
         row({{"EventID", "1.400000"}, {"Requirement", "Lena_5_99"}, {"NextEventIfRequirementFail", "1.3"}}),
         row({{"EventID", "1.500000"}})}));
    engine->Gameplay_GetNextEvent(0);
    EXPECT_EQ(active(), "1.400000");
    EXPECT_EQ(working(), std::vector<std::string>{"1.500000"});
}

TEST_F(StoryEngineTest, PassedRequirementShowsTheRow) {
    // The value 2 sits on the lower bound of Mita_2_99, so this also shows that the bound is
    // inclusive.
    record().AddFlag("Mita_2");
    start(script(
        {row({{"EventID", "1.000001"}, {"NextEventID", "1.000002"}}),
         row({{"EventID", "1.000002"}, {"Requirement", "Mita_2_99"}, {"NextEventIfRequirementFail", "1.4"}}),
         row({{"EventID", "1.400000"}})}));
    engine->Gameplay_GetNextEvent(0);
    EXPECT_EQ(active(), "1.000002");
}

// Alternatives share one EventID. When a jump reaches the first of them, the rows after it are
// tried in script order, and the reached row is shown when none of those holds, whether its own
// requirement holds or not. Once a line is chosen, the other alternatives leave the working list
// too.
TEST_F(StoryEngineTest, MultibranchShowsTheFirstAlternativeWhoseRequirementHolds) {
    struct Case {
        const char* flags;
        const char* question;
    };
    const Case cases[] = {
        {"Lena_3", "lena"},        // only the second alternative holds
        {"Rika_1,Lena_3", "rika"}, // the first other alternative wins
        {"Agnes_1", "reached"},    // none holds: the reached row stays
        {"Mita_1", "reached"},     // only the reached row holds, and it is last in line
    };
    for (const auto& c : cases) {
        // The case before left 2.000001 as the current event, and without this reset start would
        // resume there instead of beginning at the first row.
        SetUp();
        // Flag names and their values are kept in two lists, so both are emptied; otherwise flags
        // of an earlier case would still satisfy requirements.
        holder.CurrentSaveData.FlagName.clear();
        holder.CurrentSaveData.FlagValue.clear();
        record().AddFlag(c.flags);
        start(script({row({{"EventID", "1.000001"}, {"NextEventID", "2.000001"}}),
                      row({{"EventID", "2.000001"},
                           {"Question", "reached"},
                           {"Multibranch", true},
                           {"Requirement", "Mita_1_9"},
                           {"NextEventID", "3.000001"}}),
                      row({{"EventID", "2.000001"},
                           {"Question", "rika"},
                           {"Multibranch", true},
                           {"Requirement", "Rika_1_9"},
                           {"NextEventID", "3.000001"}}),
                      row({{"EventID", "2.000001"},
                           {"Question", "lena"},
                           {"Multibranch", true},
                           {"Requirement", "Lena_3_9"},
                           {"NextEventID", "3.000001"}}),
                      row({{"EventID", "3.000001"}})}));
        engine->Gameplay_GetNextEvent(0);
        EXPECT_EQ(engine->gameplay_activeEvent.Question, c.question) << c.flags;
        EXPECT_EQ(working(), std::vector<std::string>{"3.000001"}) << c.flags;
    }
}

TEST_F(StoryEngineTest, DayRisesByOneWhenTheDayNumberChanges) {
    start(script({row({{"EventID", "5.000001"}, {"NextEventID", "5.000002"}}),
                  row({{"EventID", "5.000002"}, {"NextEventID", "9.000001"}}),
                  row({{"EventID", "9.000001"}})}));
    EXPECT_EQ(record().Day, 1);
    engine->Gameplay_GetNextEvent(0);
    EXPECT_EQ(record().Day, 1);
    engine->Gameplay_GetNextEvent(0);
    EXPECT_EQ(active(), "9.000001");
    EXPECT_EQ(record().Day, 2);
}

// The answer takes both KES and AKA from 50 to below zero. The engine reports one game over and
// stops there: the flag is not added, the event and the day stay, and the snapshot is not
// replaced.
TEST_F(StoryEngineTest, GameOverStopsBeforeAnythingElseChanges) {
    start(script({row({{"EventID", "1.000001"},
                       {"NextEventID", "2.000001"},
                       {"KES_1", -60},
                       {"AKA_1", -60},
                       {"Flag", "Mita_2"}}),
                  row({{"EventID", "2.000001"}})}));
    // Taken after the first event and before the fatal answer, so the comparison below shows that
    // the snapshot from before the answer survives the game over.
    SaveData backup = holder.PreviousSaveData();
    int saves = services_.prefs.setCount();
    engine->Gameplay_GetNextEvent(0);
    EXPECT_EQ(callbacks.gameOvers, 1);
    // Academics are applied first, so they decide the cause.
    EXPECT_EQ(record().GameOverState, gameOverValue(GAME_OVER::LOW_AKA));
    EXPECT_EQ(record().CurrentEventID, "1.000001");
    EXPECT_EQ(record().Day, 1);
    EXPECT_EQ(active(), "1.000001");
    EXPECT_TRUE(record().FlagName.empty());
    EXPECT_EQ(holder.PreviousSaveData(), backup);
    // The stopped run is still written, so that the stored record carries the cause of the game
    // over.
    EXPECT_GT(services_.prefs.setCount(), saves);
    EXPECT_EQ(SaveData::fromJson(*services_.prefs.get("tavik"))->GameOverState,
              gameOverValue(GAME_OVER::LOW_AKA));
}

// 1.000001 jumps over 1.000002 to 1.000003, which has no successor. The next answer therefore
// leaves the block: 1.000004 is dropped unseen and 2.000001 starts the new block on day 2.
TEST_F(StoryEngineTest, NextBlockStartsAfterTheSeparatorAndUsedUpScriptEndsTheSemester) {
    start(script({row({{"EventID", "1.000001"}, {"NextEventID", "1.000003"}}), row({{"EventID", "1.000002"}}),
                  row({{"EventID", "1.000003"}}), row({{"EventID", "1.000004"}}), separator(),
                  row({{"EventID", "2.000001"}})}));
    engine->Gameplay_GetNextEvent(0);
    EXPECT_EQ(active(), "1.000003");
    engine->Gameplay_GetNextEvent(0); // no jump, empty pool: the rows up to the separator are skipped
    EXPECT_EQ(active(), "2.000001");
    EXPECT_TRUE(working().empty());
    EXPECT_EQ(record().Day, 2);
    // With no rows left the engine only reports the end of the semester; the equal count of writes
    // shows that it does not store the record itself at this point.
    int saves = services_.prefs.setCount();
    engine->Gameplay_GetNextEvent(0);
    EXPECT_EQ(callbacks.semesterEnds, 1);
    EXPECT_EQ(services_.prefs.setCount(), saves);
}

// The reached row 2.000001 names no successor, so it is not simply shown but becomes one of the
// candidates of a random block together with 3.000001, the opener of the next day. The draw may
// pick either, which is why the pool and the active event are compared together.
TEST_F(StoryEngineTest, ReachedRowWithoutSuccessorOpensARandomBlock) {
    start(script({row({{"EventID", "1.000001"}, {"NextEventID", "2.000001"}}), row({{"EventID", "2.000001"}}),
                  row({{"EventID", "3.000001"}}), row({{"EventID", "3.000002"}}), separator(),
                  row({{"EventID", "9.000001"}})}));
    engine->Gameplay_GetNextEvent(0);
    std::vector<std::string> seen = pool();
    seen.push_back(active());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"2.000001", "3.000001"}));
    EXPECT_EQ(working(), (std::vector<std::string>{"3.000002", "(sep)", "9.000001"}));
}

// The name "Gebetan" is replaced on the active event by the person of interest, which the flags
// decide: Mita, with 2 points, is the only one here. The jump target does not exist in the script,
// but no answer is given, so it is never looked up.
TEST_F(StoryEngineTest, GebetanSpeaksWithThePersonOfInterest) {
    record().AddFlag("Mita_2");
    start(script({row({{"EventID", "1.000001"},
                       {"NextEventID", "1.000002"},
                       {"Character", "Gebetan"},
                       {"DisplayName", "Gebetan"}})}));
    EXPECT_EQ(engine->gameplay_activeEvent.DisplayName, "Mita");
    EXPECT_EQ(holder.personInterest(), "Mita");
}

// ---- broken scripts: a content error and the sound thing, never a crash ----

TEST_F(StoryEngineTest, MissingJumpTargetGoesOnAsAtTheEndOfABlock) {
    // The capture has to be in place before the script is loaded and played, as it is the only way
    // these tests see the content errors.
    log::Capture capture(log::Level::Error);
    start(script({row({{"EventID", "1.000001"}, {"NextEventID", "7.000001"}}), row({{"EventID", "1.000002"}}),
                  separator(), row({{"EventID", "2.000001"}})}));
    engine->Gameplay_GetNextEvent(0);
    // The number after the path is the script row, counted from 1, so a writer can find the faulty
    // entry. After the report the engine goes on as if the row had no jump: 1.000002 is dropped
    // and the block after the separator starts.
    EXPECT_TRUE(capture.contains("TXT/English/COWOK_SEMESTER_1:1:")) << capture.text();
    EXPECT_TRUE(capture.contains("7.000001")) << capture.text();
    EXPECT_EQ(active(), "2.000001");
    EXPECT_TRUE(working().empty());
}

// The requirement fails and the row names nowhere to go instead. Neither 1.000002 nor the row
// after it is shown; the engine reports the missing column and moves on to the next block.
TEST_F(StoryEngineTest, MissingRequirementFailTargetGoesOnAsAtTheEndOfABlock) {
    log::Capture capture(log::Level::Error);
    start(script({row({{"EventID", "1.000001"}, {"NextEventID", "1.000002"}}),
                  row({{"EventID", "1.000002"}, {"Requirement", "Mita_2_99"}}),
                  row({{"EventID", "1.000003"}}), separator(), row({{"EventID", "2.000001"}})}));
    engine->Gameplay_GetNextEvent(0);
    EXPECT_EQ(active(), "2.000001");
    EXPECT_TRUE(capture.contains("NextEventIfRequirementFail")) << capture.text();
}

// Unlike a NextEventID, an Interest without a bar belongs to the first answer alone, so answer 1
// adds nothing and is reported. The message counts answers from 1 and so calls it answer 2.
TEST_F(StoryEngineTest, MissingPartsMeanNoInterestAndNoJump) {
    log::Capture capture(log::Level::Error);
    start(script({row({{"EventID", "1.000001"}, {"NextEventID", "1.000003|"}, {"Interest", "2"}}),
                  row({{"EventID", "1.000002"}}), row({{"EventID", "1.000003"}}), separator(),
                  row({{"EventID", "2.000001"}})}));
    engine->Gameplay_GetNextEvent(1);
    EXPECT_EQ(record().GetFlagValueByName("Interest"), 0);
    EXPECT_TRUE(capture.contains("Interest has no part for answer 2")) << capture.text();
    // "1.000003|" has an empty second part: no jump, so the next block starts.
    EXPECT_EQ(active(), "2.000001");
}

// The second part is empty, a letter, a number with a letter behind it, or a blank. The whole part
// must be a number: "2x" is not read as 2.
TEST_F(StoryEngineTest, InterestPartThatIsNoNumberAddsNothing) {
    const char* cases[] = {"1|", "1|x", "1|2x", "1| "};
    for (const char* interest : cases) {
        SetUp();
        // A new capture for each case, so that the message of an earlier case cannot satisfy the
        // check of a later one.
        log::Capture capture(log::Level::Error);
        start(script({row({{"EventID", "1.000001"}, {"NextEventID", "1.000002"}, {"Interest", interest}}),
                      row({{"EventID", "1.000002"}})}));
        engine->Gameplay_GetNextEvent(1);
        EXPECT_EQ(record().GetFlagValueByName("Interest"), 0) << interest;
        EXPECT_TRUE(capture.contains("TXT/English/COWOK_SEMESTER_1:1: event 1.000001: Interest part"))
            << interest << ": " << capture.text();
    }
}

TEST_F(StoryEngineTest, ScriptsThatCannotGoOnEndTheSemester) {
    const std::string cases[] = {
        script({}),                                            // no rows
        script({separator(), row({{"EventID", "1.000001"}})}), // nothing to draw at the start
    };
    for (const auto& text : cases) {
        // Assigning to the same object keeps the engine's link to it and sets both counts back to
        // 0, so each case must report the end by itself.
        callbacks = {};
        start(text);
        EXPECT_EQ(callbacks.semesterEnds, 1) << text;
    }
    // A block that ends on a trailing separator.
    callbacks = {};
    // Without a successor, 1.000001 opens a random block of day 1 alone and becomes active. The
    // next answer finds the pool empty, skips 1.000002 and meets nothing after the separator, so
    // the semester ends.
    start(script({row({{"EventID", "1.000001"}}), row({{"EventID", "1.000002"}}), separator()}));
    engine->Gameplay_GetNextEvent(0);
    EXPECT_EQ(callbacks.semesterEnds, 1);
}

// The engine is built by hand because load would fail the test when parsing returns false. The
// error carries row number 0, as there is no row to name.
TEST_F(StoryEngineTest, UnreadableScriptLeavesAnEmptyWorkingList) {
    log::Capture capture(log::Level::Error);
    engine = std::make_unique<StoryEngine>(holder, random, callbacks);
    engine->setScriptPath("TXT/English/COWOK_SEMESTER_2");
    EXPECT_FALSE(engine->StateGameplay_ParseSemesterScript("{not json"));
    EXPECT_TRUE(engine->gameplay_semesterData.data.empty());
    EXPECT_TRUE(capture.contains("TXT/English/COWOK_SEMESTER_2:0: not JSON")) << capture.text();
}

// ---- resuming ----

TEST_F(StoryEngineTest, ResumeShowsTheSameEventAndRebuildsThePool) {
    const std::string text = script(
        {row({{"EventID", "1.000001"}, {"NextEventID", "1.000002"}}), row({{"EventID", "1.000002"}}),
         separator(), row({{"EventID", "2.000001"}, {"NextEventID", "2.000002"}}),
         row({{"EventID", "2.000002"}}), row({{"EventID", "3.000001"}, {"NextEventID", "3.000002"}}),
         row({{"EventID", "3.000002"}}), row({{"EventID", "4.000001"}}), row({{"EventID", "5.000001"}}),
         separator(),
         row({{"EventID", "6.000001"},
              {"Multibranch", true},
              {"Question", "a"},
              {"Requirement", "Nobody_1_9"}}),
         row({{"EventID", "6.000001"}, {"Multibranch", true}, {"Question", "b"}, {"Requirement", ""}})});
    start(text);
    // The answers 0, 1 and 0 lead through 1.000002 and 2.000001 to 2.000002. That row has no
    // successor, so the comparison below begins in a random block with the openers of days 2 to 5.
    for (int i = 0; i < 3; ++i)
        engine->Gameplay_GetNextEvent(i % 2);
    // The limit of 8 steps keeps an engine that never ends the semester from looping on; the check
    // after the loop then fails.
    for (int step = 0; step < 8 && callbacks.semesterEnds == 0; ++step) {
        // Resume from the stored record with a new holder and engine, then compare.
        SaveDataHelper holder2;
        ASSERT_EQ(holder2.Load(), SaveDataHelper::LoadResult::Loaded);
        // A copy of the random source in its present state lets the second engine make the same
        // draws without using up those of the first.
        RandomSource random2 = random;
        RecordingCallbacks callbacks2;
        StoryEngine engine2(holder2, random2, callbacks2);
        engine2.setScriptPath(engine->scriptPath());
        ASSERT_TRUE(engine2.StateGameplay_ParseSemesterScript(text));
        engine2.Gameplay_GetInitialEvent();
        EXPECT_EQ(engine2.gameplay_activeEvent, engine->gameplay_activeEvent) << "step " << step;
        EXPECT_EQ(ids(engine2.gameplay_randomEvent), pool()) << "step " << step;
        EXPECT_EQ(ids(engine2.gameplay_semesterData.data), working()) << "step " << step;
        // Resuming must leave the record as it was stored: no day added, no event cleared twice.
        EXPECT_EQ(holder2.CurrentSaveData, record()) << "step " << step;
        // Both go on alike.
        engine->Gameplay_GetNextEvent(0);
        // Both engines store into the same preferences, and the second one writes last. The next
        // step therefore loads a record that a resumed engine has written, so small differences
        // would add up and show.
        engine2.Gameplay_GetNextEvent(0);
        EXPECT_EQ(engine2.gameplay_activeEvent, engine->gameplay_activeEvent) << "step " << step;
        EXPECT_EQ(callbacks2.semesterEnds, callbacks.semesterEnds);
    }
    EXPECT_EQ(callbacks.semesterEnds, 1);
}

TEST_F(StoryEngineTest, ResumeShowsTheLineOfAMultibranchRowReachedWithoutAChoice) {
    // The semester is prepared behind its panel (its first event picked and stored), then
    // resumed from the record: the first line must be the one that was picked. The same holds
    // for a row reached through NextEventIfRequirementFail, which shows without a check.
    auto shown = [](const char* question, const char* next) {
        // Two rows share the id. "picked" has a requirement that fails, since no flag Nobody
        // exists, while "other" has none. An engine that chose between the alternatives again on
        // resuming would show "other".
        return row({{"EventID", "1.400000"},
                    {"Multibranch", true},
                    {"Question", question},
                    {"Requirement", std::string(question) == "picked" ? "Nobody_1_9" : ""},
                    {"NextEventID", next}});
    };
    struct Case {
        const char* name;
        std::string text;
        int answers;
    };
    const Case cases[] = {
        {"a linear first event",
         script({shown("picked", "1.5"), shown("other", "1.5"), row({{"EventID", "1.500000"}})}), 0},
        {"a random day opener",
         script({shown("picked", ""), shown("other", ""), separator(), row({{"EventID", "2.000001"}})}), 0},
        {"a requirement-fail target",
         script({row({{"EventID", "1.000001"}, {"NextEventID", "1.000002"}}),
                 row({{"EventID", "1.000002"},
                      {"Requirement", "Mita_2_99"},
                      {"NextEventIfRequirementFail", "1.4"}}),
                 shown("picked", "1.5"), shown("other", "1.5"), row({{"EventID", "1.500000"}})}),
         1},
    };
    for (const auto& c : cases) {
        SetUp();
        start(c.text);
        for (int i = 0; i < c.answers; ++i)
            engine->Gameplay_GetNextEvent(0);
        // Guards the setup: comparing the engines proves something only if the first one really
        // shows the line whose requirement fails.
        ASSERT_EQ(engine->gameplay_activeEvent.Question, "picked") << c.name;
        SaveDataHelper holder2;
        ASSERT_EQ(holder2.Load(), SaveDataHelper::LoadResult::Loaded) << c.name;
        RecordingCallbacks callbacks2;
        StoryEngine engine2(holder2, random, callbacks2);
        engine2.setScriptPath(engine->scriptPath());
        ASSERT_TRUE(engine2.StateGameplay_ParseSemesterScript(c.text)) << c.name;
        engine2.Gameplay_GetInitialEvent();
        EXPECT_EQ(engine2.gameplay_activeEvent, engine->gameplay_activeEvent) << c.name;
        EXPECT_EQ(ids(engine2.gameplay_semesterData.data), working()) << c.name;
    }
}

// A pending day is stored as an id alone, which fits both rows of day 2. The resumed pool must
// hold one row for that day, the same one as before, and not one for each alternative.
TEST_F(StoryEngineTest, ResumeBringsBackOneRowPerPendingDayEvenWithAlternatives) {
    const std::string text =
        script({row({{"EventID", "1.000001"}, {"NextEventID", "1.000002"}}), row({{"EventID", "1.000002"}}),
                separator(),
                row({{"EventID", "2.000001"}, {"Multibranch", true}, {"Question", "a"}, {"Requirement", ""}}),
                row({{"EventID", "2.000001"},
                     {"Multibranch", true},
                     {"Question", "b"},
                     {"Requirement", "Kanca_1_1"}}),
                row({{"EventID", "3.000001"}}), row({{"EventID", "4.000001"}})});
    random.seed(1); // a seed whose first draw leaves day 2 in the pool
    start(text);
    engine->Gameplay_GetNextEvent(0);
    engine->Gameplay_GetNextEvent(0); // the random block opens: days 2, 3 and 4
    ASSERT_EQ(pool().size(), 2u);
    auto pending = pool();
    // The test needs day 2 to be waiting in the pool. If a change of the random source makes the
    // seed draw it first, this check fails and another seed is needed.
    ASSERT_NE(std::find(pending.begin(), pending.end(), "2.000001"), pending.end()) << "the draw took day 2";
    SaveDataHelper holder2;
    ASSERT_EQ(holder2.Load(), SaveDataHelper::LoadResult::Loaded);
    RandomSource random2 = random;
    RecordingCallbacks callbacks2;
    StoryEngine engine2(holder2, random2, callbacks2);
    engine2.setScriptPath(engine->scriptPath());
    ASSERT_TRUE(engine2.StateGameplay_ParseSemesterScript(text));
    engine2.Gameplay_GetInitialEvent();
    EXPECT_EQ(engine2.gameplay_randomEvent, engine->gameplay_randomEvent);
    EXPECT_EQ(engine2.gameplay_activeEvent, engine->gameplay_activeEvent);
    // The alternative of the pending day stays in the working list, so that the day, once
    // drawn, still chooses between its alternatives.
    EXPECT_EQ(ids(engine2.gameplay_semesterData.data), working());
    // The two holders keep separate records, so the flag goes into both. With Kanca at 1 the
    // requirement Kanca_1_1 holds, and day 2 has to show its second line in both engines once it
    // is drawn.
    holder2.CurrentSaveData.AddFlag("Kanca_1");
    record().AddFlag("Kanca_1");
    while (callbacks.semesterEnds == 0) {
        engine->Gameplay_GetNextEvent(0);
        engine2.Gameplay_GetNextEvent(0);
        EXPECT_EQ(engine2.gameplay_activeEvent, engine->gameplay_activeEvent);
    }
    EXPECT_EQ(callbacks2.semesterEnds, 1);
}

// The stored event is not in the script, so the engine reports its id and falls back to the first
// row. This is still treated as a resume: Day stays 4, where a new start would set it to 1.
TEST_F(StoryEngineTest, ResumeWithAnUnknownEventStartsAtTheFirstRow) {
    log::Capture capture(log::Level::Error);
    record().CurrentEventID = "8.000001";
    record().Day = 4;
    start(script(
        {row({{"EventID", "1.000001"}, {"NextEventID", "1.000002"}}), row({{"EventID", "1.000002"}})}));
    EXPECT_EQ(active(), "1.000001");
    EXPECT_EQ(record().Day, 4);
    EXPECT_TRUE(capture.contains("8.000001")) << capture.text();
}

} // namespace
} // namespace tavik
