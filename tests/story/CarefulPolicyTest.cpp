#include <gtest/gtest.h>

#include <vector>

#include "record/SaveData.h"
#include "story/CarefulPolicy.h"
#include "story/RomancePolicy.h"
#include "story/SemesterItem.h"

namespace tavik {
namespace {

// The careful player: out of the warning zones first, then academics up to 90, then the lowest
// other stat; a tie takes the first answer.
TEST(CarefulPolicy, OutOfTheWarningZonesThenStudy) {
    struct Case {
        const char* why;
        std::vector<int> stats; // kes, mod, aka, soc, mon
        int kes1, aka1, kes2, aka2;
        int expected;
    };
    const Case cases[] = {
        {"the first answer would put health at 20", {23, 50, 60, 50, 50}, -3, +2, 0, 0, 1},
        {"both safe: more academics", {50, 50, 60, 50, 50}, -1, 0, -1, +2, 1},
        {"academics above 90 count as 90", {40, 50, 89, 50, 50}, 0, +5, +1, +1, 1},
        {"a tie takes the first answer", {50, 50, 60, 50, 50}, -1, +1, -1, +1, 0},
        {"a high academics value is no warning", {50, 50, 79, 50, 50}, 0, +10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SaveData record;
        record.Stats = c.stats;
        SemesterItem event;
        event.Answer_1 = "a";
        event.Answer_2 = "b";
        event.KES_1 = c.kes1;
        event.AKA_1 = c.aka1;
        event.KES_2 = c.kes2;
        event.AKA_2 = c.aka2;
        EXPECT_EQ(CarefulPolicy::answer(record, event), c.expected) << c.why;
    }
}

// The player after one person takes the answer that leads to that person's flag or gives
// affection, unless a stat would stand in a warning zone after it; another person's flag and
// lowering the person's own count against an answer.
TEST(RomancePolicy, ThePersonsAnswerUnlessItWarns) {
    struct Case {
        const char* why;
        const char* person;
        const char* flagOfFirstJump; // the flag of the event answer 1 jumps to
        const char* interest;
        int kes1;
        int expected;
    };
    const Case cases[] = {
        {"answer 1 leads to her flag", "Mita", "Mita_1", "", 0, 0},
        {"answer 1 leads to another girl's flag", "Rika", "Mita_1", "", 0, 1},
        {"answer 1 lowers her own flag", "Mita", "Mita_-1", "", 0, 1},
        {"answer 2 gives affection", "Mita", "", "0|1", 0, 1},
        {"her flag would leave health at 20: the careful answer", "Mita", "Mita_1", "", -30, 1},
        {"nothing between the answers: the careful answer", "Mita", "", "", -1, 1},
    };
    for (const Case& c : cases) {
        SaveData record;
        record.Stats = {50, 50, 60, 50, 50};
        SemesterItem event;
        event.EventID = "1.000000";
        event.NextEventID = "1.100000|1.200000";
        event.Answer_1 = "a";
        event.Answer_2 = "b";
        event.KES_1 = c.kes1;
        if (*c.interest) event.Interest = c.interest;
        SemesterItem first, second;
        first.EventID = "1.100000";
        if (*c.flagOfFirstJump) first.Flag = c.flagOfFirstJump;
        second.EventID = "1.200000";
        const std::vector<SemesterItem> script = {event, first, second};
        EXPECT_EQ(RomancePolicy(c.person).answer(record, event, script), c.expected) << c.why;
    }
}

} // namespace
} // namespace tavik
