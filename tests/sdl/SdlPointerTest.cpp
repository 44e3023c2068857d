/*
 * Feeds hand-made SDL mouse and touch events to SdlPointer and checks the pointer state it writes
 * into an Input. Events go in through handle, which turns window positions into canvas units, and
 * come out through apply, once a frame. The fixed letterbox and pixel ratio let each expected
 * position be worked out by hand. No window is opened.
 */
#include "platform/sdl/SdlPointer.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

// A 900 x 800 window of 450 x 400 points (high DPI: two pixels a point): the canvas shows at
// pixels 225..675 wide, so the bars are 225 pixels (112.5 points) on each side.
const Letterbox kBox = Letterbox::fit({1080, 1920}, {900, 800});
const Vec2 kHighDpi{2, 2};

// SDL_Event is a union, so the type decides which member is filled. SDL_TOUCH_MOUSEID as `which`
// marks a mouse event that SDL made from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Touch positions are fractions of the window, not points: (0.5, 0.25) is pixel (450, 200) here.
SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct Frame {
    Input in;
    // The same Input is kept from take to take, as in a running game, so a test also sees whether
    // the last frame's press or release has gone.
    void take(SdlPointer& p) {
        in.beginFrame();
        p.apply(in);
    }
};

TEST(SdlPointer, AMouseClickBecomesAPressAndReleaseInCanvasUnits) {
    SdlPointer p;
    // Point (225, 200) is pixel (450, 400): the middle of the canvas.
    p.handle(mouse(SDL_MOUSEBUTTONDOWN, 225, 200), kBox, kHighDpi);
    p.handle(mouse(SDL_MOUSEBUTTONUP, 225, 200), kBox, kHighDpi);
    Frame f;
    f.take(p);
    EXPECT_TRUE(f.in.pointerPressed);
    EXPECT_TRUE(f.in.pointerReleased);
    EXPECT_FALSE(f.in.pointerDown);
    EXPECT_NEAR(f.in.pointerPosition.x, 540, 0.5);
    EXPECT_NEAR(f.in.pointerPosition.y, 960, 0.5);
}

TEST(SdlPointer, ATouchAndTheMouseEventsMadeFromItCountOnce) {
    SdlPointer p;
    p.handle(finger(SDL_FINGERDOWN, 0.5f, 0.25f), kBox, kHighDpi);
    p.handle(mouse(SDL_MOUSEBUTTONDOWN, 225, 100, SDL_TOUCH_MOUSEID), kBox, kHighDpi);
    Frame f;
    f.take(p);
    EXPECT_TRUE(f.in.pointerPressed);
    EXPECT_TRUE(f.in.pointerDown);
    // Canvas y grows upward: pixel row 200 is 200 / (800 / 1920) = 480 units below the top, and
    // 1920 - 480 = 1440.
    EXPECT_NEAR(f.in.pointerPosition.y, 1440, 0.5);
    p.handle(mouse(SDL_MOUSEBUTTONUP, 225, 100, SDL_TOUCH_MOUSEID), kBox, kHighDpi);
    f.take(p);
    EXPECT_FALSE(f.in.pointerReleased) << "the synthetic mouse release is not the finger's";
    EXPECT_TRUE(f.in.pointerDown);
    p.handle(finger(SDL_FINGERUP, 0.5f, 0.25f), kBox, kHighDpi);
    f.take(p);
    EXPECT_TRUE(f.in.pointerReleased);
    EXPECT_FALSE(f.in.pointerPressed);
}

TEST(SdlPointer, APressInTheBarsHitsNothingAndNeitherDoesItsRelease) {
    SdlPointer p;
    // Mouse x 20 and 440 are pixels 40 and 880, outside 225..675. The first and third pairs
    // release over the canvas, which must not count as a release either.
    const SDL_Event presses[][2] = {
        {mouse(SDL_MOUSEBUTTONDOWN, 20, 200), mouse(SDL_MOUSEBUTTONUP, 225, 200)},
        {mouse(SDL_MOUSEBUTTONDOWN, 440, 390), mouse(SDL_MOUSEBUTTONUP, 440, 390)},
        {finger(SDL_FINGERDOWN, 0.02f, 0.5f), finger(SDL_FINGERUP, 0.5f, 0.5f)},
        {finger(SDL_FINGERDOWN, 0.98f, 0.9f), finger(SDL_FINGERUP, 0.98f, 0.9f)},
    };
    for (const auto& press : presses) {
        p.handle(press[0], kBox, kHighDpi);
        p.handle(press[1], kBox, kHighDpi);
        Frame f;
        f.take(p);
        EXPECT_FALSE(f.in.pointerPressed);
        EXPECT_FALSE(f.in.pointerReleased);
        EXPECT_FALSE(p.pending());
    }
}

TEST(SdlPointer, OnlyTheFirstFingerIsThePointer) {
    SdlPointer p;
    p.handle(finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1), kBox, kHighDpi);
    p.handle(finger(SDL_FINGERDOWN, 0.6f, 0.6f, 2), kBox, kHighDpi);
    p.handle(finger(SDL_FINGERUP, 0.6f, 0.6f, 2), kBox, kHighDpi);
    // The mouse is a third contender while the first finger is still down. Had it or finger 2
    // taken over, y would be 720 or 768 instead of 960.
    p.handle(mouse(SDL_MOUSEBUTTONDOWN, 250, 250), kBox, kHighDpi);
    Frame f;
    f.take(p);
    EXPECT_TRUE(f.in.pointerPressed);
    EXPECT_FALSE(f.in.pointerReleased);
    EXPECT_NEAR(f.in.pointerPosition.y, 960, 0.5);
}

TEST(SdlPointer, TwoQuickClicksInOneFrameAreTwoClicksOverTwoFrames) {
    SdlPointer p;
    for (int i = 0; i < 2; ++i) {
        p.handle(mouse(SDL_MOUSEBUTTONDOWN, 225, 200), kBox, kHighDpi);
        p.handle(mouse(SDL_MOUSEBUTTONUP, 225, 200), kBox, kHighDpi);
    }
    Frame f;
    f.take(p);
    EXPECT_TRUE(f.in.pointerPressed && f.in.pointerReleased);
    // Merging both clicks into one frame would lose one, so the second waits and pending says that
    // another frame is needed.
    EXPECT_TRUE(p.pending());
    f.take(p);
    EXPECT_TRUE(f.in.pointerPressed && f.in.pointerReleased);
    EXPECT_FALSE(p.pending());
}

TEST(SdlPointer, CancelReleasesFarAwaySoNothingIsClicked) {
    SdlPointer p;
    p.handle(mouse(SDL_MOUSEBUTTONDOWN, 225, 200), kBox, kHighDpi);
    Frame f;
    f.take(p);
    // The button is still held here, so the game must see a release, but at a place where no
    // button can lie.
    p.cancel();
    f.take(p);
    EXPECT_TRUE(f.in.pointerReleased);
    EXPECT_FALSE(f.in.pointerDown);
    EXPECT_LT(f.in.pointerPosition.x, -1000);
}

} // namespace
} // namespace tavik
