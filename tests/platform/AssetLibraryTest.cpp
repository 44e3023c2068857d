/*
 * Runs the asset library against a small tree of test data and checks sizes, sharing, refusals and
 * release. Each test gets its own loader and library, so its cache starts empty and holds just
 * what the test asked for. Lookups that fail return nothing and explain themselves in the log,
 * which the tests capture and search. Handles kept in local variables decide what a release may
 * drop.
 */
#include <gtest/gtest.h>

#include "platform/AssetLibrary.h"
#include "platform/Log.h"

namespace tavik {
namespace {

struct Assets : ::testing::Test {
    // Declared before the library, which is built from it and must be destroyed first.
    ResourceLoader loader{TAVIK_TEST_DATA};
    AssetLibrary assets{loader};
};

TEST_F(Assets, PicturesSpritesAtlasesAndSoundsKnowTheirSizes) {
    auto tex = assets.texture("IMG/BG/CLASSROOM");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width, 8);
    EXPECT_EQ(tex->height, 4);
    EXPECT_EQ(assets.texture("IMG/BG/CLASSROOM"), tex) << "shared while held";
    auto whole = assets.sprite("IMG/BG/CLASSROOM");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->texture, tex);
    // A path without "#" gives a sprite over the whole picture; with "#heart" it gives that part
    // of the atlas.
    EXPECT_EQ(whole->rect, (RectF{0, 0, 8, 4}));
    auto heart = assets.sprite("IMG/ICONS#heart");
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->rect, (RectF{0, 0, 8, 8}));
    EXPECT_EQ(assets.atlas("IMG/ICONS")->sprites.size(), 2u);
    auto clip = assets.audioClip("Sounds/SFX/click");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length, 0.5, 1e-9);
    EXPECT_EQ(clip->name, "click");
    EXPECT_EQ(clip->sampleRate, 8000);
}

TEST_F(Assets, MissingBrokenAndUnsafeAssetsGiveNoneAndALogLine) {
    struct Case {
        const char* path;
        const char* said;
    };
    for (Case c : {Case{"IMG/BG/NOPE", "missing picture \"IMG/BG/NOPE\""}, Case{"IMG/NOT_A_PNG", "not a PNG"},
                   Case{"../IMG/BG/CLASSROOM", "refused"}, Case{"/etc/passwd", "refused"},
                   Case{"IMG/ICONS#nope", "has no sprite \"nope\""},
                   // Refused before a backend decodes 1.5 GB of it, with the reason.
                   Case{"IMG/HUGE",
                        "IMG/HUGE.png:0: a picture of 16000 x 16000 pixels, larger than the game draws (4096 "
                        "pixels a side)"},
                   Case{"IMG/BAD_ATLAS#heart", "sprite \"heart\" is not within the 16 x 16 picture"}}) {
        // A new capture for each case, so a line logged by an earlier one cannot satisfy the
        // check.
        log::Capture capture;
        EXPECT_FALSE(assets.sprite(c.path)) << c.path;
        EXPECT_TRUE(capture.contains(c.said)) << c.path << ": " << capture.text();
    }
    log::Capture capture;
    EXPECT_FALSE(assets.audioClip("Sounds/BGM/none"));
    EXPECT_TRUE(capture.contains("missing sound"));
}

TEST_F(Assets, ReleaseUnusedDropsOnlyWhatNothingHolds) {
    auto kept = assets.sprite("IMG/ICONS#heart");
    // The results are thrown away on purpose: from here on nothing but the library's cache refers
    // to them.
    assets.sprite("IMG/BG/CLASSROOM");
    assets.audioClip("Sounds/SFX/click");
    EXPECT_GT(assets.releaseUnused(), 0u);
    // The held atlas sprite keeps its texture; the library still gives the same one.
    EXPECT_EQ(kept->texture, assets.texture("IMG/ICONS"));
    kept.reset();
    // With the last handle gone, one call must empty the cache, although the cached sprite itself
    // still holds its texture when the call begins.
    assets.releaseUnused();
    EXPECT_EQ(assets.cachedCount(), 0u);
}

} // namespace
} // namespace tavik
