// Replays the text table fuzzer's corpus (fuzz/corpus/localization_table) with the fuzzer's own
// property, and holds the packaged table to it as well.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/LocalizationTableProperty.h"
#include "tests/support/FuzzCorpus.h"

namespace tavik {
namespace {

// Runs one check over the stored corpus texts and then over the built table. The check returns an
// empty string when a text keeps the property and otherwise says what broke, and it also reports
// whether the text was accepted and how many rows were loaded.
TEST(LocalizationTableFuzzCorpus, EverySeedKeepsTheProperty) {
    std::size_t loaded = 0;
    auto replay = testing::replayCorpus("localization_table", [&](std::string_view text, bool& accepted) {
        fuzzing::LocalizationTableCheck check;
        std::string broken = fuzzing::checkLocalizationTableText(text, &check);
        accepted = check.accepted;
        loaded += check.loaded;
        return broken;
    });
    // These floors stop the test from passing on a nearly empty corpus, or with a parser that
    // accepts or refuses everything.
    EXPECT_GE(replay.accepted, 9);
    EXPECT_GE(replay.refused, 5);
    EXPECT_GE(loaded, 50u);
}

TEST(LocalizationTableFuzzCorpus, ThePackagedTableKeepsThePropertyAndLoadsWhole) {
    const std::filesystem::path table = TAVIK_BINARY_DIR "/assets/Localization.json";
    if (!std::filesystem::exists(table)) GTEST_SKIP() << "the packaged table is not built";
    const std::string text = testing::readCorpusFile(table);
    fuzzing::LocalizationTableCheck check;
    EXPECT_EQ(fuzzing::checkLocalizationTableText(text, &check), "");
    auto parsed = LocalizationTextCollection::parse(text);
    ASSERT_TRUE(parsed);
    // The check and a direct parse must agree on the count, so a parsed row that is dropped on
    // loading shows up here.
    EXPECT_EQ(check.loaded, parsed->Collection.size());
}

} // namespace
} // namespace tavik
