// Replays the scene file fuzzer's corpus (fuzz/corpus/scene_file) with the fuzzer's own
// property, with the game's component types and the packaged assets, and holds every packaged
// UI scene to it as well.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/SceneFileProperty.h"
#include "tests/support/FuzzCorpus.h"

namespace tavik {
namespace {

// Both tests hand scene text to checkSceneFileText, which answers with an empty string when the
// property holds and fills a SceneFileCheck with what the load did. Each test gets its own
// environment, built in SetUp over the packaged assets.
struct SceneFileFuzzCorpus : ::testing::Test {
    void SetUp() override {
        // The skip returns from SetUp and keeps the test body from running, so env is never
        // dereferenced while null.
        if (!std::filesystem::is_directory(assets / "IMG"))
            GTEST_SKIP() << "the packaged assets are not built";
        env = std::make_unique<fuzzing::SceneFileEnv>(assets);
    }
    const std::filesystem::path assets = TAVIK_BINARY_DIR "/assets";
    std::unique_ptr<fuzzing::SceneFileEnv> env;
};

TEST_F(SceneFileFuzzCorpus, EverySeedKeepsTheProperty) {
    std::size_t nodes = 0;
    int ticked = 0;
    // A refused seed can still keep the property, so acceptance is passed back apart from the
    // returned text.
    auto replay = testing::replayCorpus("scene_file", [&](std::string_view text, bool& accepted) {
        fuzzing::SceneFileCheck check;
        std::string broken = fuzzing::checkSceneFileText(*env, text, &check);
        accepted = check.accepted;
        nodes += check.nodes;
        ticked += check.ticked;
        return broken;
    });
    // These floors keep the replay from passing on an empty corpus or one whose seeds are all
    // refused.
    EXPECT_GE(replay.accepted, 12);
    EXPECT_GE(replay.refused, 20);
    EXPECT_GE(nodes, 300u);
    EXPECT_GE(ticked, 8) << "the runtime parts of the accepted seeds run for a few frames";
}

TEST_F(SceneFileFuzzCorpus, EveryPackagedSceneKeepsThePropertyAndLoads) {
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Scenes")) {
        fuzzing::SceneFileCheck check;
        EXPECT_EQ(fuzzing::checkSceneFileText(*env, testing::readCorpusFile(entry.path()), &check), "")
            << entry.path().filename();
        // Unlike a seed, a packaged scene may not be refused.
        EXPECT_TRUE(check.accepted) << entry.path().filename();
        EXPECT_GT(check.nodes, 0u) << entry.path().filename();
        ++scenes;
    }
    EXPECT_GE(scenes, 10);
}

} // namespace
} // namespace tavik
