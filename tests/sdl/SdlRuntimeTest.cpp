/*
 * Drives the game's real window through SDL's event queue and checks what reaches the scene, the
 * screen and the preference store. The fixture opens the runtime on the test scene before each
 * test. Its helpers find a node by path, turn canvas points into window points, push events and
 * step frames, since input, drawing and captures take effect only when a frame runs. The app
 * events are the exception: their flushes are checked straight after the push. The suite runs once
 * for each renderer.
 */
#include "platform/sdl/SdlRuntime.h"

#include <gtest/gtest.h>

#include "platform/AudioPlayer.h"

#include "SdlTestSupport.h"
#include "platform/Dropdown.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/ParticleEffect.h"
#include "platform/Services.h"

namespace tavik {
namespace {

using namespace tavik::test;

// Reads the back key the way the game's screens do, in its tick.
class BackProbe : public Component {
public:
    int backs = 0;

protected:
    // Adds one for each tick that sees the press, so a flag left set for a second frame would be
    // counted twice.
    void tick() override { backs += services().input->backPressed ? 1 : 0; }
};

// A store that counts its flushes.
class CountingStore final : public PreferenceStore {
public:
    // Reports no stored value for any key, so nothing saved can affect a test.
    std::optional<std::string> get(std::string_view) const override { return std::nullopt; }
    void set(std::string_view, std::string_view) override {}
    void deleteAll() override {}
    void flush() override { ++flushes; }
    int flushes = 0;
};

// The window on the test scene, 900 x 800 so that the canvas has bars left and right, with
// the software renderer and the accelerated one.
class SdlRuntimeTest : public testing::TestWithParam<RendererKind> {
protected:
    void SetUp() override {
        if (!haveDisplay()) GTEST_SKIP() << "no display (scripts/test.sh starts Xvfb)";
        if (!TestAssets::available()) GTEST_SKIP() << "the Open Sans and Nanum fonts are not installed";
        setenv("SDL_AUDIODRIVER", "dummy", 0); // a mixer without a sound card, unless told otherwise
        std::string error;
        rt = SdlRuntime::open({.assetRoot = assets.root(),
                               .dataDir = data.path,
                               .prefs = &store,
                               .windowWidth = 900,
                               .windowHeight = 800,
                               .renderer = GetParam()},
                              error);
        // Only the accelerated renderer may be missing on a machine; a software renderer that does
        // not open fails the test below.
        if (!rt && GetParam() == RendererKind::Accelerated) GTEST_SKIP() << error;
        ASSERT_TRUE(rt) << error;
        ASSERT_TRUE(rt->scenes().loadNow("TestWindow", &error)) << error;
        frames(3);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            rt->step(1.0 / 60.0);
    }
    Vec2 centreOf(const char* path) {
        // Canvas y grows upwards and r.y is the bottom edge, so adding half the height gives the
        // middle.
        RectF r = rt->world().find(path)->canvasRect();
        return Vec2{r.x + r.width / 2, r.y + r.height / 2};
    }
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // A left click at a point of the window (points, as SDL gives mouse positions).
    void clickWindow(Vec2 w) {
        // Press and release are both queued before a frame runs, at the same point.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(std::lround(w.x));
            e.button.y = static_cast<int>(std::lround(w.y));
            push(e);
        }
        frames(2);
    }
    void click(const char* path) { clickWindow(rt->canvasToWindow(centreOf(path))); }
    // Sends the key down only, with no release and no text input. A printable key sent this way
    // therefore tests shortcuts, not typing; typed text goes through type().
    void key(SDL_Keycode k, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        e.key.state = SDL_PRESSED;
        push(e);
        frames(2);
    }
    // SDL_Event is a union and the two text events keep their text in different members, so the
    // copy must follow the event type.
    void type(Uint32 type, const char* text) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_TEXTINPUT)
            SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        else
            SDL_strlcpy(e.edit.text, text, sizeof e.edit.text);
        push(e);
        frames(1);
    }
    // Runs no frame, so a test can tell what happens during the push itself from what waits for
    // the next step.
    void app(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        push(e);
    }
    ParticleEffect& sparks() { return *rt->world().find("Stage/Sparks")->getComponent<ParticleEffect>(); }
    InputField& field() { return *rt->world().find("UI/Name")->getComponent<InputField>(); }

    TestAssets assets;
    TempDir data{"data"};
    CountingStore store;
    // Declared last so that it is destroyed first: the runtime holds a pointer to the store and
    // was opened on both folders.
    std::unique_ptr<SdlRuntime> rt;
};

TEST_P(SdlRuntimeTest, AClickAtTheButtonsWindowPositionFiresItsBinding) {
    Vec2 play = rt->canvasToWindow(centreOf("UI/Play"));
    // 900 x 800: the canvas is 333 points wide from x = 283.
    EXPECT_NEAR(play.x, 450, 1);
    // Window y grows downwards, so above 400 of 800 means the lower half of the window.
    EXPECT_GT(play.y, 400);
    EXPECT_FALSE(sparks().isPlaying());
    clickWindow(play);
    EXPECT_TRUE(sparks().isPlaying());
}

TEST_P(SdlRuntimeTest, APressInTheBarsHitsNothingEvenBesideAnEdgeButton) {
    // Widen the button to the canvas edges: a press in the bar beside it must still miss it.
    Node* play = rt->world().find("UI/Play");
    play->setSizeDelta(Vec2{1080, 160});
    frames(1);
    // The canvas is scaled by 800 / 1920 to 450 wide, which leaves bars of 225 on each side. The
    // edge is thus at x = 225: presses at 195 and 10 fall in the bar, and the one at 230 is on the
    // button.
    Vec2 edge = rt->canvasToWindow(Vec2{0, centreOf("UI/Play").y});
    clickWindow(Vec2{edge.x - 30, edge.y});
    clickWindow(Vec2{10, edge.y});
    EXPECT_FALSE(sparks().isPlaying());
    clickWindow(Vec2{edge.x + 5, edge.y});
    EXPECT_TRUE(sparks().isPlaying());
}

TEST_P(SdlRuntimeTest, SpaceAndEnterTapTheButtonThatTakesThem) {
    key(SDLK_SPACE);
    EXPECT_TRUE(sparks().isPlaying());
    // Stopped so that the second key has to start the particles itself.
    sparks().stop();
    key(SDLK_KP_ENTER);
    EXPECT_TRUE(sparks().isPlaying());
}

TEST_P(SdlRuntimeTest, EscapeAndThePhonesBackButtonAreTheBackKey) {
    BackProbe& probe = rt->world().createNode({.name = "Probe"}).addComponent<BackProbe>();
    // key() runs two frames for each press, so a total of 2 also shows that a press lasts for one
    // tick only.
    key(SDLK_ESCAPE);
    key(SDLK_AC_BACK);
    EXPECT_EQ(probe.backs, 2);
}

TEST_P(SdlRuntimeTest, HangulIsTypedThroughTheInputMethod) {
    click("UI/Name");
    ASSERT_TRUE(field().focused());
    EXPECT_TRUE(SDL_IsTextInputActive());
    type(SDL_TEXTEDITING, "ㅎ");
    // Each editing event replaces the composition instead of adding to it, and the field's text
    // stays empty until the text input event commits a syllable.
    type(SDL_TEXTEDITING, "하");
    EXPECT_EQ(field().compositionText(), "하");
    EXPECT_EQ(field().text(), "");
    type(SDL_TEXTINPUT, "한");
    EXPECT_EQ(field().text(), "한");
    EXPECT_EQ(field().compositionText(), "");
    type(SDL_TEXTINPUT, "글");
    ASSERT_TRUE(rt->caretRect());
    key(SDLK_SPACE);
    EXPECT_FALSE(sparks().isPlaying()) << "keys type while a field has the focus";
    // The text is "한글" here. One backspace takes off the whole last syllable, not one of its UTF-8
    // bytes, and the result also shows that the space key down added no character of its own.
    key(SDLK_BACKSPACE);
    EXPECT_EQ(field().text(), "한");
    key(SDLK_RETURN);
    EXPECT_FALSE(field().focused());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_P(SdlRuntimeTest, CtrlVPastesTheClipboardIntoTheFocusedField) {
    // Taken before the clipboard is written and held to the end of the test, so the paste is
    // covered too.
    test::ClipboardLock clipboard;
    click("UI/Name");
    ASSERT_TRUE(field().focused());
    ASSERT_EQ(SDL_SetClipboardText("Sari\nPutri"), 0) << SDL_GetError();
    key(SDLK_v, KMOD_LCTRL);
    EXPECT_EQ(field().text(), "SariPutri") << "a pasted line break is dropped, as typed ones are";
    key(SDLK_v); // a plain v is typed text, which comes as text input, not as a paste
    EXPECT_EQ(field().text(), "SariPutri");
}

TEST_P(SdlRuntimeTest, ADropdownOpensItsListAndAPressChoosesAnOption) {
    Dropdown& language = *rt->world().find("UI/Language")->getComponent<Dropdown>();
    click("UI/Language");
    ASSERT_TRUE(language.expanded());
    // y is the box's bottom edge and the rows are as tall as the box, so row n has its middle n +
    // 0.5 heights below it: 2.5 for row 2.
    RectF box = language.node().canvasRect();
    // The list opens below: row 2 ("Korea") is the third row under the box.
    clickWindow(rt->canvasToWindow(Vec2{box.x + box.width / 2, box.y - box.height * 2.5f}));
    EXPECT_EQ(language.value(), 2);
    EXPECT_FALSE(language.expanded());
    click("UI/Language");
    ASSERT_TRUE(language.expanded());
    click("UI/Play"); // outside the list: it closes, and the press goes no further
    EXPECT_FALSE(language.expanded());
    EXPECT_FALSE(sparks().isPlaying());
    EXPECT_EQ(language.value(), 2);
}

TEST_P(SdlRuntimeTest, AStaticScreenIsNotDrawnAgainAndTheLoopGoesIdle) {
    // Gives the opening frames time to settle; the count taken afterwards must then stand still
    // for 30 frames.
    frames(20);
    ASSERT_TRUE(rt->idle());
    std::uint64_t drawn = rt->framesDrawn();
    frames(30);
    EXPECT_EQ(rt->framesDrawn(), drawn);
    key(SDLK_SPACE); // the particles fly: frames are drawn until they are gone
    EXPECT_FALSE(rt->idle());
    EXPECT_GT(rt->framesDrawn(), drawn);
}

TEST_P(SdlRuntimeTest, MusicPlayingOnAStaticScreenLetsTheLoopSleep) {
    Node& music = rt->world().createNode({.name = "Music"});
    AudioPlayer& player = music.addComponent<AudioPlayer>();
    player.setClip(rt->assets().audioClip("Sounds/SFX/chime"));
    // Looped so that the clip cannot run out during the frames below; a silent player would make
    // the idle check prove nothing.
    player.setLoop(true);
    player.play();
    frames(20);
    ASSERT_TRUE(player.isPlaying());
    EXPECT_TRUE(rt->idle()) << "the mixer plays on its own thread; the game's loop need not spin";
}

TEST_P(SdlRuntimeTest, TheAppsLifecycleFlushesThePreferencesAndStopsDrawing) {
    // The expected counts build on this one, so they also show that entering the background and
    // coming back add no flush.
    int before = store.flushes;
    app(SDL_APP_WILLENTERBACKGROUND); // the filter flushes while the OS still gives time
    EXPECT_EQ(store.flushes, before + 1);
    app(SDL_APP_DIDENTERBACKGROUND);
    frames(1);
    std::uint64_t drawn = rt->framesDrawn();
    EXPECT_FALSE(rt->step(1.0 / 60.0, true)) << "nothing is drawn in the background";
    EXPECT_EQ(rt->framesDrawn(), drawn);
    // Nothing in the scene has changed, yet the return alone must bring a new frame.
    app(SDL_APP_DIDENTERFOREGROUND);
    frames(1);
    EXPECT_GT(rt->framesDrawn(), drawn);
    app(SDL_APP_TERMINATING);
    EXPECT_EQ(store.flushes, before + 2);
    app(SDL_QUIT);
    EXPECT_EQ(store.flushes, before + 3);
    frames(1);
    EXPECT_TRUE(rt->closed());
}

TEST_P(SdlRuntimeTest, AfterARenderDeviceResetTexturesAreMadeAgain) {
    // On a static screen text is not rendered again, so a higher count comes from the reset.
    int renders = rt->textRenders();
    app(SDL_RENDER_DEVICE_RESET);
    frames(1);
    EXPECT_GT(rt->textRenders(), renders);
    fs::path shot = data.path / "after-reset.png";
    ASSERT_TRUE(rt->captureToFile(shot));
    frames(1);
    SDL_Surface* s = IMG_Load(shot.string().c_str());
    ASSERT_NE(s, nullptr);
    // The swatch (canvas 120..420 x 1410..1710) is orange again.
    int x = static_cast<int>(270.0f / 1080 * s->w), y = static_cast<int>((1920 - 1560.0f) / 1920 * s->h);
    EXPECT_TRUE(near(pixel(s, x, y), Rgb{255, 128, 0}));
    SDL_FreeSurface(s);
}

TEST_P(SdlRuntimeTest, ACaptureIsWrittenWholeAfterTheFrameItShows) {
    fs::path shot = data.path / "screenshot.png";
    // Stays empty unless the callback runs, which the check after the step relies on.
    std::optional<CapturedImage> image;
    ASSERT_TRUE(rt->captureToFile(shot));
    rt->captureToImage([&](const CapturedImage& i) { image = i; });
    // Asking for a capture writes nothing yet; the next step draws the frame and saves it.
    EXPECT_FALSE(fs::exists(shot));
    EXPECT_TRUE(rt->step(1.0 / 60.0));
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_FALSE(fs::exists(shot.string() + ".part"));
    ASSERT_TRUE(image);
    SDL_Surface* s = IMG_Load(shot.string().c_str());
    ASSERT_NE(s, nullptr);
    // The canvas only, without the bars: 1080 x 1920 at 800 / 1920.
    EXPECT_EQ(s->h, 800);
    EXPECT_NEAR(s->w, 450, 1);
    EXPECT_EQ(image->width, s->w);
    EXPECT_EQ(image->height, s->h);
    SDL_FreeSurface(s);
}

TEST_P(SdlRuntimeTest, F11AndAltEnterToggleFullscreen) {
    auto fullscreen = [] { // the test's one window
        // SDL numbers windows from 1, so trying the low ids finds the window without the runtime
        // handing it out. The whole mask is compared because the desktop mode shares a bit with
        // plain fullscreen.
        for (Uint32 id = 1; id < 16; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id))
                return (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                       SDL_WINDOW_FULLSCREEN_DESKTOP;
        return false;
    };
    ASSERT_FALSE(fullscreen());
    key(SDLK_F11);
    EXPECT_TRUE(fullscreen());
    key(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(fullscreen());
    EXPECT_FALSE(sparks().isPlaying()) << "Alt+Enter is not the Enter shortcut";
}

TEST_P(SdlRuntimeTest, AResizedWindowShowsTheCanvasLetterboxedAtItsNewSize) {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 16 && !window; ++id)
        window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    // The scale becomes 540 / 1080 = 0.5, so the canvas is 540 x 960 with bars of (1200 - 960) / 2
    // = 120.
    SDL_SetWindowSize(window, 540, 1200); // taller than 9:16: bars above and below
    fs::path shot = data.path / "resized.png";
    int w = 0, h = 0;
    // The software renderer makes its pictures again once the new size has held a moment.
    for (int i = 0; i < 200 && (w != 540 || h != 960); ++i) {
        // The wait is in real time, which stepping frames alone would not pass. The loop ends at
        // the first capture of the right size, or after 200 tries with the last size left for the
        // checks below.
        SDL_Delay(5);
        ASSERT_TRUE(rt->captureToFile(shot));
        frames(1);
        if (SDL_Surface* s = IMG_Load(shot.string().c_str())) {
            w = s->w;
            h = s->h;
            if (w == 540 && h == 960) {
                // The swatch's middle, canvas (270, 1560), lands at 270 / 2 = 135 and (1920 -
                // 1560) / 2 = 180. The capture leaves out the bars, so 120 is not added here as it
                // is for the window position below.
                EXPECT_TRUE(near(pixel(s, 135, 180), Rgb{255, 128, 0})) << "the swatch at half size";
            }
            SDL_FreeSurface(s);
        }
    }
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    Vec2 play = rt->canvasToWindow(centreOf("UI/Play"));
    EXPECT_NEAR(play.y, 120 + (1920 - centreOf("UI/Play").y) / 2, 1) << "below the top bar";
    clickWindow(play);
    EXPECT_TRUE(sparks().isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlRuntimeTest,
                         testing::Values(RendererKind::Software, RendererKind::Accelerated),
                         [](const auto& info) {
                             // Ends each test's name with the renderer in place of a bare index,
                             // so a failure or a filter can name it.
                             return info.param == RendererKind::Software ? "Software" : "Accelerated";
                         });

} // namespace
} // namespace tavik
