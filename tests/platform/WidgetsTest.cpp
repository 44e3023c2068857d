/*
 * Exercises the platform widgets without a window: a test builds nodes in the world of a headless
 * runtime, acts on their components through setters, scripted clicks or canvas presses, steps
 * frames by hand and reads the state back. The timing figures rest on a frame of 1/60 s, so 15
 * frames are 0.25 s. Clicks and presses are followed by one frame before their listeners' counters
 * are checked. Most tests share a fixture with a root canvas, while the audio test makes its own
 * runtime because it needs an asset root.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/AudioPlayer.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/DrawList.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/LayerRenderer.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/RichLabel.h"
#include "platform/TapArea.h"
#include "platform/TweenRunner.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {
namespace {

struct Widgets : ::testing::Test {
    HeadlessRuntime rt;
    // Initialised from rt, so rt must stay declared above it: members are constructed in
    // declaration order.
    Node& canvas = rt.world().createNode({.name = "Canvas"});
    Node& make(const char* name, Node& parent, RectTransform rect = {}) {
        return rt.world().createNode({.name = name, .parent = parent.handle(), .rect = rect});
    }
    Widgets() { canvas.addComponent<Canvas>(); }
};

TEST_F(Widgets, TweenFadesAlphaAndCompletesOnce) {
    Image& image = make("Fader", canvas).addComponent<Image>();
    image.setAlpha(1);
    int done = 0;
    // Half a second is 30 frames: after 15 the alpha is 1 - 0.25 / 0.5 = 0.5, and after 30 it is 0
    // and the callback has run.
    rt.world().tweens().alpha(image, 0, 0.5f, [&] { ++done; });
    rt.runFrames(15);
    EXPECT_NEAR(image.alpha(), 0.5f, 1e-4);
    EXPECT_EQ(done, 0);
    rt.runFrames(15);
    EXPECT_FLOAT_EQ(image.alpha(), 0);
    EXPECT_EQ(done, 1);
    rt.runFrames(5);
    EXPECT_EQ(done, 1);
    // A tween whose node is destroyed ends without its callback.
    Node& gone = make("Gone", canvas);
    Image& other = gone.addComponent<Image>();
    // Adds 10 instead of 1, so a callback that ran after the node's destruction would show as 11
    // in the shared counter.
    rt.world().tweens().alpha(other, 0, 0.2f, [&] { done += 10; });
    gone.destroy();
    // Outlasts the 0.2 s tween, so neither a late callback nor a tween left in the runner could go
    // unnoticed.
    rt.runSeconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rt.world().tweens().count(), 0u);
}

TEST_F(Widgets, ScriptedClicksOnlyReachActiveInteractableButtons) {
    Button& button = make("Button", canvas).addComponent<Button>();
    int clicks = 0;
    button.addListener([&] { ++clicks; });
    struct Case {
        bool active, interactable;
        int clicks;
    };
    // Each flag is switched off alone, so either one is shown to block the click by itself. The
    // return value and the listener's count must agree.
    for (Case c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
        clicks = 0;
        button.node().setActive(c.active);
        button.setInteractable(c.interactable);
        EXPECT_EQ(rt.clickButton("Canvas/Button"), c.clicks == 1);
        rt.runFrames(1);
        EXPECT_EQ(clicks, c.clicks) << c.active << c.interactable;
    }
    // Has to exist before the click, since it is there to catch the message the click logs.
    log::Capture capture;
    rt.clickButton("Canvas/Nothing");
    rt.runFrames(1);
    EXPECT_TRUE(capture.contains("no button at \"Canvas/Nothing\""));
}

TEST_F(Widgets, APressHitsTheTopmostButtonUnderIt) {
    RectTransform centre;
    centre.sizeDelta = {200, 100}; // centred on the 1080 x 1920 canvas
    Node& below = make("Below", canvas, centre);
    below.addComponent<Image>();
    Button& b1 = below.addComponent<Button>();
    // Same parent and same rect as the node before it, so only the order of creation decides which
    // one is on top.
    Node& above = make("Above", canvas, centre);
    above.addComponent<Image>();
    Button& b2 = above.addComponent<Button>();
    int first = 0, second = 0;
    b1.addListener([&] { ++first; });
    b2.addListener([&] { ++second; });
    // The canvas centre (540, 960) less half the size, (100, 50), gives the corner (440, 910).
    EXPECT_EQ(above.canvasRect(), (RectF{440, 910, 200, 100}));
    rt.press({540, 960});
    rt.runFrames(1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    rt.press({10, 10});
    rt.runFrames(1);
    EXPECT_EQ(second, 1);
}

TEST_F(Widgets, CameraMapsCanvasPointsToTheWorldAndTapAreasHearPresses) {
    Node& camNode = rt.world().createNode({.name = "Camera", .rect = {.position = {1, 2, -10}}});
    Camera& cam = camNode.addComponent<Camera>();
    cam.setOrthographicSize(9.6f);
    EXPECT_EQ(Camera::main(), &cam);
    struct Case {
        Vec2 canvas;
        Vec3 world;
    };
    // The orthographic size is half the view's height, so half the width is 9.6 * 1080 / 1920 =
    // 5.4, and canvas (0, 0) lands at world (-4.4, -7.6).
    const float halfW = 9.6f * 1080.0f / 1920.0f;
    for (Case c : {Case{{540, 960}, {1, 2, -10}}, Case{{0, 0}, {1 - halfW, 2 - 9.6f, -10}},
                   Case{{1080, 1920}, {1 + halfW, 2 + 9.6f, -10}}}) {
        Vec3 w = cam.screenToWorld(c.canvas);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        Vec2 back = cam.worldToScreen(w);
        // The view is 19.2 units over 1920 pixels, so a pixel is 0.01 units and this tolerance
        // matches the 1e-4 used in the world.
        EXPECT_NEAR(back.x, c.canvas.x, 1e-2);
    }
    Node& boxNode = rt.world().createNode({.name = "Box", .rect = {.position = {1, 2, 0}}});
    TapArea& box = boxNode.addComponent<TapArea>();
    box.setSize({2, 2});
    int taps = 0;
    box.addListener([&] { ++taps; });
    // Maps to world (1, 2), the box's own position, and hits although the box lies at another
    // depth. The later press at (0, 0) maps far outside it.
    rt.press({540, 960});
    rt.runFrames(1);
    rt.press({0, 0});
    rt.runFrames(1);
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, RichLabelMarkupAndPreferredHeight) {
    RichLabel& label = make("Label", canvas).addComponent<RichLabel>();
    label.setText("<b>Mood</b>.\n\nThe more");
    EXPECT_EQ(label.runs(), (std::vector<TextRun>{{"Mood", true}, {".\n\nThe more", false}}));
    EXPECT_EQ(label.plainText(), "Mood.\n\nThe more");
    label.setFontSize(10);
    // The empty line between the two newlines counts as a full one.
    EXPECT_FLOAT_EQ(label.preferredHeight(1000), 3 * 12.0f) << "three lines of 1.2 font sizes";
    // A letter is half the font size wide here, so four take 20 and fit in 25, while all nine
    // characters would need 45.
    EXPECT_FLOAT_EQ(label.preferredHeight("aaaa aaaa", 25), 2 * 12.0f) << "wraps at the space";
    EXPECT_FLOAT_EQ(label.preferredHeight("", 100), 0);
}

TEST_F(Widgets, DropdownAndInputFieldNotify) {
    Dropdown& dd = make("Month", canvas).addComponent<Dropdown>();
    std::vector<int> seen;
    dd.onChanged([&](int v) { seen.push_back(v); });
    dd.setOptions({"Jan", "Feb", "Mar"});
    // The only call that notifies: the repeat changes nothing, 9 is past the last index, 2, and
    // the last setter is silent by design.
    dd.setValue(2);
    dd.setValue(2);
    dd.setValue(9);
    dd.setValueWithoutNotify(0);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(dd.value(), 0);

    InputField& in = make("Name", canvas).addComponent<InputField>();
    std::vector<std::string> texts;
    in.onChanged([&](const std::string& t) { texts.push_back(t); });
    in.setCompositionText("ㅂ");
    // The control character is dropped, and the insertion also ends the pending composition, which
    // itself never reached the listener.
    in.insert("Bu\x01");
    in.insert("di");
    in.backspace();
    EXPECT_EQ(in.text(), "Bud");
    EXPECT_EQ(in.caret(), 3);
    EXPECT_TRUE(in.compositionText().empty());
    EXPECT_EQ(texts, (std::vector<std::string>{"Bu", "Budi", "Bud"}));
}

TEST_F(Widgets, DrawOrderIsStageThenCanvasesBySortOrderAndDirtyFlag) {
    Node& stage = rt.world().createNode({.name = "Stage"});
    LayerRenderer& layer = stage.addComponent<LayerRenderer>();
    Image& low = make("Low", canvas).addComponent<Image>();
    Node& top = rt.world().createNode({.name = "Top"});
    top.addComponent<Canvas>().setSortOrder(5);
    Image& high = make("High", top).addComponent<Image>();
    // Set after the other canvas got 5, so the order of the list comes from the sort values and
    // not from the order of these calls.
    canvas.getComponent<Canvas>()->setSortOrder(1);
    auto items = collectDrawList(rt.world());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].component, &layer);
    EXPECT_FALSE(items[0].ui);
    EXPECT_EQ(items[1].component, &low);
    EXPECT_EQ(items[2].component, &high);
    rt.runFrames(1);
    // Clears the flag that building the scene raised; otherwise the check after the idle frames
    // would report the setup.
    rt.world().takeDirty();
    rt.runFrames(3);
    EXPECT_FALSE(rt.world().takeDirty()) << "idle frames are clean";
    low.setFillAmount(0.5f);
    EXPECT_TRUE(rt.world().takeDirty());
}

TEST_F(Widgets, ParticlesAreSimulated) {
    ParticleEffect& fx = rt.world().createNode({.name = "Fx"}).addComponent<ParticleEffect>();
    fx.setRate(60);
    fx.setLifetime(0.5f);
    fx.play();
    rt.runFrames(15);
    EXPECT_EQ(fx.particleCount(), 15u);
    // 45 frames have emitted 45 particles, but those older than 0.5 s are gone, which leaves about
    // 30. One either way allows for a particle right at its limit.
    rt.runFrames(30);
    EXPECT_NEAR(static_cast<double>(fx.particleCount()), 30.0, 1.0) << "lifetime bounds the count";
    fx.stop();
    // One frame more than the lifetime of 30 frames, so even the last particle emitted has
    // expired.
    rt.runFrames(31);
    EXPECT_EQ(fx.particleCount(), 0u);
}

TEST_F(Widgets, AParticleFrameEmitsABoundedNumberWhateverItsLength) {
    ParticleEffect& fx = rt.world().createNode({.name = "Fx"}).addComponent<ParticleEffect>();
    fx.setRate(1.2e9f);
    EXPECT_EQ(fx.rate(), ParticleEffect::MAX_RATE) << "a rate beyond the bound is held to it";
    fx.setLifetime(100);
    fx.play();
    // A frame of a day owes 86 million particles: it emits its share and ends.
    rt.world().advance(86400);
    EXPECT_EQ(fx.particleCount(), static_cast<std::size_t>(ParticleEffect::MAX_EMIT_PER_FRAME));
    fx.clear();
    // With a lifetime of 100 s nothing expires in these five seconds, so only the cap can hold the
    // count at 200.
    for (int i = 0; i < 5; ++i)
        rt.world().advance(1);
    EXPECT_EQ(fx.particleCount(), 200u) << "maxParticles caps the live ones";
}

} // namespace
} // namespace tavik

namespace tavik {
namespace {

TEST(AudioPlayers, AdvanceByFrameTimeAndStopAtTheEndUnlessLooping) {
    HeadlessRuntime rt{{.assetRoot = TAVIK_TEST_DATA}};
    AudioPlayer& player = rt.world().createNode({.name = "Sound"}).addComponent<AudioPlayer>();
    player.setClip(rt.assets().audioClip("Sounds/SFX/click")); // 0.5 s
    // Both passes use the same player, so the second also shows that play after stop begins from 0
    // again.
    for (bool loop : {false, true}) {
        player.setLoop(loop);
        player.play();
        rt.runFrames(15);
        EXPECT_TRUE(player.isPlaying());
        EXPECT_NEAR(player.time(), 0.25, 1e-9);
        player.pause();
        rt.runFrames(60);
        EXPECT_FALSE(player.isPlaying());
        EXPECT_NEAR(player.time(), 0.25, 1e-9);
        player.resume();
        // 15 + 16 frames are about 0.517 s, just past the clip's end: a single play has stopped, a
        // loop carries on.
        rt.runFrames(16);
        EXPECT_EQ(player.isPlaying(), loop) << loop;
        player.stop();
    }
}

} // namespace
} // namespace tavik
