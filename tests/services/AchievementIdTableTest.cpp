/*
 * Checks the table that ties each achievement constant to a flag position and to an identifier
 * read from JSON settings. The tests load the packaged settings or build small texts, then follow
 * the mapping from name to position, position to identifier and back, and read the logged errors
 * for faulty input. GPGSIds reads from one shared table that use replaces, so the test that
 * installs a table puts an empty one back at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/ResourceLoader.h"
#include "services/AchievementIdTable.h"
#include "services/GPGSIds.h"

namespace tavik {
namespace {

// Gives constant n the identifier "id-n". The extra text goes in raw before the closing brace, so
// it must bring its own leading comma; with the default skip of -1 no constant is left out.
std::string idsJson(int skip = -1, std::string_view extra = {}) {
    std::string text = "{";
    for (int i = 0; i < AchievementIdTable::COUNT; ++i) {
        if (i == skip) continue;
        // Looks at the text and not at i, so no comma leads the list even when constant 0 is
        // skipped.
        if (text.size() > 1) text += ",";
        text += "\"" + std::string(AchievementIdTable::constantNames()[i]) + "\":\"id-" + std::to_string(i) +
                "\"";
    }
    text += extra;
    return text + "}";
}

TEST(AchievementIdTable, PackagedSettingsNameEveryConstantOnceInPositionOrder) {
    ResourceLoader assets(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets");
    log::Capture errors(log::Level::Error);
    AchievementIdTable table = AchievementIdTable::load(assets, GPGSIds::ASSET_PATH);
    EXPECT_TRUE(table.complete());
    EXPECT_EQ(errors.text(), "");
    for (int i = 0; i < AchievementIdTable::COUNT; ++i) {
        EXPECT_EQ(table.at(i).size(), 18u) << AchievementIdTable::constantNames()[i];
        // If two constants shared an identifier, the way back could not give both positions, so
        // this also proves that the identifiers are unique.
        EXPECT_EQ(table.positionOf(table.at(i)), i);
    }
}

// Flag strings are indexed by these numbers, so a shifted constant would give marks already
// recorded to another achievement.
TEST(AchievementIdTable, ConstantsKeepTheirFlagPositions) {
    // A few positions the achievementList relies on, including the two step achievements.
    EXPECT_EQ(AchievementIdTable::positionOfName("achievement_orientation"), 0);
    EXPECT_EQ(AchievementIdTable::positionOfName("achievement_love_theory"), 5);
    EXPECT_EQ(AchievementIdTable::positionOfName("achievement_tavik"), 11);
    EXPECT_EQ(AchievementIdTable::positionOfName("achievement_jomblo_newbie"), 23);
    EXPECT_EQ(AchievementIdTable::positionOfName("achievement_i_can_see_the_game_over"), 28);
    EXPECT_EQ(AchievementIdTable::positionOfName("achievement_maknyuss"), 49);
    EXPECT_EQ(AchievementIdTable::positionOfName("achievement_unknown"), -1);
}

TEST(AchievementIdTable, GPGSIdsConstantsReadTheirOwnPosition) {
    GPGSIds::use(AchievementIdTable::fromJson(idsJson(), "test"));
    EXPECT_EQ(GPGSIds::achievement_orientation(), "id-0");
    EXPECT_EQ(GPGSIds::achievement_deja_vu(), "id-1");
    EXPECT_EQ(GPGSIds::achievement_love_theory(), "id-5");
    EXPECT_EQ(GPGSIds::achievement_social_butterlfy(), "id-20");
    EXPECT_EQ(GPGSIds::achievement_i_can_see_the_game_over(), "id-28");
    EXPECT_EQ(GPGSIds::achievement_maknyuss(), "id-49");
    EXPECT_EQ(achievementPos::achievement_percaya_diri, 48);
    GPGSIds::use(AchievementIdTable());
}

TEST(AchievementIdTable, BadSettingsLeaveOnlyTheFaultyConstantsUnset) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> unset;
        const char* message;
        bool rejected = false; // nothing of the file is used
    };
    // With "id-3" given to positions 3 and 7, both end up unset, not just the later one. An
    // unknown name is reported but takes nothing away from the real constants.
    const std::vector<Case> cases = {
        {"missing constant", idsJson(7), {7}, "no identifier for \"achievement_coop\""},
        {"wrong type", idsJson(7, ",\"achievement_coop\":12"), {7}, "needs a non-empty text"},
        {"empty text", idsJson(7, ",\"achievement_coop\":\"\""), {7}, "needs a non-empty text"},
        {"repeated identifier",
         idsJson(7, ",\"achievement_coop\":\"id-3\""),
         {3, 7},
         "repeats the identifier"},
        {"unknown name", idsJson(-1, ",\"achievement_other\":\"x\""), {}, "is not an achievement constant"},
        {"not an object", "[1,2]", {}, "must be a JSON object", true},
        {"broken JSON", "{\"achievement_coop\":", {}, "unreadable JSON", true},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message from an earlier one cannot satisfy the checks.
        log::Capture errors(log::Level::Error);
        AchievementIdTable table = AchievementIdTable::fromJson(c.text, "Settings/GPGSIds");
        EXPECT_TRUE(errors.contains(c.message)) << c.what << ": " << errors.text();
        EXPECT_TRUE(errors.contains("Settings/GPGSIds")) << c.what;
        if (c.rejected) continue; // the error is all there is to see
        for (int i = 0; i < AchievementIdTable::COUNT; ++i) {
            // Checks both directions: faulty positions must be empty and all others must keep
            // their identifier.
            bool expectUnset = std::find(c.unset.begin(), c.unset.end(), i) != c.unset.end();
            EXPECT_EQ(table.at(i).empty(), expectUnset) << c.what << " at " << i;
        }
    }
}

} // namespace
} // namespace tavik
