// Replays the corpora of the media header, sprite atlas and font material fuzzers
// (fuzz/corpus/media_headers, sprite_atlas, font_material) with the fuzzers' own properties, and
// holds the packaged sounds and pictures and the test pictures' atlas and material to them too.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/AssetTextsProperty.h"
#include "fuzz/MediaHeadersProperty.h"
#include "tests/support/FuzzCorpus.h"

namespace tavik {
namespace {

// Each counter adds up the seeds one of the three readers accepted, and a seed counts as refused
// only when none of them took it. The floors below keep the replay from passing on a corpus that
// is missing or holds only garbage.
TEST(MediaHeadersFuzzCorpus, EverySeedKeepsTheProperty) {
    int pictures = 0, wavs = 0, oggs = 0;
    auto replay = testing::replayCorpus("media_headers", [&](std::string_view bytes, bool& accepted) {
        fuzzing::MediaHeadersCheck check;
        std::string broken = fuzzing::checkMediaHeaderBytes(bytes, &check);
        accepted = check.picture || check.wav || check.ogg;
        pictures += check.picture;
        wavs += check.wav;
        oggs += check.ogg;
        return broken;
    });
    EXPECT_GE(pictures, 3);
    EXPECT_GE(wavs, 3);
    EXPECT_GE(oggs, 3);
    EXPECT_GE(replay.refused, 8) << "a zero channel count, a negative rate, cut and garbage headers";
}

TEST(MediaHeadersFuzzCorpus, EveryPackagedSoundAndPictureKeepsThePropertyAndIsRead) {
    const std::filesystem::path assets = TAVIK_BINARY_DIR "/assets";
    // A missing folder would make the recursive walk throw, so a build without assets leaves the
    // test here as skipped, not failed.
    if (!std::filesystem::is_directory(assets / "Sounds"))
        GTEST_SKIP() << "the packaged assets are not built";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        const std::string extension = entry.path().extension().string();
        // The comparison is case-sensitive: a file ending in ".PNG" is passed over and not
        // counted.
        if (extension != ".png" && extension != ".ogg" && extension != ".wav") continue;
        fuzzing::MediaHeadersCheck check;
        EXPECT_EQ(fuzzing::checkMediaHeaderBytes(testing::readCorpusFile(entry.path()), &check), "")
            << entry.path();
        // The extension picks the reader that must have accepted the bytes, so an .ogg file that
        // holds a WAV fails here even though a reader took it.
        EXPECT_TRUE(extension == ".png"   ? check.picture
                    : extension == ".ogg" ? check.ogg
                                          : check.wav)
            << entry.path();
        ++files;
    }
    // With few files the loop would check next to nothing and still pass, so the count has a
    // floor.
    EXPECT_GE(files, 40);
}

TEST(SpriteAtlasFuzzCorpus, EverySeedKeepsTheProperty) {
    std::size_t sprites = 0;
    auto replay = testing::replayCorpus("sprite_atlas", [&](std::string_view text, bool& accepted) {
        fuzzing::AssetTextCheck check;
        std::string broken = fuzzing::checkSpriteAtlasText(text, &check);
        accepted = check.accepted;
        // Summed over the whole corpus, so that accepted atlases which yield no sprites cannot
        // satisfy the test.
        sprites += check.sprites;
        return broken;
    });
    EXPECT_GE(replay.accepted, 4);
    EXPECT_GE(replay.refused, 8);
    EXPECT_GE(sprites, 5u);
}

TEST(FontMaterialFuzzCorpus, EverySeedKeepsTheProperty) {
    auto replay = testing::replayCorpus("font_material", [&](std::string_view text, bool& accepted) {
        fuzzing::AssetTextCheck check;
        std::string broken = fuzzing::checkFontMaterialText(text, &check);
        accepted = check.accepted;
        return broken;
    });
    // Both floors matter: a parser that refuses everything fails the first, one that accepts
    // everything fails the second.
    EXPECT_GE(replay.accepted, 4);
    EXPECT_GE(replay.refused, 8) << "numbers beyond a float, colours out of range, wrong kinds";
}

} // namespace
} // namespace tavik
