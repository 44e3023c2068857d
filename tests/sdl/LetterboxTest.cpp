#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

struct FitCase {
    Vec2 output;
    RectF viewport;
    float scale;
};

TEST(Letterbox, FitsThePortraitCanvasCentredWithBarsOnTheSpareSides) {
    const FitCase cases[] = {
        {{1080, 1920}, {0, 0, 1080, 1920}, 1.0f},        // a phone: no bars
        {{540, 960}, {0, 0, 540, 960}, 0.5f},            // the default window
        {{900, 800}, {225, 0, 450, 800}, 800 / 1920.0f}, // too wide: bars left and right
        {{540, 1200}, {0, 120, 540, 960}, 0.5f},         // too tall: bars above and below
    };
    for (const FitCase& c : cases) {
        Letterbox box = Letterbox::fit({1080, 1920}, c.output);
        SCOPED_TRACE(testing::Message() << c.output.x << "x" << c.output.y);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_NEAR(box.viewport.x, c.viewport.x, 0.01);
        EXPECT_NEAR(box.viewport.y, c.viewport.y, 0.01);
        EXPECT_NEAR(box.viewport.width, c.viewport.width, 0.01);
        EXPECT_NEAR(box.viewport.height, c.viewport.height, 0.01);
    }
}

TEST(Letterbox, MapsPixelsToCanvasUnitsWithYUpAndBack) {
    Letterbox box = Letterbox::fit({1080, 1920}, {900, 800});
    // The top-left of the canvas area is canvas (0, 1920); its bottom-right is (1080, 0).
    Vec2 topLeft = box.toCanvas({225, 0});
    EXPECT_NEAR(topLeft.x, 0, 0.01);
    EXPECT_NEAR(topLeft.y, 1920, 0.01);
    Vec2 bottomRight = box.toCanvas({675, 800});
    EXPECT_NEAR(bottomRight.x, 1080, 0.01);
    EXPECT_NEAR(bottomRight.y, 0, 0.01);
    Vec2 back = box.toPixels(Vec2{540, 320});
    Vec2 again = box.toCanvas(back);
    EXPECT_NEAR(again.x, 540, 0.01);
    EXPECT_NEAR(again.y, 320, 0.01);
    // A canvas rect's bottom-left corner becomes the pixel rect's bottom edge.
    RectF px = box.toPixels(RectF{0, 0, 1080, 960});
    EXPECT_NEAR(px.y, 400, 0.01);
    EXPECT_NEAR(px.height, 400, 0.01);
}

TEST(Letterbox, ThePixelsOfTheBarsAreOutsideTheCanvas) {
    Letterbox box = Letterbox::fit({1080, 1920}, {900, 800});
    EXPECT_FALSE(box.insideCanvas({10, 400}));  // left bar
    EXPECT_FALSE(box.insideCanvas({890, 400})); // right bar
    EXPECT_FALSE(box.insideCanvas({224.5f, 400}));
    EXPECT_TRUE(box.insideCanvas({225, 400}));
    EXPECT_TRUE(box.insideCanvas({674, 799}));
    EXPECT_FALSE(Letterbox::fit({1080, 1920}, {0, 0}).insideCanvas({0, 0}));
}

} // namespace
} // namespace tavik
