// Replays the banner table fuzzer's corpus (fuzz/corpus/banner_table) with the fuzzer's own
// property over the packaged pictures, and holds the packaged table to it as well.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/BannerTableProperty.h"
#include "platform/AssetLibrary.h"
#include "platform/ResourceLoader.h"
#include "tests/support/FuzzCorpus.h"

namespace tavik {
namespace {

// Skipping in SetUp keeps the test bodies from running when the pictures are missing, so an
// unbuilt asset folder does not count as a failure.
struct BannerTableFuzzCorpus : ::testing::Test {
    void SetUp() override {
        if (!std::filesystem::is_directory(root / "IMG" / "UI"))
            GTEST_SKIP() << "the packaged pictures are not built";
    }
    // The order of these members matters: the loader is built from root and the library from the
    // loader.
    const std::filesystem::path root = TAVIK_BINARY_DIR "/assets";
    ResourceLoader resources{root};
    AssetLibrary assets{resources};
};

TEST_F(BannerTableFuzzCorpus, EverySeedKeepsTheProperty) {
    std::size_t banners = 0;
    auto replay = testing::replayCorpus("banner_table", [&](std::string_view text, bool& accepted) {
        fuzzing::BannerTableCheck check;
        std::string broken = fuzzing::checkBannerTableText(text, assets, root, &check);
        accepted = check.accepted;
        // The sum runs over all seeds, so the minimum below applies to the corpus as a whole and
        // not to any single seed.
        banners += check.banners;
        return broken;
    });
    // Lower bounds leave room for new seeds but fail if the corpus is empty or lacks accepted or
    // refused ones.
    EXPECT_GE(replay.accepted, 10);
    EXPECT_GE(replay.refused, 5);
    EXPECT_GE(banners, 25u);
}

TEST_F(BannerTableFuzzCorpus, ThePackagedTableKeepsThePropertyWithEveryRow) {
    fuzzing::BannerTableCheck check;
    EXPECT_EQ(fuzzing::checkBannerTableText(testing::readCorpusFile(root / "TXT/BANNERS.json"), assets, root,
                                            &check),
              "");
    // The count is exact, so adding or removing a checked banner in the packaged table means
    // changing this number too.
    EXPECT_EQ(check.banners, 18u);
}

} // namespace
} // namespace tavik
