/*
 * Draws the RendererCases scene into an in-memory surface and checks single pixels, or counts of
 * pixels near a colour, against expected values. Each test changes components through get(), calls
 * draw() to bring the surface up to date, and then reads it. Changes show only after another draw,
 * and so do the caret position and the text cache. The whole set runs twice, with prescaling off
 * and on, and the same expectations hold for both.
 */
#include "platform/sdl/SceneRenderer.h"

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Label.h"
#include "platform/LayerRenderer.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/sdl/TextRenderer.h"

namespace tavik {
namespace {

using namespace tavik::test;

// A 540 x 960 off-screen target (the default window: half the canvas) drawn by SDL's
// software renderer, so no display is needed.
class SceneRendererTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!TestAssets::available()) GTEST_SKIP() << "the Open Sans and Nanum fonts are not installed";
        target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        textures = std::make_unique<SdlTextureCache>(renderer);
        text = std::make_unique<TextRenderer>(renderer, fonts);
        // The scene renderer is built on the texture cache and the text renderer, which are built
        // on the SDL renderer, so the order of creation matters.
        scene = std::make_unique<SceneRenderer>(renderer, *textures, *text, fonts);
        scene->setPrescale(GetParam());
        std::string error;
        ASSERT_TRUE(rt.scenes().loadNow("RendererCases", &error)) << error;
    }
    void TearDown() override {
        // Released in the reverse order of creation: textures must go before the renderer that
        // owns them, and the renderer before the surface it draws into. After a skipped SetUp the
        // pointers are still null, hence the checks.
        scene.reset();
        text.reset();
        textures.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
    }
    template <typename T> T& get(const char* path) {
        Node* n = rt.world().find(path);
        EXPECT_NE(n, nullptr) << path;
        return *n->getComponent<T>();
    }
    // The canvas fits the target exactly at half scale, so there are no bars to allow for.
    void draw() { scene->draw(rt.world(), Letterbox::fit({1080, 1920}, {540, 960}), true); }
    // The pixel at a canvas point.
    Rgb at(float x, float y) {
        // Canvas y runs upwards and surface y downwards: canvas (250, 1650) is pixel (125, 135).
        return pixel(target, static_cast<int>(x / 2), static_cast<int>((1920 - y) / 2));
    }

    // Members are destroyed in reverse order, so this outlives the font library declared below.
    TtfSession ttf;
    HeadlessRuntime rt{{.assetRoot = TAVIK_TEST_DATA}};
    FontLibrary fonts{latinFont(), {hangulFont()}};
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlTextureCache> textures;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<SceneRenderer> scene;
};

TEST_P(SceneRendererTest, ImagesDrawTheirSpriteTintedAndTheirFillAmount) {
    draw();
    EXPECT_TRUE(near(at(250, 1650), Rgb{255, 128, 0})) << "the sprite's own colour";
    // Tinting multiplies the channels: (255, 128, 0) by (0, 255, 255) gives (0, 128, 0).
    EXPECT_TRUE(near(at(650, 1650), Rgb{0, 128, 0})) << "orange times cyan";
    EXPECT_TRUE(near(at(300, 1250), Rgb{230, 51, 51})) << "the filled half of the bar";
    EXPECT_TRUE(near(at(700, 1250), Rgb{0, 0, 0})) << "the empty half of the bar";
    EXPECT_TRUE(near(at(950, 1650), Rgb{0, 0, 0})) << "the camera's black background";
}

TEST_P(SceneRendererTest, ButtonsLookPressedAndDisabled) {
    draw();
    EXPECT_TRUE(near(at(250, 1050), Rgb{255, 255, 255}));
    // 0.78 * 255 is about 199, and half of that over black is 99. The pressed button below shows
    // the same grey at full alpha.
    EXPECT_TRUE(near(at(650, 1050), Rgb{99, 99, 99})) << "0.78 grey at half alpha over black";
    get<Button>("UI/Pressable").setPressed(true);
    draw();
    EXPECT_TRUE(near(at(250, 1050), Rgb{199, 199, 199}));
}

TEST_P(SceneRendererTest, StageLayersDrawThroughTheCameraUnderTheUi) {
    draw();
    EXPECT_TRUE(near(at(240, 360), Rgb{128, 64, 0})) << "the layer's material alpha of 0.5 over black";
    EXPECT_TRUE(near(at(690, 510), Rgb{255, 128, 0})) << "a layer where no UI covers it";
    EXPECT_TRUE(near(at(850, 350), Rgb{0, 0, 255})) << "the UI image covers the stage";
    EXPECT_TRUE(near(at(60, 360), Rgb{0, 0, 0})) << "outside the layer";
}

TEST_P(SceneRendererTest, ALabelRendersAgainOnlyWhenItsTextFontSizeOrRectChange) {
    Label& label = get<Label>("UI/Text");
    draw();
    // The first draw may render several labels, so later counts are compared with this one. Each
    // change below adds exactly one, which shows that the other labels keep their textures.
    const int first = text->renders();
    EXPECT_GT(inkCount(target, 50, 510, 450, 560, Rgb{0, 0, 0}), 100) << "glyphs inside the label's rect";
    draw();
    label.setColor(Color{1, 0, 0, 1});
    draw();
    EXPECT_EQ(text->renders(), first) << "a colour is applied when drawing";
    EXPECT_TRUE(inkCount(target, 50, 510, 450, 560, Rgb{0, 0, 0}) > 100);
    label.setText("Halo dunia");
    draw();
    EXPECT_EQ(text->renders(), first + 1);
    label.setFontSize(30);
    draw();
    EXPECT_EQ(text->renders(), first + 2);
    label.node().setSizeDelta(Vec2{500, 100});
    draw();
    EXPECT_EQ(text->renders(), first + 3);
    label.node().setActive(false);
    // Read before the draw, because hiding the node alone does not drop the texture; the next draw
    // does.
    const std::size_t cached = text->cached();
    draw();
    EXPECT_EQ(text->cached(), cached - 1) << "a label that is not drawn lets its texture go";
}

TEST_P(SceneRendererTest, AFontMaterialsOutlineIsDrawnAroundTheGlyphs) {
    draw();
    // The wide tolerance of 70 also accepts edge pixels, where antialiasing blends glyph, outline
    // and background.
    auto count = [&](int x0, int y0, int x1, int y1, Rgb colour) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += near(pixel(target, x, y), colour, 70);
        return n;
    };
    auto reds = [&](int x0, int y0, int x1, int y1) { return count(x0, y0, x1, y1, Rgb{255, 0, 0}); };
    // Canvas 100..900 x 1810..1910 is pixels 50..450 x 5..55.
    EXPECT_GT(reds(50, 5, 450, 55), 150) << "the red outline";
    EXPECT_GT(count(50, 5, 450, 55, Rgb{255, 255, 255}), 150) << "and the white glyphs inside it";
    EXPECT_EQ(reds(50, 510, 450, 560), 0) << "a label without a material has no outline";
}

TEST_P(SceneRendererTest, AnOpenDropdownShowsItsOptionsOnTopOfWhatIsBelow) {
    Dropdown& d = get<Dropdown>("UI/Choice");
    draw();
    // Checked while closed, so the colour found at the same point after opening shows that the
    // list covers the swatch.
    EXPECT_TRUE(near(at(300, 1660), Rgb{255, 128, 0}));
    d.setExpanded(true);
    draw();
    EXPECT_TRUE(near(at(300, 1660), Rgb{209, 224, 242})) << "the chosen option's row, over the swatch";
    EXPECT_TRUE(near(at(300, 1580), Rgb{250, 250, 250})) << "another option's row";
    // Ink is counted against the row's own grey, so only the text stands out.
    EXPECT_GT(inkCount(target, 60, 150, 150, 200, Rgb{250, 250, 250}), 20) << "the option's text";
}

TEST_P(SceneRendererTest, TheCaretStandsAfterTheImesComposition) {
    InputField& field = get<InputField>("UI/Field");
    field.focus();
    field.insert("Budi ");
    draw();
    // The caret rectangle comes from the last draw, so each reading follows a draw.
    ASSERT_TRUE(scene->caretRect());
    float afterText = scene->caretRect()->x;
    field.setCompositionText("한");
    draw();
    ASSERT_TRUE(scene->caretRect());
    EXPECT_GT(scene->caretRect()->x, afterText + 20) << "the composition shows at the caret";
    // The composition is only displayed; the field's text changes when the character is inserted
    // below.
    EXPECT_EQ(field.text(), "Budi ");
    field.insert("한");
    draw();
    EXPECT_EQ(field.text(), "Budi 한");
    EXPECT_GT(inkCount(target, 50, 585, 300, 635, Rgb{0, 0, 0}), 100);
}

// The parameter goes to setPrescale, and the name generator labels the two runs so that a failure
// shows which mode it came from.
INSTANTIATE_TEST_SUITE_P(Scaling, SceneRendererTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Prescaled" : "ScaledAtDraw"; });

} // namespace
} // namespace tavik
