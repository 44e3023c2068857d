// What the window backend does with a start it cannot honour as asked: a window larger than the
// display opens at the largest size of its shape that fits, and with every font of the game
// broken the text comes from the system's faces, or, when there are none, the game refuses to
// start and says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SystemFonts.h"
#include "tests/sdl/SdlTestSupport.h"

namespace tavik {
namespace {

using namespace tavik::test;
using Size = SdlWindow::Size;

TEST(WindowFit, AWindowLargerThanTheAreaKeepsItsShapeWithinIt) {
    struct Case {
        Size wanted, area, fitted;
    };
    const Case cases[] = {
        {{540, 960}, {1280, 1024}, {540, 960}},       // fits: as asked
        {{1280, 1024}, {1280, 1024}, {1280, 1024}},   // exactly the area
        {{16384, 16384}, {1280, 1024}, {1024, 1024}}, // square stays square
        {{1080, 1920}, {1280, 1024}, {576, 1024}},    // portrait, by the height
        {{4000, 900}, {1280, 1024}, {1280, 288}},     // wide, by the width
        {{540, 16384}, {1280, 1024}, {90, 1024}},     // never below the minimum width
        {{16384, 16384}, {0, 0}, {16384, 16384}},     // the area unknown: as asked
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlWindow::fitToArea(c.wanted, c.area), c.fitted)
            << c.wanted.width << "x" << c.wanted.height << " in " << c.area.width << "x" << c.area.height;
}

class StartLimits : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveDisplay()) GTEST_SKIP() << "no display (scripts/test.sh starts Xvfb)";
        if (!TestAssets::available()) GTEST_SKIP() << "the Open Sans and Nanum fonts are not installed";
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // Every font file of the test assets replaced by bytes that are no font.
    void breakEveryFont() {
        for (const auto& e : fs::directory_iterator(assets.root() / "Fonts")) {
            const fs::path file = e.path();
            fs::remove(file);
            std::ofstream(file, std::ios::binary) << "this is no TrueType font";
        }
    }
    std::unique_ptr<SdlRuntime> open(SdlOptions o, std::string& error) {
        o.assetRoot = assets.root();
        o.dataDir = data.path;
        o.prefs = &store;
        o.renderer = RendererKind::Software;
        return SdlRuntime::open(std::move(o), error);
    }

    TestAssets assets;
    TempDir data{"start-limits"};
    MemoryPreferenceStore store;
};

TEST_F(StartLimits, AWindowLargerThanTheDisplayOpensWithinIt) {
    SDL_Rect usable{};
    std::string error;
    log::Capture capture(log::Level::Warning);
    auto rt = open({.windowWidth = 16384, .windowHeight = 16384}, error);
    ASSERT_TRUE(rt) << error;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    for (int i = 0; i < 3; ++i)
        rt->step(1.0 / 60.0);
    // The canvas, letterboxed in the window, lies on the display: its corners' window points.
    const Vec2 size = rt->world().canvasSize();
    const Vec2 a = rt->canvasToWindow({0, 0}), b = rt->canvasToWindow(size);
    const float width = std::abs(b.x - a.x), height = std::abs(b.y - a.y);
    EXPECT_LE(std::max(a.x, b.x), static_cast<float>(usable.w) + 1);
    EXPECT_LE(std::max(a.y, b.y), static_cast<float>(usable.h) + 1);
    EXPECT_NEAR(height, static_cast<float>(std::min(usable.w, usable.h)), 2)
        << "as large as the display allows";
    EXPECT_NEAR(width / height, size.x / size.y, 0.01);
    EXPECT_TRUE(capture.contains("a window of 16384x16384 is larger than the display's")) << capture.text();
}

TEST_F(StartLimits, WithEveryFontOfTheGameBrokenTheSystemsFacesDrawTheText) {
    breakEveryFont();
    std::string error;
    log::Capture capture(log::Level::Error);
    auto rt = open({.systemFonts = std::vector<fs::path>{latinFont(), hangulFont()}}, error);
    ASSERT_TRUE(rt) << error;
    ASSERT_TRUE(rt->scenes().loadNow("TestWindow", &error)) << error;
    for (int i = 0; i < 3; ++i)
        rt->step(1.0 / 60.0);
    EXPECT_GT(rt->textRenders(), 0) << "the labels are drawn";
    EXPECT_TRUE(capture.contains("none of the game's fonts opens")) << capture.text();
    EXPECT_TRUE(capture.contains("the text is drawn with the system's " + latinFont().string()))
        << capture.text();
}

TEST_F(StartLimits, WithNoFontAtAllTheGameRefusesToStartAndSaysWhy) {
    breakEveryFont();
    std::string error;
    auto rt = open({.systemFonts = std::vector<fs::path>{}}, error);
    EXPECT_FALSE(rt);
    EXPECT_NE(error.find("no font can be opened"), std::string::npos) << error;
    EXPECT_NE(error.find((assets.root() / "Fonts" / "main.ttf").string()), std::string::npos) << error;
}

TEST(SystemFonts, OnlyThePlacesThatAreFilesArePresent) {
    TempDir dir("system-fonts");
    std::ofstream(dir.path / "a.ttf") << "x";
    fs::create_directory(dir.path / "folder.ttf");
    EXPECT_EQ(SystemFonts::present({dir.path / "missing.ttf", dir.path / "a.ttf", dir.path / "folder.ttf"}),
              std::vector<fs::path>{dir.path / "a.ttf"});
    // Debian's own Latin and Hangul faces are among the places looked at.
    const auto& places = SystemFonts::knownPlaces();
    for (const char* face : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"})
        EXPECT_NE(std::find(places.begin(), places.end(), fs::path(face)), places.end()) << face;
}

} // namespace
} // namespace tavik
