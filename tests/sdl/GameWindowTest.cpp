// Runs the game itself (the tavik program) on the window test scene, takes its screenshot and
// checks real pixels: the image's colour where it is drawn, glyphs inside each label's rect,
// and that the Korean label shows Hangul glyphs (the Hangul face's metrics), not boxes.
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <vector>

#include "SdlTestSupport.h"
#include "platform/Geometry.h"

extern char** environ;

namespace tavik {
namespace {

using namespace tavik::test;

int runGame(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class GameWindowTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
#ifndef TAVIK_GAME_EXE
        GTEST_SKIP() << "the game is not part of this build";
#else
        if (!haveDisplay()) GTEST_SKIP() << "no display (scripts/test.sh starts Xvfb)";
        if (!TestAssets::available()) GTEST_SKIP() << "the Open Sans and Nanum fonts are not installed";
        shot = data.path / "shot.png";
        int code =
            runGame({TAVIK_GAME_EXE, "--assets", assets.root().string(), "--data-dir", data.path.string(),
                     "--scene", "TestWindow", "--frames", "20", "--window", "540x960", "--renderer",
                     GetParam(), "--screenshot", shot.string(), "--log-level", "warning"});
        ASSERT_EQ(code, 0);
        image = IMG_Load(shot.string().c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        ASSERT_EQ(image->w, 540);
        ASSERT_EQ(image->h, 960);
#endif
    }
    void TearDown() override {
        if (image) SDL_FreeSurface(image);
    }
    // The window pixel of a canvas point: the 540 x 960 window shows the canvas at half size.
    static int px(float canvasX) {
        return static_cast<int>(canvasX / 2);
    }
    static int py(float canvasY) {
        return static_cast<int>((1920 - canvasY) / 2);
    }

    TestAssets assets;
    TempDir data{"game"};
    fs::path shot;
    SDL_Surface* image = nullptr;
    const Rgb teal{0, 128, 128}; // the stage's backdrop behind the labels
};

TEST_P(GameWindowTest, TheImageIsDrawnInItsColourWhereItStands) {
    // Swatch: 300 x 300 centred at canvas (270, 1560); orange (255, 128, 0).
    for (Vec2 p : {Vec2{270, 1560}, Vec2{130, 1420}, Vec2{410, 1700}})
        EXPECT_TRUE(near(pixel(image, px(p.x), py(p.y)), Rgb{255, 128, 0})) << p.x << "," << p.y;
    EXPECT_TRUE(near(pixel(image, px(100), py(1560)), teal)) << "left of the image: the stage";
    // The button: (0.2, 0.7, 0.3) around its caption.
    EXPECT_TRUE(near(pixel(image, px(330), py(360)), Rgb{51, 179, 77}));
}

TEST_P(GameWindowTest, GlyphsAreDrawnInsideEachLabelsRect) {
    // Canvas rectangles (bottom-left corner, size) as the scene places the labels.
    struct LabelRect {
        const char* name;
        RectF canvas;
    };
    const LabelRect labels[] = {
        {"Latin", {90, 1150, 900, 120}},
        {"Korean", {90, 980, 900, 120}},
        {"Rich", {90, 850, 900, 100}},
    };
    for (const LabelRect& l : labels) {
        SCOPED_TRACE(l.name);
        int x0 = px(l.canvas.x), x1 = px(l.canvas.x + l.canvas.width);
        int y0 = py(l.canvas.y + l.canvas.height), y1 = py(l.canvas.y);
        EXPECT_GT(inkCount(image, x0, y0, x1, y1, teal), 300);
        // Nothing of the label spills far outside its rect.
        EXPECT_EQ(inkCount(image, x0, y0 - 12, x1, y0 - 6, teal), 0);
    }
}

TEST_P(GameWindowTest, TheKoreanLabelShowsHangulGlyphsNotBoxes) {
    // The label is left aligned at canvas x 90, 72 units high: its ink spans what the Hangul
    // face's glyphs span, and not what the Latin face's missing-glyph boxes would.
    TtfSession ttf;
    const char* text = "안녕하세요 학교";
    auto inkWidth = [&](const fs::path& font) {
        TTF_Font* f = TTF_OpenFont(font.string().c_str(), 72);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text, SDL_Color{255, 255, 255, 255});
        SDL_Surface* a = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        auto [first, last] = inkColumns(a, 0, 0, a->w, a->h, Rgb{0, 0, 0}, 100);
        SDL_FreeSurface(a);
        SDL_FreeSurface(s);
        TTF_CloseFont(f);
        return (last - first) / 2.0f; // the window shows it at half size
    };
    float hangul = inkWidth(hangulFont());
    float boxes = inkWidth(latinFont());
    ASSERT_GT(std::abs(hangul - boxes), 20) << "the two faces must be told apart by width";
    auto [first, last] = inkColumns(image, 0, py(1100), 540, py(980), teal);
    ASSERT_GE(first, 0);
    float drawn = static_cast<float>(last - first);
    // Within a few per cent of the Hangul face (the space between the words is the Latin
    // face's), and far from the boxes.
    EXPECT_NEAR(drawn, hangul, hangul * 0.05f) << "boxes would be " << boxes;
    EXPECT_GT(std::abs(drawn - boxes), 3 * std::abs(drawn - hangul));
    EXPECT_NEAR(first, px(90), 6);
}

INSTANTIATE_TEST_SUITE_P(Renderers, GameWindowTest, testing::Values("software", "automatic"));

} // namespace
} // namespace tavik
