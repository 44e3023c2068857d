// The invariants of the record of a run under way: a registered record keeps them all, and each
// way of breaking one is named by its field, never with the record's own texts.
#include <gtest/gtest.h>

#include <functional>

#include "record/RecordInvariants.h"
#include "record/SaveDataHelper.h"
#include "tests/record/RecordSamples.h"

namespace tavik {
namespace {

TEST(RecordInvariants, ARunUnderWayAndANewGameKeepThemAll) {
    const auto bands = SaveDataHelper::defaultRequirementData();
    EXPECT_EQ(recordInvariantViolations(testing::typicalRecord(), bands), std::vector<std::string>{});
    // A first start: the holder's new-game reset on an empty record, then the registration.
    SaveDataHelper helper;
    helper.DefaultStat();
    helper.DefaultInfo();
    helper.CurrentSaveData.Language = "Korea";
    EXPECT_EQ(recordInvariantViolations(helper.CurrentSaveData, bands), std::vector<std::string>{});
    // The band ends belong to the band; the ending semester and the ending's result are stored ones.
    SaveData edge = testing::typicalRecord();
    edge.Stats = {0, 100, 0, 100, 0};
    edge.Semester = 7;
    edge.GameOverState = gameOverValue(GAME_OVER::ENDING);
    EXPECT_EQ(recordInvariantViolations(edge, bands), std::vector<std::string>{});
}

TEST(RecordInvariants, EachBrokenInvariantIsNamed) {
    struct Case {
        const char* reason;
        std::function<void(SaveData&)> breakIt;
    };
    const Case cases[] = {
        {"Stats holds 4 entries", [](SaveData& d) { d.Stats.pop_back(); }},
        {"FlagName holds 4 names but FlagValue 3", [](SaveData& d) { d.FlagValue.pop_back(); }},
        {"FlagName holds one name twice, at entries 1 and 4", [](SaveData& d) { d.FlagName[3] = "Mita"; }},
        {"Gender is neither COWOK nor CEWEK", [](SaveData& d) { d.Gender = "cowok"; }},
        {"Semester is 0, not 1 to 7", [](SaveData& d) { d.Semester = 0; }},
        {"Semester is 8, not 1 to 7", [](SaveData& d) { d.Semester = 8; }},
        {"Day is 0, below 1", [](SaveData& d) { d.Day = 0; }},
        {"Language is not English, Indonesia or Korea", [](SaveData& d) { d.Language.clear(); }},
        {"GameOverState is 11, no stored result",
         [](SaveData& d) { d.GameOverState = gameOverValue(GAME_OVER::TINGGAL_KELAS); }},
        {"GameOverState is -1, no stored result", [](SaveData& d) { d.GameOverState = -1; }},
        {"Stats entry 4 is 101, outside its band 0 to 100", [](SaveData& d) { d.Stats[4] = 101; }},
        {"Stats entry 0 is -1, outside its band 0 to 100", [](SaveData& d) { d.Stats[0] = -1; }},
        {"lenaEvent is not four characters 0 or 1", [](SaveData& d) { d.lenaEvent = "010"; }},
        {"mitaEvent is not four characters 0 or 1", [](SaveData& d) { d.mitaEvent.clear(); }},
        {"rikaEvent is not four characters 0 or 1", [](SaveData& d) { d.rikaEvent = "0020"; }},
        {"agnesEvent is not four characters 0 or 1", [](SaveData& d) { d.agnesEvent = "00001"; }},
        {"achievementList is not fifty characters 0 or 1", [](SaveData& d) { d.achievementList.pop_back(); }},
        {"achievementList is not fifty characters 0 or 1", [](SaveData& d) { d.achievementList[7] = '2'; }},
        {"countOpen is 3, not 0 to 2", [](SaveData& d) { d.countOpen = 3; }},
        {"lastOpenRate is empty", [](SaveData& d) { d.lastOpenRate.clear(); }},
        {"lastOpenAds is empty", [](SaveData& d) { d.lastOpenAds.clear(); }},
        {"isLogin is 3, not 0 to 2", [](SaveData& d) { d.isLogin = 3; }},
    };
    const auto bands = SaveDataHelper::defaultRequirementData();
    for (const Case& c : cases) {
        SaveData d = testing::typicalRecord();
        c.breakIt(d);
        const auto reasons = recordInvariantViolations(d, bands);
        ASSERT_EQ(reasons.size(), 1u) << c.reason;
        EXPECT_NE(reasons[0].find(c.reason), std::string::npos) << reasons[0];
    }
}

TEST(RecordInvariants, StatsAreCheckedOnlyAgainstTheBandsGivenAndTextsAreNeverQuoted) {
    SaveData d = testing::typicalRecord();
    d.Stats = {150, -20, 50, 50, 50};
    EXPECT_EQ(recordInvariantViolations(d), std::vector<std::string>{});
    auto narrow = SaveDataHelper::defaultRequirementData();
    narrow[statusIndex(EStatusType::Aka)].MinMaxValue = {10, 40};
    d.Stats = {50, 50, 50, 50, 50};
    EXPECT_EQ(recordInvariantViolations(d, narrow),
              std::vector<std::string>{"Stats entry 2 is 50, outside its band 10 to 40"});
    // Several broken at once come in field order.
    d.Gender = "Robot";
    d.Language = "Klingon";
    d.mitaEvent = "Klingon";
    const auto reasons = recordInvariantViolations(d, narrow);
    ASSERT_EQ(reasons.size(), 4u);
    EXPECT_EQ(reasons[0], "Gender is neither COWOK nor CEWEK");
    EXPECT_NE(reasons[1].find("Stats entry 2"), std::string::npos);
    EXPECT_EQ(reasons[2], "Language is not English, Indonesia or Korea");
    EXPECT_EQ(reasons[3], "mitaEvent is not four characters 0 or 1");
    for (const auto& r : reasons)
        EXPECT_EQ(r.find("Klingon"), std::string::npos) << r;
}

} // namespace
} // namespace tavik
