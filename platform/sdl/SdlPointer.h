#pragma once
// The primary pointer of the window: the mouse and touch as one. The first finger down (or the
// left mouse button) owns the pointer until it lifts; other fingers and buttons are ignored
// meanwhile. Mouse events that SDL makes up from touches are dropped, so a touch never counts
// twice. A press that lands in the letterbox bars hits nothing, and neither does its release.
// Positions become canvas units through the letterbox.
#include <SDL.h>

#include <deque>

#include "platform/Input.h"
#include "platform/sdl/Letterbox.h"

namespace tavik {

class SdlPointer {
public:
    // Takes a mouse or touch event (false for any other event). pixelsPerPoint turns window
    // points (mouse coordinates) into output pixels; touches come normalised to the window.
    bool handle(const SDL_Event& event, const Letterbox& box, Vec2 pixelsPerPoint);
    // The pointer is let go without a click (the window lost focus, the app went away).
    void cancel();
    // Moves the changes since the last frame into the frame's input: at most one press and
    // the release after it; what follows waits for the next frame, so no click is lost.
    void apply(Input& input);
    bool pending() const { return !changes_.empty(); }
    bool down() const { return owner_ != Owner::None && !ignoring_; }

private:
    enum class Owner { None, Mouse, Touch };
    struct Change {
        enum class Kind { Move, Press, Release } kind;
        Vec2 position;
    };
    void press(Owner owner, Vec2 pixel, const Letterbox& box);
    void release(Vec2 pixel, const Letterbox& box);
    void move(Vec2 pixel, const Letterbox& box);

    std::deque<Change> changes_;
    Owner owner_ = Owner::None;
    SDL_TouchID touch_ = 0;
    SDL_FingerID finger_ = 0;
    bool ignoring_ = false; // the press began in the bars
    Vec2 last_{};
};

} // namespace tavik
