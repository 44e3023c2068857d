// Replays the achievement id table fuzzer's corpus (fuzz/corpus/achievement_ids) with the
// fuzzer's own property, and holds both packaged tables to it as well.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/AchievementIdsProperty.h"
#include "tests/support/FuzzCorpus.h"

namespace tavik {
namespace {

// Both tests pass id table texts through one shared check, which returns a description of what
// broke, empty if nothing did, and reports through `check` how many ids were set.
TEST(AchievementIdsFuzzCorpus, EverySeedKeepsTheProperty) {
    int complete = 0, partial = 0;
    testing::replayCorpus("achievement_ids", [&](std::string_view text, bool& accepted) {
        fuzzing::AchievementIdsCheck check;
        std::string broken = fuzzing::checkAchievementIdsText(text, &check);
        // One id set is enough to be accepted, so partial tables count too.
        accepted = check.set > 0;
        // Each comparison adds 0 or 1: a full table raises only `complete`, a partly filled one
        // only `partial`, an empty one neither.
        complete += check.set == AchievementIdTable::COUNT;
        partial += check.set > 0 && check.set < AchievementIdTable::COUNT;
        return broken;
    });
    EXPECT_GE(complete, 3);
    EXPECT_GE(partial, 4) << "shared, missing and wrong-kind entries";
}

// Keeping the property is not enough here: each packaged table must also set every id.
TEST(AchievementIdsFuzzCorpus, ThePackagedTablesKeepThePropertyAndAreComplete) {
    const std::filesystem::path settings = TAVIK_BINARY_DIR "/assets/Settings";
    if (!std::filesystem::is_directory(settings)) GTEST_SKIP() << "the packaged assets are not built";
    for (const char* name : {"GPGSIds.json", "GCIds.json"}) {
        fuzzing::AchievementIdsCheck check;
        EXPECT_EQ(fuzzing::checkAchievementIdsText(testing::readCorpusFile(settings / name), &check), "")
            << name;
        EXPECT_EQ(check.set, AchievementIdTable::COUNT) << name;
    }
}

} // namespace
} // namespace tavik
