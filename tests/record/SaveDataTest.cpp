/*
 * Checks the save record's flags, requirements, status bands and number parsing, mostly through
 * tables of cases. A flag is one index shared by two parallel lists, FlagName and FlagValue;
 * withFlags fills them from pairs and flagsOf turns them back into pairs, so a whole record
 * compares in one step. Tables that need a record build a new one for each row, so no row sees
 * what an earlier one left behind.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "record/SaveData.h"

namespace tavik {
namespace {

using Flags = std::vector<std::pair<std::string, int>>;

// Fills both lists directly rather than through AddFlag, so a case's starting state does not
// depend on the parsing it tests.
SaveData withFlags(const Flags& flags) {
    SaveData d;
    for (const auto& [name, value] : flags) {
        d.FlagName.push_back(name);
        d.FlagValue.push_back(value);
    }
    return d;
}

// Walks by the number of names and reads the value at the same index, so FlagValue must be at
// least as long as FlagName. Order is kept.
Flags flagsOf(const SaveData& d) {
    Flags out;
    for (std::size_t i = 0; i < d.FlagName.size(); ++i)
        out.emplace_back(d.FlagName[i], d.FlagValue[i]);
    return out;
}

TEST(SaveData, AddCountOpenCycles) {
    // Below 2 the count goes up by one, even from -3; from 2 upwards it returns to 0, so a stored
    // 5 also comes back into the cycle.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 0}, {5, 0}, {-3, -2}};
    for (auto [before, after] : cases) {
        SaveData d;
        d.countOpen = before;
        d.addCountOpen();
        EXPECT_EQ(d.countOpen, after) << before;
    }
}

TEST(SaveData, AddDayAndCompletedEvent) {
    SaveData d;
    d.Day = 4;
    d.AddDay(3);
    d.SetCompletedEvent(9);
    EXPECT_EQ(d.Day, 7);
    EXPECT_EQ(d.CompletedEvent, 9);
}

TEST(SaveData, AddFlag) {
    struct Case {
        Flags before;
        std::vector<std::string> texts;
        Flags after;
    };
    // A text is a comma-separated list of name_points entries, and an entry without points adds
    // one. A known name is summed in place and a new one goes to the end; Rika stays listed when 1
    // - 1 brings it to 0.
    const Case cases[] = {
        {{}, {"Mita_2"}, {{"Mita", 2}}},
        {{}, {"Mita_2", "Mita_2"}, {{"Mita", 4}}},
        {{}, {"Lena"}, {{"Lena", 1}}},
        {{{"Rika", 1}}, {"Rika_-1,Sohib"}, {{"Rika", 0}, {"Sohib", 1}}},
        {{}, {"Interest_3"}, {{"Interest", 3}}},
        {{}, {"A_B_C"}, {{"A", 1}}},
        {{}, {"Rika_-3"}, {{"Rika", -3}}},
        {{{"Mita", 1}}, {"mita_1"}, {{"Mita", 1}, {"mita", 1}}}, // names are case-sensitive
        {{{"Mita", 1}}, {"Mita_-4"}, {{"Mita", -3}}},
        // malformed numbers count one point; entries without a name are skipped
        {{}, {"Mita_x"}, {{"Mita", 1}}},
        {{}, {"Interest_"}, {{"Interest", 1}}},
        {{}, {"Mita_99999999999"}, {{"Mita", 1}}},
        {{}, {"Mita_2,,_3,Lena"}, {{"Mita", 2}, {"Lena", 1}}},
        {{}, {"Mita_+2", "Mita_ 3 "}, {{"Mita", 5}}},
        // sums stop at the edge of 32 bits
        {{{"Mita", 2147483600}}, {"Mita_100"}, {{"Mita", 2147483647}}},
    };
    for (const auto& c : cases) {
        SaveData d = withFlags(c.before);
        for (const auto& t : c.texts)
            d.AddFlag(t);
        // Compares names, values and order together. The message takes the first text, so a row
        // needs at least one.
        EXPECT_EQ(flagsOf(d), c.after) << c.texts.front();
        // flagsOf stops at the last name, so a surplus value would show only here.
        EXPECT_EQ(d.FlagName.size(), d.FlagValue.size());
    }
}

TEST(SaveData, MalformedFlagAndRequirementTextsAreLoggedByName) {
    log::Capture capture(log::Level::Warning);
    SaveData d = withFlags({{"Mita", 2}});
    d.AddFlag("Mita_zwei");
    EXPECT_TRUE(capture.contains("Mita_zwei"));
    // The unreadable points still count as one: 2 + 1 = 3.
    EXPECT_EQ(d.GetFlagValueByName("Mita"), 3);
    EXPECT_FALSE(d.CheckRequirement("Mita_2"));
    // The quotes belong to the searched text, so the log must give the condition whole.
    EXPECT_TRUE(capture.contains("\"Mita_2\""));
    EXPECT_FALSE(d.CheckRequirement("Mita_0_lots"));
    EXPECT_TRUE(capture.contains("Mita_0_lots"));
}

TEST(SaveData, CheckRequirement) {
    struct Case {
        Flags flags;
        const char* condition;
        bool holds;
    };
    const Flags mitaInterest = {{"Mita", 2}, {"Interest", 8}};
    // Conditions read head_minimum_maximum with both ends included. "Any" needs one flag in range
    // and "All" every flag, so with no flags "All" holds and "Any" does not. A missing name fails
    // even for 0 to 99. The last row fails although there is no flag to test, so bad numbers count
    // before the flags do.
    const Case cases[] = {
        {mitaInterest, "Any_7_99", true},
        {mitaInterest, "All_2_99", true},
        {mitaInterest, "All_3_99", false},
        {mitaInterest, "Mita_2_2", true},
        {mitaInterest, "Lena_0_99", false},
        {mitaInterest, "Mita_3_99", false},
        {mitaInterest, "Interest_8_8", true},
        {mitaInterest, "Mita_-5_2_extra", true}, // further pieces are ignored
        {{}, "All_5_9", true},
        {{}, "Any_0_0", false},
        {{{"Rika", -2}}, "Rika_-3_-1", true},
        // malformed conditions fail
        {mitaInterest, "", false},
        {mitaInterest, "Mita", false},
        {mitaInterest, "Mita_2", false},
        {mitaInterest, "Mita_a_99", false},
        {mitaInterest, "All__99", false},
        {{}, "All_x_9", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withFlags(c.flags).CheckRequirement(c.condition), c.holds) << c.condition;
    }
}

TEST(SaveData, FlagLookups) {
    // Lena and Mita share the value 2, so a lookup by value has a tie: the first stored wins
    // unless it is in the excluded names.
    SaveData d = withFlags({{"Lena", 2}, {"Mita", 2}, {"Rika", 5}});
    EXPECT_EQ(d.GetFlagValueByName("Rika"), 5);
    // An unknown name reads as 0, the same as a flag whose value is 0.
    EXPECT_EQ(d.GetFlagValueByName("Agnes"), 0);
    EXPECT_EQ(d.GetFlagNameByValue(2), "Lena");
    EXPECT_EQ(d.GetFlagNameByValue(2, {"Lena"}), "Mita");
    EXPECT_EQ(d.GetFlagNameByValue(2, {"Lena", "Mita"}), std::nullopt);
    EXPECT_EQ(d.GetFlagNameByValue(3), std::nullopt);
    // With two integers the first acts as a position and the second as the value expected there:
    // position 2 is Rika with 5, position 1 is Mita with 2, and 3 and -1 are outside the list.
    EXPECT_EQ(d.GetFlagNameByValue(2, 5), "Rika");
    EXPECT_EQ(d.GetFlagNameByValue(1, 5), std::nullopt);
    EXPECT_EQ(d.GetFlagNameByValue(3, 5), std::nullopt);
    EXPECT_EQ(d.GetFlagNameByValue(-1, 5), std::nullopt);
}

TEST(SaveData, BandTest) {
    struct Case {
        EStatusType type;
        int value;
        bool overMaxEnds;
        GAME_OVER cause;
    };
    using enum EStatusType;
    // The band is 0 to 100. The minimum itself already ends the game, the maximum does not: 0
    // gives MIN_KES, 100 gives NO, 101 gives MAX_KES. Clearing overMaxEnds lifts the upper end
    // only, as Soc at 0 shows, and Aka has no upper cause even at 140.
    const Case cases[] = {
        {Kes, 0, true, GAME_OVER::MIN_KES},   {Kes, 1, true, GAME_OVER::NO},
        {Kes, 100, true, GAME_OVER::NO},      {Kes, 101, true, GAME_OVER::MAX_KES},
        {Kes, 101, false, GAME_OVER::NO},     {Mod, -4, true, GAME_OVER::MIN_MOD},
        {Mod, 150, true, GAME_OVER::MAX_MOD}, {Aka, 0, true, GAME_OVER::LOW_AKA},
        {Aka, 140, true, GAME_OVER::NO},      {Soc, 0, false, GAME_OVER::MIN_SOC},
        {Soc, 101, true, GAME_OVER::MAX_SOC}, {Mon, 0, true, GAME_OVER::MIN_MON},
        {Mon, 120, true, GAME_OVER::MAX_MON}, {Mon, 120, false, GAME_OVER::NO},
    };
    for (const auto& c : cases) {
        SaveData d;
        d.Stats[statusIndex(c.type)] = c.value;
        StatusRequirementData row{c.type, {0, 100}, c.overMaxEnds, 30};
        EXPECT_EQ(d.CheckValueIsBetweenMinMax(row), c.cause) << statusTypeName(c.type) << " " << c.value;
    }
    SaveData d;
    // Kes is the first entry and Mod the second. Reaching the limit is enough: 30 passes 30, 29
    // does not.
    d.Stats = {30, 29, 0, 0, 0};
    EXPECT_TRUE(d.CheckValueNewSemester(EStatusType::Kes, 30));
    EXPECT_FALSE(d.CheckValueNewSemester(EStatusType::Mod, 30));
}

TEST(SaveData, AuthoringChecksNameTheProblem) {
    struct Case {
        bool flag; // else a requirement list
        const char* text;
        const char* reason; // "" when well formed
    };
    // These checks are stricter than play: "Mita_x" is refused here, while AddFlag gives it one
    // point. A trailing comma leaves an empty entry, which is reported, but a wholly empty text is
    // well formed. A_B_C passes although B is no number.
    const Case cases[] = {
        {true, "", ""},
        {true, "Mita_2,Lena,A_B_C,Rika_-1", ""},
        {true, "Mita_x", "the points \"x\" of \"Mita_x\" are not a decimal integer"},
        {true, "Mita_2,", "the entry \"\" has no flag name"},
        {true, "_3", "the entry \"_3\" has no flag name"},
        {false, "", ""},
        {false, "Mita_2_99,Any_7_99,All_0_5,Lena_-1_1_x", ""},
        {false, "Mita_2", "the condition \"Mita_2\" is not head_minimum_maximum"},
        {false, "Mita_2_99,", "the condition \"\" is not head_minimum_maximum"},
        {false, "Any_a_9", "the minimum \"a\" of \"Any_a_9\" is not a decimal integer"},
        {false, "Any_1_9.5", "the maximum \"9.5\" of \"Any_1_9.5\" is not a decimal integer"},
        {false, "_1_9", "the condition \"_1_9\" has no head"},
    };
    for (const auto& c : cases) {
        SaveData::TextCheck check =
            c.flag ? SaveData::isWellFormedFlagText(c.text) : SaveData::isWellFormedRequirementText(c.text);
        // The expected result follows from the reason, so a row cannot contradict itself.
        EXPECT_EQ(check.ok, std::string(c.reason).empty()) << c.text;
        EXPECT_EQ(check.reason, c.reason) << c.text;
    }
}

TEST(SaveData, ParseDecimal) {
    // The whole text must be a number that fits 32 bits; a sign and outer spaces are allowed, and
    // "12a" is not cut down to 12. {} stands for no value. The lowest int is written as a
    // subtraction because 2147483648 alone does not fit an int.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},
        {"-7", -7},
        {"+7", 7},
        {" 12 ", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"", {}},
        {"-", {}},
        {"1.5", {}},
        {"0x10", {}},
        {"1e3", {}},
        {"12a", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(SaveData::parseDecimal(text), value) << text;
}

} // namespace
} // namespace tavik
