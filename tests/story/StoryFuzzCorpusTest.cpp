// Replays the story script fuzzer's corpus (fuzz/corpus/story_script) with the fuzzer's own
// property, and holds every packaged script to it as well.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/StoryScriptProperty.h"
#include "story/StoryLint.h"
#include "tests/support/FuzzCorpus.h"

namespace tavik {
namespace {

TEST(StoryScriptFuzzCorpus, EverySeedKeepsTheProperty) {
    int played = 0;
    auto replay = testing::replayCorpus("story_script", [&](std::string_view text, bool& accepted) {
        fuzzing::StoryCheck check;
        std::string broken = fuzzing::checkStoryScriptText(text, &check);
        accepted = check.accepted;
        played += check.played && check.answers > 0;
        return broken;
    });
    EXPECT_GE(replay.accepted, 15);
    EXPECT_GE(replay.refused, 6);
    EXPECT_GE(played, 12) << "most accepted seeds are played for some answers";
}

TEST(StoryScriptFuzzCorpus, EveryPackagedScriptKeepsTheProperty) {
    const std::filesystem::path assets = TAVIK_BINARY_DIR "/assets";
    if (!std::filesystem::exists(assets / "TXT")) GTEST_SKIP() << "the packaged story is not built";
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
    EXPECT_EQ(scripts, 60);
}

} // namespace
} // namespace tavik
