/*
 * Presses keys in a headless scene and counts which buttons were clicked. A test builds canvases
 * and buttons, runs a frame, then calls press(), which asks KeyShortcut for the point to tap and
 * taps it. Each button's listener raises a counter owned by the test, so finding a point and
 * causing a click are checked separately.
 */
#include "platform/KeyShortcut.h"

#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {
namespace {

// Key shortcuts tap their button's centre, so the game's own rules (covering panels, the
// interactable flag, the active flag) decide as for a finger.
class KeyShortcutTest : public testing::Test {
protected:
    Node& canvas(const char* name, int sortOrder) {
        Node& n = rt.world().createNode({.name = name});
        n.addComponent<Canvas>().setSortOrder(sortOrder);
        return n;
    }
    // The listener keeps the clicks pointer, so the counter must outlive every press.
    Button& button(Node& parent, const char* name, Vec2 at, std::vector<std::string> keys, int* clicks) {
        RectTransform r;
        r.position = Vec3{at.x, at.y, 0};
        r.sizeDelta = Vec2{300, 120};
        Node& n = rt.world().createNode({.name = name, .parent = parent.handle(), .rect = r});
        n.addComponent<Image>();
        Button& b = n.addComponent<Button>();
        b.addListener([clicks] { ++*clicks; });
        n.addComponent<KeyShortcut>().setKeys(std::move(keys));
        return b;
    }
    // True means only that some button offered a point for the key; whether the tap clicked it
    // shows in the counters. A frame runs after the tap, before they are read.
    bool press(const char* key) {
        auto point = KeyShortcut::tapPoint(rt.world(), key);
        if (!point) return false;
        rt.press(*point);
        rt.runFrames(1);
        return true;
    }
    HeadlessRuntime rt;
};

TEST_F(KeyShortcutTest, AKeyClicksTheButtonThatNamesIt) {
    Node& ui = canvas("UI", 0);
    int next = 0, first = 0, second = 0;
    button(ui, "Next", {0, -600}, {"Space", "Enter"}, &next);
    button(ui, "Answer0", {0, -200}, {"1"}, &first);
    button(ui, "Answer1", {0, 0}, {"2"}, &second);
    rt.runFrames(1);
    EXPECT_TRUE(press("Space"));
    EXPECT_TRUE(press("Enter"));
    EXPECT_TRUE(press("2"));
    EXPECT_FALSE(press("3"));
    // Space and Enter name the same button, so each adds one.
    EXPECT_EQ(next, 2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(KeyShortcutTest, AButtonThatCannotBeClickedIgnoresItsKey) {
    Node& ui = canvas("UI", 0);
    int clicks = 0;
    Button& b = button(ui, "Next", {0, 0}, {"Space"}, &clicks);
    rt.runFrames(1);
    b.setInteractable(false);
    // A disabled or inactive button offers no point, so nothing is tapped; the single click at the
    // end comes from the last press alone.
    EXPECT_FALSE(press("Space"));
    b.setInteractable(true);
    b.node().setActive(false);
    EXPECT_FALSE(press("Space"));
    b.node().setActive(true);
    EXPECT_TRUE(press("Space"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(KeyShortcutTest, APanelOverTheButtonTakesTheTapAsItWouldAFingers) {
    Node& ui = canvas("UI", 0);
    int clicks = 0;
    button(ui, "Next", {0, 0}, {"Space"}, &clicks);
    RectTransform cover;
    cover.sizeDelta = Vec2{1080, 1920};
    // Created after the button under the same parent, and as large as the canvas, so it lies on
    // top; its Image is enough to take the tap.
    Node& panel = rt.world().createNode({.name = "ExitPanel", .parent = ui.handle(), .rect = cover});
    panel.addComponent<Image>();
    rt.runFrames(1);
    // Unlike a disabled button, a covered one still offers its point, so press() succeeds while
    // the count stays 0.
    EXPECT_TRUE(press("Space"));
    EXPECT_EQ(clicks, 0);
    panel.setActive(false);
    EXPECT_TRUE(press("Space"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(KeyShortcutTest, TheTopmostCanvasHasTheKey) {
    Node& game = canvas("Game", 0);
    Node& loading = canvas("Loading", 5);
    int below = 0, above = 0;
    // The upper canvas gets its button first, so creation order and sort order differ. The two
    // buttons stand 800 units apart and neither covers the other: the choice of button decides,
    // not the tap.
    button(loading, "Skip", {0, 400}, {"Space"}, &above);
    button(game, "Next", {0, -400}, {"Space"}, &below);
    rt.runFrames(1);
    EXPECT_TRUE(press("Space"));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
}

} // namespace
} // namespace tavik
