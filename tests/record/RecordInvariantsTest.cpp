/*
 * Checks testing::recordProblem, which returns nothing for a record that holds and otherwise a
 * text saying what is wrong. The first test feeds it a default-constructed record and one from the
 * new-game reset, and neither may be refused. The second starts from that same reset record,
 * breaks it in one way per case and looks for the expected words in the text.
 */
#include "tests/support/RecordInvariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "record/SaveDataHelper.h"

namespace tavik {
namespace {

// Runs both resets on a fresh holder and returns a copy, so a caller can break its record without
// touching the next one.
SaveData newGameRecord() {
    SaveDataHelper holder;
    holder.DefaultStat();
    holder.DefaultInfo();
    return holder.CurrentSaveData;
}

TEST(RecordInvariantsTest, TheRecordsTheGameMakesHold) {
    EXPECT_EQ(testing::recordProblem(SaveData{}), std::nullopt) << "a record before the first new game";
    EXPECT_EQ(testing::recordProblem(newGameRecord()), std::nullopt);
}

TEST(RecordInvariantsTest, EachBrokenFieldIsNamed) {
    struct Case {
        const char* name;
        std::function<void(SaveData&)> breakIt;
        const char* said;
    };
    // Each change leaves the other rules satisfied, so the report has to come from the broken one.
    // The last case gives one flag name while FlagValue is still empty after the reset, so the two
    // lists no longer pair up.
    const Case cases[] = {
        {"a mask cut short", [](SaveData& d) { d.mitaEvent = "001"; }, "mitaEvent"},
        {"a mask with another mark", [](SaveData& d) { d.lenaEvent = "0x01"; }, "lenaEvent"},
        {"achievement slots cut short", [](SaveData& d) { d.achievementList.pop_back(); }, "achievementList"},
        {"a semester after the ending", [](SaveData& d) { d.Semester = 8; }, "Semester"},
        {"a negative day", [](SaveData& d) { d.Day = -1; }, "Day"},
        {"a negative count", [](SaveData& d) { d.CompletedEvent = -3; }, "negative count"},
        {"countOpen out of its cycle", [](SaveData& d) { d.countOpen = 3; }, "countOpen"},
        {"an unknown game over", [](SaveData& d) { d.GameOverState = 12; }, "GameOverState"},
        {"an unknown gender", [](SaveData& d) { d.Gender = "X"; }, "Gender"},
        {"an unknown language", [](SaveData& d) { d.Language = "French"; }, "Language"},
        {"an unknown sign-in state", [](SaveData& d) { d.isLogin = 3; }, "isLogin"},
        {"unpaired flags", [](SaveData& d) { d.FlagName = {"Mita"}; }, "FlagName"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData d = newGameRecord();
        c.breakIt(d);
        auto problem = testing::recordProblem(d);
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(c.said), std::string::npos) << *problem;
    }
}

} // namespace
} // namespace tavik
