/*
 * Checks the rules that SaveDataHelper applies to the five stats. AddStat and SetStat change a
 * value, compare it with its row in RequirementData, record the cause of a failure in
 * GameOverState, clamp the value and tell the OnStatChanged listeners; Aka at 100 also goes to the
 * achievement reporter. Other tests set the stats directly and ask for the failure check, the new
 * semester gate or the warning. The rest covers flag requirements, the start of a semester and the
 * listener list itself.
 */
#include <gtest/gtest.h>

#include "record/SaveDataHelper.h"

namespace tavik {
namespace {

using enum EStatusType;

struct RecordingReporter : AchievementReporter {
    std::vector<std::string> keys;
    void checkAchievement(const std::string& key) override { keys.push_back(key); }
};

// Starts each test with all stats at 50 and a table that differs from the default in two rows: Kes
// needs 30 for a new semester, and Mon no longer ends the game above its maximum. Results that
// depend on these rows show that the helper reads its table and not fixed limits.
class SaveDataHelperStats : public ::testing::Test {
protected:
    SaveDataHelperStats() {
        helper.RequirementData = SaveDataHelper::defaultRequirementData();
        helper.RequirementData[statusIndex(Kes)].NewSemesterMinValue = 30;
        helper.RequirementData[statusIndex(Mon)].GameOverWhenOverMax = false;
        helper.CurrentSaveData.Stats = {50, 50, 50, 50, 50};
        helper.achievementReporter = &reporter;
        // The members are already constructed when this body runs, so the helper can take the
        // reporter's address and the listener can write to heard.
        helper.OnStatChanged.add([this](EStatusType t) { heard.push_back(t); });
    }
    SaveDataHelper helper;
    RecordingReporter reporter;
    std::vector<EStatusType> heard;
};

TEST(SaveDataHelperBands, DefaultTable) {
    auto rows = SaveDataHelper::defaultRequirementData();
    ASSERT_EQ(rows.size(), 5u);
    for (EStatusType t : ALL_STATUS_TYPES) {
        const auto& row = rows[statusIndex(t)];
        // Rows must stand in the order of statusIndex, because the fixture picks them by position.
        EXPECT_EQ(row.StatusType, t);
        EXPECT_EQ(row.MinMaxValue, (StatusRequirementData::MinMax{0, 100}));
        EXPECT_EQ(row.GameOverWhenOverMax, t != Aka);
        EXPECT_EQ(row.NewSemesterMinValue, t == Aka ? 75 : 0);
    }
    EXPECT_EQ(SaveDataHelper().RequirementData, rows) << "a new holder starts with the game's table";
}

TEST_F(SaveDataHelperStats, AddStatTestsClampsAndTells) {
    struct Case {
        EStatusType type;
        int start;
        int add;
        int after;
        int gameOver;
        bool heard;
    };
    // The gameOver column holds the numbers of GAME_OVER, with 0 for a game that goes on.
    const Case cases[] = {
        {Kes, 5, -5, 0, 3, true},            // reaching the minimum fails: MIN_KES
        {Kes, 95, 10, 100, 4, true},         // over the maximum: MAX_KES, clamped
        {Kes, 50, 0, 50, 0, false},          // nothing at all
        {Mon, 90, 30, 100, 0, true},         // over the maximum ends nothing for money here
        {Aka, 90, 50, 100, 0, true},         // academics never fail upwards
        {Aka, 10, -30, 0, 9, true},          // LOW_AKA
        {Mod, 50, -60, 0, 1, true},          // MIN_MOD, clamped to the minimum
        {Soc, 99, 2, 100, 8, true},          // MAX_SOC
        {Soc, 50, 2147483647, 100, 8, true}, // no overflow on the way
    };
    for (const auto& c : cases) {
        // A recorded cause is not overwritten, so without this reset the second row would still
        // show the 3 of the first.
        helper.CurrentSaveData.GameOverState = 0;
        helper.CurrentSaveData.Stats[statusIndex(c.type)] = c.start;
        heard.clear();
        helper.AddStat(c.type, c.add);
        EXPECT_EQ(helper.CurrentSaveData.stat(c.type), c.after) << statusTypeName(c.type) << c.start << c.add;
        EXPECT_EQ(helper.CurrentSaveData.GameOverState, c.gameOver)
            << statusTypeName(c.type) << c.start << c.add;
        EXPECT_EQ(heard, c.heard ? std::vector{c.type} : std::vector<EStatusType>{});
    }
}

TEST_F(SaveDataHelperStats, FirstCauseIsKeptWhenSeveralStatsFail) {
    // the answer handling applies Aka, Kes, Mod, Mon, Soc in that order
    helper.CurrentSaveData.Stats = {3, 3, 50, 3, 3};
    // Aka rises to 55 and the other four each go from 3 to -2. Kes comes first among them, so
    // MIN_KES stays while Mod, Mon and Soc are still clamped to 0 and announced.
    helper.AddStat(Aka, 5);
    helper.AddStat(Kes, -5);
    helper.AddStat(Mod, -5);
    helper.AddStat(Mon, -5);
    helper.AddStat(Soc, -5);
    EXPECT_EQ(helper.CurrentSaveData.GameOverState, gameOverValue(GAME_OVER::MIN_KES));
    EXPECT_EQ(helper.CurrentSaveData.Stats, (std::vector<int>{0, 0, 55, 0, 0})) << "every stat still clamps";
    EXPECT_EQ(heard, (std::vector{Aka, Kes, Mod, Mon, Soc}));

    // A cause already in the save also holds against SetStat: Kes at -10 is clamped, but MIN_MOD
    // remains.
    helper.CurrentSaveData.GameOverState = gameOverValue(GAME_OVER::MIN_MOD);
    helper.SetStat(Kes, -10);
    EXPECT_EQ(helper.CurrentSaveData.GameOverState, gameOverValue(GAME_OVER::MIN_MOD));
    EXPECT_EQ(helper.CurrentSaveData.stat(Kes), 0);
}

TEST_F(SaveDataHelperStats, MaxAkaIsReportedOnEveryChangeThatEndsAtHundred) {
    // Reports follow the value after clamping: 100 reports, 100 + 7 is clamped to 100 and reports
    // again, 99 does not, and the step back to 100 reports a third time. Kes at 100 adds none. The
    // helper does not filter repeats, so a reporter must accept the same key more than once.
    helper.SetStat(Aka, 100);
    helper.AddStat(Aka, 7);
    helper.AddStat(Aka, -1);
    helper.AddStat(Aka, 1);
    helper.SetStat(Kes, 100);
    EXPECT_EQ(reporter.keys, (std::vector<std::string>{"MAX_AKA", "MAX_AKA", "MAX_AKA"}));
}

TEST_F(SaveDataHelperStats, SetStatAlwaysTestsAndTells) {
    // Mod is already 50 and is announced all the same, whereas AddStat with 0 stays silent.
    helper.SetStat(Mod, 50);
    // The fixture lifts only the upper limit for Mon; reaching 0 still ends the game.
    helper.SetStat(Mon, 0);
    EXPECT_EQ(heard, (std::vector{Mod, Mon}));
    EXPECT_EQ(helper.CurrentSaveData.GameOverState, gameOverValue(GAME_OVER::MIN_MON));
}

TEST_F(SaveDataHelperStats, StatWithoutRowIsNeitherTestedNorClamped) {
    // Erasing the row moves the later ones forward, so their positions no longer match
    // statusIndex.
    helper.RequirementData.erase(helper.RequirementData.begin() + statusIndex(Soc));
    helper.SetStat(Soc, 500);
    EXPECT_EQ(helper.CurrentSaveData.stat(Soc), 500);
    EXPECT_EQ(helper.CurrentSaveData.GameOverState, 0);
    EXPECT_EQ(helper.GetStatusRequirement(Soc), std::nullopt);
    EXPECT_EQ(helper.CheckStatsPass(Soc), GAME_OVER::NO);
    EXPECT_EQ(heard, std::vector{Soc});
}

TEST_F(SaveDataHelperStats, CheckStatsPassOfAllStatsGivesTheFirstCauseInIndexOrder) {
    // The index order is Kes, Mod, Aka, Soc, Mon. Soc and Mon are both at 0 and Soc has the lower
    // index; in the next set Mod at 150 comes before Soc at 0, so the index decides and not the
    // kind of failure.
    helper.CurrentSaveData.Stats = {50, 50, 50, 0, 0};
    EXPECT_EQ(helper.CheckStatsPass(), GAME_OVER::MIN_SOC);
    helper.CurrentSaveData.Stats = {50, 150, 50, 0, 50};
    EXPECT_EQ(helper.CheckStatsPass(), GAME_OVER::MAX_MOD);
    helper.CurrentSaveData.Stats = {50, 50, 50, 50, 50};
    EXPECT_EQ(helper.CheckStatsPass(), GAME_OVER::NO);
}

TEST_F(SaveDataHelperStats, NewSemesterGate) {
    struct Case {
        std::vector<int> stats;
        bool passes;
    };
    // Each stat is held against its row's NewSemesterMinValue: 30 for Kes, 75 for Aka and 0 for
    // the rest. A stat at 0 therefore passes here although CheckStatsPass counts it as a failure,
    // while -1 does not.
    const Case cases[] = {
        {{30, 1, 75, 1, 1}, true},   {{29, 1, 75, 1, 1}, false},  // Kes below its minimum of 30
        {{30, 1, 74, 1, 1}, false},                               // Aka below 75
        {{30, -1, 90, 0, 0}, false}, {{100, 0, 100, 0, 0}, true}, // equal passes
    };
    for (const auto& c : cases) {
        helper.CurrentSaveData.Stats = c.stats;
        EXPECT_EQ(helper.CheckNewSemesterStatsPass(), c.passes) << c.stats[0] << "," << c.stats[2];
    }
    helper.RequirementData.clear();
    helper.CurrentSaveData.Stats = {0, 0, 0, 0, 0};
    EXPECT_TRUE(helper.CheckNewSemesterStatsPass()) << "stats without a row are skipped";
}

TEST_F(SaveDataHelperStats, RequirementLists) {
    helper.CurrentSaveData.FlagName = {"Mita", "Interest"};
    helper.CurrentSaveData.FlagValue = {2, 3};
    // A condition reads as a name with its lowest and highest value, both included: Mita is 2 and
    // fits 2 to 99, Interest is 3 and fits 0 to 3. Conditions separated by commas must all hold,
    // in whatever order they stand. An absent or empty text sets no condition, whereas a bound
    // that is not a number makes it fail.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, true},          {"", true},
        {"Mita_2_99", true},           {"Mita_2_99,Interest_0_3", true},
        {"Mita_2_99,Any_7_99", false}, {"Any_7_99,Mita_2_99", false},
        {"Mita_2_99,", false}, // an empty condition cannot hold
        {"Mita_x_99", false},
    };
    for (const auto& [text, holds] : cases) {
        EXPECT_EQ(helper.CheckRequirementValid(text), holds) << text.value_or("(absent)");
    }
}

TEST_F(SaveDataHelperStats, WarningTest) {
    // The limits 20 and 80 themselves warn, while 21 and 79 do not. Aka, third in the list, is
    // quiet at 95 but warns at 20.
    const std::pair<std::vector<int>, bool> cases[] = {
        {{21, 79, 50, 21, 79}, false}, {{50, 50, 95, 50, 50}, false}, {{50, 50, 50, 80, 50}, true},
        {{20, 50, 50, 50, 50}, true},  {{80, 50, 50, 50, 50}, true},  {{50, 50, 20, 50, 50}, true},
        {{50, 20, 50, 50, 50}, true},  {{50, 80, 50, 50, 50}, true},  {{50, 50, 50, 50, 20}, true},
        {{50, 50, 50, 50, 80}, true},  {{50, 50, 50, 20, 50}, true},
    };
    for (const auto& [stats, warns] : cases) {
        helper.CurrentSaveData.Stats = stats;
        EXPECT_EQ(helper.checkIsWarningStat(), warns)
            << stats[0] << stats[1] << stats[2] << stats[3] << stats[4];
    }
}

TEST_F(SaveDataHelperStats, NewSemesterResetsTheSemesterOnly) {
    SaveData& d = helper.CurrentSaveData;
    d.Day = 60;
    d.Semester = 2;
    d.CurrentEventID = "S2_E40";
    d.RandomCount = 4;
    d.CompletedEvent = 7;
    d.ClearedEventIds = {"a", "b"};
    d.UnfinishedRandomEventIds = {"c"};
    d.FlagName = {"Mita"};
    d.FlagValue = {2};
    d.Stats = {10, 20, 30, 40, 60};
    d.GameOverState = 9;
    // Counters and event lists belong to one semester and start again, with Day at 1 and not 0.
    // Flags, stats and even GameOverState carry over, so a caller that needs the last one cleared
    // must do it separately.
    helper.NewSemester();
    EXPECT_EQ(d.Day, 1);
    EXPECT_EQ(d.Semester, 3);
    EXPECT_EQ(d.CurrentEventID, "");
    EXPECT_EQ(d.RandomCount, 0);
    EXPECT_EQ(d.CompletedEvent, 0);
    EXPECT_TRUE(d.ClearedEventIds.empty());
    EXPECT_TRUE(d.UnfinishedRandomEventIds.empty());
    EXPECT_EQ(d.FlagName, std::vector<std::string>{"Mita"});
    EXPECT_EQ(d.Stats, (std::vector<int>{10, 20, 30, 40, 60}));
    EXPECT_EQ(d.GameOverState, 9);
}

TEST(StatChange, ListenersRunInOrderAndCanLeaveDuringACall) {
    StatChange change;
    std::vector<std::string> calls;
    // Captured by reference, since the first listener is added before the second has an id; when
    // it runs, the variable holds the real one.
    StatChange::ListenerId second = 0;
    StatChange::ListenerId first = change.add([&](EStatusType t) {
        calls.push_back("first " + std::string(statusTypeName(t)));
        change.remove(second); // removes a later listener during the call
        change.add([&](EStatusType) { calls.push_back("late"); });
    });
    second = change.add([&](EStatusType) { calls.push_back("second"); });
    change.add([&](EStatusType) { calls.push_back("third"); });
    // The call copes with changes to the list while it runs: the removed second is skipped, third
    // still runs, and the listener added meanwhile waits for the next call.
    change(Mon);
    EXPECT_EQ(calls, (std::vector<std::string>{"first Mon", "third"}));
    // Without this the next call would add one more "late" listener, as the first one does each
    // time it runs.
    change.remove(first);
    change.remove(12345); // not added: nothing happens
    calls.clear();
    change(Kes);
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
    EXPECT_EQ(change.size(), 2);
}

} // namespace
} // namespace tavik
