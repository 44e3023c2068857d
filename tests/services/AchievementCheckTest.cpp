/*
 * Checks how a key sent by the game becomes an updated award record and a list of actions.
 * AchievementCheck::evaluate takes the key, an optional love interest and the flag string, in
 * which character n is '1' once position n is awarded, and returns the new flags with Title,
 * Unlock and Step actions. The helpers compare two flag strings or pick out one kind of action.
 * The tests go from the key table's own order and uniqueness to the awards of every row, then to
 * repeated, unmatched and short input.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "services/AchievementCheck.h"
#include "services/AchievementKeyTable.h"
#include "services/GPGSIds.h"

namespace tavik::mobileStoreSocial {
namespace {

using Kind = AchievementAction::Kind;
using namespace achievementPos;

// One character for each position from 0 to 49. The parentheses matter: with braces, 50 would be
// taken as a character code and the string would be two characters long.
const std::string kFresh(50, '0');

// Works on a copy of kFresh, so withMarks({1}) starts with "01" and has zeros after it. Positions
// must lie within 0 to 49, as the index is not checked.
std::string withMarks(std::initializer_list<int> positions) {
    std::string flags = kFresh;
    for (int p : positions)
        flags[p] = '1';
    return flags;
}

// Lists the positions that differ, in rising order, so expected lists must be written that way
// too. A missing character in the old record counts as '0': from "01" to "0110" only position 2 is
// reported. A mark that went from '1' back to '0' would be listed as well.
std::vector<int> awarded(const std::string& before, const std::string& after) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] != (i < before.size() ? before[i] : '0')) positions.push_back(static_cast<int>(i));
    return positions;
}

// Keeps the order of the actions. It suits unlocks and steps; a title is expected to carry -1 as
// its constant.
std::vector<int> ofKind(const AchievementOutcome& out, Kind kind) {
    std::vector<int> constants;
    for (const auto& a : out.actions)
        if (a.kind == kind) constants.push_back(a.constant);
    return constants;
}

std::vector<std::string> titles(const AchievementOutcome& out) {
    std::vector<std::string> lines;
    for (const auto& a : out.actions)
        if (a.kind == Kind::Title) lines.push_back(a.title);
    return lines;
}

// An entry's index is its number in the outcome, so moving a row changes what evaluate reports,
// not just the table's look.
TEST(AchievementKeyTable, FortyFourEntriesInTheirFixedOrder) {
    const auto& entries = AchievementKeyTable::entries();
    ASSERT_EQ(entries.size(), 44u);
    EXPECT_EQ(entries[0].key, "1/5/0");
    EXPECT_EQ(entries[1].key, "new/1");
    EXPECT_EQ(entries[10].key, "4/1/0/null");
    EXPECT_EQ(entries[22].key, "day");
    EXPECT_EQ(entries[43].key, "6/43/1");
    std::set<std::string_view> keys;
    std::set<int> positions;
    for (int i = 0; i < AchievementKeyTable::COUNT; ++i) {
        // A key that occurred twice would fail here as well, since one lookup cannot return both
        // indexes.
        EXPECT_EQ(AchievementKeyTable::entryNumber(entries[i].key), i);
        EXPECT_TRUE(keys.insert(entries[i].key).second) << entries[i].key;
        // A negative position means that the entry has no single position of its own, so there is
        // nothing to compare for uniqueness.
        if (entries[i].position >= 0) {
            EXPECT_TRUE(positions.insert(entries[i].position).second);
        }
    }
    // Every position is awarded by exactly one key or rung, but the two counted ones.
    for (const auto& rung : AchievementKeyTable::ladder())
        positions.insert(rung.position);
    // Fifty positions less the two counted ones. The rungs are inserted without a check of their
    // own, so two rungs sharing a position would show only as a smaller set here.
    EXPECT_EQ(positions.size(), 48u);
    EXPECT_EQ(positions.count(achievement_love_theory), 0u);
    EXPECT_EQ(positions.count(achievement_i_can_see_the_game_over), 0u);
}

// The whole key table, row by row in entry order, written out on its own from the design of the
// achievements (not from the code's table): each key on a fresh record awards its positions with
// their titles, unlocks and steps. Positions are flag-string positions: 5 is love theory and 28
// game over, the two counted achievements; a step is (position, the other platform's percent).
TEST(AchievementKeyTable, EveryRowAwardsItsPositionsWithItsTitlesUnlocksAndSteps) {
    struct Step {
        int position;
        int percent;
    };
    // The titles and unlocks run parallel to positions: index p in all three belongs to the same
    // award, so the lists need equal lengths. An unlock of -1 means the award has a title only.
    struct Row {
        const char* key;
        std::vector<int> positions; // awarded, each with its title and (when not -1) its unlock
        std::vector<std::string> titles;
        std::vector<int> unlocks;
        std::vector<Step> steps;
        const char* sent = nullptr; // what the game sends, when not the key itself
    };
    // Builds the common row: a single position with one title, and an unlock whose constant is the
    // position itself.
    auto unlock = [](const char* key, int position, const char* title, std::vector<Step> steps = {}) {
        return Row{key, {position}, {title}, {position}, std::move(steps)};
    };
    // Five rows use the first step and ten the second, so each comes to 100 percent: 5 x 20 and 10
    // x 10.
    const Step loveTheory{5, 20}, gameOver{28, 10};
    // The title for new/2 ends with the flag string as it was before the award, here fifty zeros
    // without the new mark at position 2.
    const std::vector<Row> rows = {
        unlock("1/5/0", 0, "MOS"),
        unlock("new/1", 1, "Deja vu", {{2, 50}, {3, 30}}),
        {"new/2", {2}, {"another time, another change: " + kFresh}, {-1}, {{2, 50}, {3, 30}}},
        {"new/3", {3}, {"Learn.Graduate.Repeat"}, {-1}, {{3, 40}}},
        unlock("end", 4, "Kelulusan"),
        unlock("Mita_4", 6, "Promised Girl", {loveTheory}),
        unlock("Lena_4", 7, "CO-OP", {loveTheory}),
        unlock("Agnes_4", 8, "Romantic Date", {loveTheory}),
        unlock("Rika_4", 9, "Aggresive Lover", {loveTheory}),
        unlock("Ending", 10, "To Be Continued..", {loveTheory}),
        unlock("4/1/0/null", 11, "Tavik"),
        unlock("SELINGKUH", 12, "SELINGKUH"),
        unlock("LOW_AKA", 13, "Tinggal Kelas", {gameOver}),
        unlock("MIN_SOC", 14, "Kuper", {gameOver}),
        unlock("MIN_MON", 15, "Dompet Lalat", {gameOver}),
        unlock("MIN_KES", 16, "Absen", {gameOver}),
        unlock("MIN_MOD", 17, "Pengemis Cinta", {gameOver}),
        unlock("MAX_AKA", 18, "Cerdas", {gameOver}),
        unlock("MAX_KES", 19, "Scouted", {gameOver}),
        unlock("MAX_SOC", 20, "Social Butterfly", {gameOver}),
        unlock("MAX_MON", 21, "Sultan", {gameOver}),
        unlock("MAX_MOD", 22, "Spirit 101%", {gameOver}),
        {"day",
         {23, 24, 25, 26, 27},
         {"Jomblo Newbie", "Jomblo Rookie", "Jomblo Expert", "Jomblo Dewa", "Pertapa Jomblo"},
         {23, 24, 25, 26, 27},
         {},
         "day/360/null"},
        unlock("3/1/0", 29, "Kisah Kasih di Sekolah"),
        unlock("5/1/0", 30, "Persiapan Ujian Nasional"),
        unlock("1/13/2", 31, "Konco"),
        unlock("1/18/1", 32, "Cameo"),
        unlock("1/57/1", 33, "Copycat"),
        unlock("2/29/1", 34, "Gourmet"),
        unlock("2/58/1", 35, "Dillema"),
        unlock("2/40/2", 36, "Dense Protagonist"),
        unlock("3/10/2", 37, "Konco Akrab"),
        unlock("3/47/1", 38, "Single"),
        unlock("3/52/1", 39, "Kontradiksi"),
        unlock("4/4/1", 40, "Turis"),
        unlock("4/28/2", 41, "Lost in Local"),
        unlock("4/56/1", 42, "Mata Duitan"),
        unlock("5/17/2", 43, "Puasa"),
        unlock("5/27/1", 44, "Ingin Tahu"),
        unlock("5/59/1", 45, "Try Out"),
        unlock("6/8/2", 46, "Realita"),
        unlock("6/45/1", 47, "Solidaritas"),
        unlock("6/55/2", 48, "Percaya diri"),
        unlock("6/43/1", 49, "Maknyuss"),
    };
    // Fatal on purpose, because the loop uses the row's index to read the code's table and would
    // run past its end if there were more rows than entries.
    ASSERT_EQ(rows.size(), std::size_t(AchievementKeyTable::COUNT));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.key);
        EXPECT_EQ(AchievementKeyTable::entries()[i].key, row.key) << "entry " << i;
        // The entry "day" is only the start of what is sent. A count of 360 reaches all five rungs
        // at once, so one call covers the whole ladder.
        AchievementOutcome out =
            AchievementCheck::evaluate(row.sent ? row.sent : row.key, std::nullopt, kFresh);
        EXPECT_EQ(out.entry, int(i));
        EXPECT_EQ(awarded(kFresh, out.flags), row.positions);
        // Title and unlock alternate position by position, and the steps come last. For "day" that
        // gives title 23, unlock 23, title 24, unlock 24 and so on, not all titles first.
        std::vector<AchievementAction> expected;
        for (std::size_t p = 0; p < row.positions.size(); ++p) {
            expected.push_back({Kind::Title, row.titles[p], -1, 0});
            if (row.unlocks[p] >= 0) expected.push_back({Kind::Unlock, {}, row.unlocks[p], 0});
        }
        for (const Step& step : row.steps)
            expected.push_back({Kind::Step, {}, step.position, step.percent});
        EXPECT_EQ(out.actions, expected);
    }
}

// The bare "4/1/0" is absent from the table, yet evaluate awards position 11 for it when there is
// no love interest. Completing the key is therefore evaluate's work, and the lookup itself never
// trims or extends.
TEST(AchievementKeyTable, LookupsAreExactAndCaseSensitive) {
    EXPECT_EQ(AchievementKeyTable::entryNumber("mita_4"), -1);
    EXPECT_EQ(AchievementKeyTable::entryNumber("Mita_4 "), -1);
    EXPECT_EQ(AchievementKeyTable::entryNumber("4/1/0"), -1);
    EXPECT_EQ(AchievementKeyTable::entryNumber(""), -1);
    EXPECT_EQ(AchievementKeyTable::entryNumber("Mita_4"), 5);
}

// One call of evaluate and what it must give. An empty loveInterest means none is passed, and
// steps holds only the constants, so percentages are not compared here.
struct KeyCase {
    const char* key;
    std::optional<std::string> loveInterest;
    std::string before;
    std::vector<int> positions; // set to "1" by this key
    std::vector<int> unlocks;
    std::vector<int> steps;
    std::vector<std::string> titles;
};

TEST(AchievementCheck, KeysAwardTheirPositionsOnce) {
    // A repeated key gives no steps either: new/1 with position 1 already marked must not count
    // towards the other achievements again. On the ladder a day count awards each rung it has
    // reached that is still unmarked: 19 gives none, 20 and 59 give only 23, and 100 with 23
    // marked gives 24 and 25. The last part must be "null"; a name there awards nothing.
    const std::vector<KeyCase> cases = {
        {"1/5/0", {}, kFresh, {0}, {achievement_orientation}, {}, {"MOS"}},
        // "4/1/0" carries the love interest; with one it matches nothing.
        {"4/1/0", {}, kFresh, {11}, {achievement_tavik}, {}, {"Tavik"}},
        {"4/1/0", "Mita", kFresh, {}, {}, {}, {}},
        {"4/1/0/null", "Mita", kFresh, {11}, {achievement_tavik}, {}, {"Tavik"}},
        {"new/0", {}, kFresh, {}, {}, {}, {}},
        {"new/1",
         {},
         kFresh,
         {1},
         {achievement_deja_vu},
         {achievement_another_time_another_chance, achievement_learngraduaterepeat},
         {"Deja vu"}},
        {"new/1", {}, withMarks({1}), {}, {}, {}, {}},
        {"new/2",
         {},
         withMarks({1}),
         {2},
         {},
         {achievement_another_time_another_chance, achievement_learngraduaterepeat},
         {"another time, another change: " + withMarks({1})}},
        {"new/3", {}, kFresh, {3}, {}, {achievement_learngraduaterepeat}, {"Learn.Graduate.Repeat"}},
        {"Ending",
         {},
         kFresh,
         {10},
         {achievement_to_be_continued},
         {achievement_love_theory},
         {"To Be Continued.."}},
        {"MAX_AKA",
         {},
         kFresh,
         {18},
         {achievement_cerdas},
         {achievement_i_can_see_the_game_over},
         {"Cerdas"}},
        {"MAX_MOD",
         {},
         kFresh,
         {22},
         {achievement_spirit_101},
         {achievement_i_can_see_the_game_over},
         {"Spirit 101%"}},
        {"6/43/1", {}, kFresh, {49}, {achievement_maknyuss}, {}, {"Maknyuss"}},
        // Not in the table: nothing awarded (the caller still saves).
        {"TINGGAL_KELAS", {}, kFresh, {}, {}, {}, {}},
        {"ENDING", {}, kFresh, {}, {}, {}, {}},
        {"NO", {}, kFresh, {}, {}, {}, {}},
        {"mita_4", {}, kFresh, {}, {}, {}, {}},
        // The single-life ladder.
        {"day/19/null", {}, kFresh, {}, {}, {}, {}},
        {"day/20/null", {}, kFresh, {23}, {achievement_jomblo_newbie}, {}, {"Jomblo Newbie"}},
        {"day/59/null", {}, kFresh, {23}, {achievement_jomblo_newbie}, {}, {"Jomblo Newbie"}},
        {"day/360/null",
         {},
         kFresh,
         {23, 24, 25, 26, 27},
         {achievement_jomblo_newbie, achievement_jomblo_rookie, achievement_jomblo_expert,
          achievement_jomblo_dewa, achievement_pertapa_jomblo},
         {},
         {"Jomblo Newbie", "Jomblo Rookie", "Jomblo Expert", "Jomblo Dewa", "Pertapa Jomblo"}},
        {"day/100/null",
         {},
         withMarks({23}),
         {24, 25},
         {achievement_jomblo_rookie, achievement_jomblo_expert},
         {},
         {"Jomblo Rookie", "Jomblo Expert"}},
        {"day/360/Mita", {}, kFresh, {}, {}, {}, {}},
        {"day/20/Kanca", {}, kFresh, {}, {}, {}, {}},
        // Keys the game never builds award nothing.
        {"day/abc/null", {}, kFresh, {}, {}, {}, {}},
        {"day/360", {}, kFresh, {}, {}, {}, {}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " with " + c.loveInterest.value_or("no love interest"));
        AchievementOutcome out = AchievementCheck::evaluate(c.key, c.loveInterest, c.before);
        // The comparison below walks only the new record, so characters cut from its end would go
        // unnoticed without this check.
        ASSERT_EQ(out.flags.size(), 50u);
        EXPECT_EQ(awarded(c.before, out.flags), c.positions);
        EXPECT_EQ(ofKind(out, Kind::Unlock), c.unlocks);
        EXPECT_EQ(ofKind(out, Kind::Step), c.steps);
        EXPECT_EQ(titles(out), c.titles);
    }
}

// Compares whole actions in sequence, which covers what the separate lists above leave out: the
// order between kinds, the -1 of a title and the percentage of a step.
TEST(AchievementCheck, ReportsFollowTheirTitleInTableOrder) {
    AchievementOutcome out = AchievementCheck::evaluate("Lena_4", {}, kFresh);
    const std::vector<AchievementAction> expected = {
        {Kind::Title, "CO-OP", -1, 0},
        {Kind::Unlock, "", achievement_coop, 0},
        {Kind::Step, "", achievement_love_theory, 20},
    };
    EXPECT_EQ(out.actions, expected);
}

TEST(AchievementCheck, OtherPlatformProgressValuesFillEachCountedAchievement) {
    // Every source of a counted achievement adds up to 100 percent on the other platform.
    std::map<int, int> percent;
    // For position 3 the keys new/1, new/2 and new/3 add 30, 30 and 40. Entries without steps add
    // nothing, and comparing the full map also shows that no fifth achievement is stepped.
    for (const auto& entry : AchievementKeyTable::entries())
        for (int i = 0; i < entry.stepCount; ++i)
            percent[entry.steps[i].constant] += entry.steps[i].percent;
    EXPECT_EQ(percent, (std::map<int, int>{{achievement_another_time_another_chance, 100},
                                           {achievement_learngraduaterepeat, 100},
                                           {achievement_love_theory, 100},
                                           {achievement_i_can_see_the_game_over, 100}}));
}

// Zeros are added at the end, so the given marks keep positions 0 and 1: two characters, 47 zeros
// and the new mark at 49 make 50.
TEST(AchievementCheck, ShortFlagStringIsPaddedAndAwardedWhole) {
    AchievementOutcome out = AchievementCheck::evaluate("6/43/1", {}, "11");
    EXPECT_EQ(out.flags, "11" + std::string(47, '0') + "1");
    // A key that awards nothing still returns the record at full length, so even an empty one
    // comes back as fifty zeros.
    out = AchievementCheck::evaluate("NO", {}, "");
    EXPECT_EQ(out.flags, kFresh);
}

} // namespace
} // namespace tavik::mobileStoreSocial
