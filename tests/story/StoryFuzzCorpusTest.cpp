// Replays the corpora of the story script fuzzer (fuzz/corpus/story_script) and the picture
// list fuzzer (fuzz/corpus/picture_list) with the fuzzers' own properties, and holds every
// packaged script and both packaged lists to them as well.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/PictureListProperty.h"
#include "fuzz/StoryScriptProperty.h"
#include "story/StoryLint.h"
#include "tests/support/FuzzCorpus.h"

namespace tavik {
namespace {

TEST(StoryScriptFuzzCorpus, EverySeedKeepsTheProperty) {
    int played = 0;
    // The property functions return an empty text when all is well and otherwise say what broke;
    // replayCorpus takes that answer together with the accepted flag set here.
    auto replay = testing::replayCorpus("story_script", [&](std::string_view text, bool& accepted) {
        fuzzing::StoryCheck check;
        std::string broken = fuzzing::checkStoryScriptText(text, &check);
        accepted = check.accepted;
        played += check.played && check.answers > 0;
        return broken;
    });
    // These are lower bounds: new seeds need no edit here, while an emptied corpus, or one whose
    // seeds all fall on one side, fails.
    EXPECT_GE(replay.accepted, 15);
    EXPECT_GE(replay.refused, 6);
    EXPECT_GE(played, 12) << "most accepted seeds are played for some answers";
}

TEST(StoryScriptFuzzCorpus, EveryPackagedScriptKeepsTheProperty) {
    const std::filesystem::path assets = TAVIK_BINARY_DIR "/assets";
    if (!std::filesystem::exists(assets / "TXT")) GTEST_SKIP() << "the packaged story is not built";
    // The level is shared by the whole process, so it is put back below. The loop uses EXPECT and
    // not ASSERT, which would return before that line.
    const log::Level previous = log::level();
    log::setLevel(log::Level::Off);
    int scripts = 0;
    for (const auto& ref : StoryLint::packagedScripts()) {
        auto text = testing::readCorpusFile(assets / (ref.path + ".json"));
        fuzzing::StoryCheck check;
        EXPECT_EQ(fuzzing::checkStoryScriptText(text, &check), "") << ref.path;
        EXPECT_TRUE(check.accepted && check.played) << ref.path;
        EXPECT_GT(check.answers, 5) << ref.path;
        ++scripts;
    }
    log::setLevel(previous);
    // Three languages, each with two genders times seven scripts and six endings by name: 3 * (2 *
    // 7 + 6) = 60.
    EXPECT_EQ(scripts, 60);
}

TEST(PictureListFuzzCorpus, EverySeedKeepsTheProperty) {
    std::size_t entries = 0;
    auto replay = testing::replayCorpus("picture_list", [&](std::string_view text, bool& accepted) {
        fuzzing::PictureListCheck check;
        std::string broken = fuzzing::checkPictureListText(text, &check);
        accepted = check.accepted;
        // Summed over the whole corpus, refused seeds included, so the bound of 30 below is no
        // demand on a single seed.
        entries += check.entries;
        return broken;
    });
    EXPECT_GE(replay.accepted, 9);
    EXPECT_GE(replay.refused, 5);
    EXPECT_GE(entries, 30u);
}

TEST(PictureListFuzzCorpus, BothPackagedListsKeepTheProperty) {
    const std::filesystem::path assets = TAVIK_BINARY_DIR "/assets";
    if (!std::filesystem::exists(assets / "TXT")) GTEST_SKIP() << "the packaged lists are not built";
    for (const char* list : {"TXT/BG_LIST.json", "TXT/CHARA_LIST.json"}) {
        fuzzing::PictureListCheck check;
        EXPECT_EQ(fuzzing::checkPictureListText(testing::readCorpusFile(assets / list), &check), "") << list;
        // The minimum keeps a list that parses but is nearly empty from passing.
        EXPECT_GE(check.entries, 8u) << list;
    }
}

} // namespace
} // namespace tavik
