/*
 * Turns mouse and touch events into a queue of pointer changes in canvas units, and feeds that
 * queue to the model frame by frame. handle() decides who owns the pointer and adds changes;
 * apply() takes them out, once per frame.
 */
#include "platform/sdl/SdlPointer.h"

namespace tavik {

void SdlPointer::press(Owner owner, Vec2 pixel, const Letterbox& box) {
    owner_ = owner;
    // A press in the bars still takes ownership, so other fingers stay shut out until it lifts,
    // but it queues nothing.
    ignoring_ = !box.insideCanvas(pixel);
    if (ignoring_) return;
    last_ = box.toCanvas(pixel);
    changes_.push_back({Change::Kind::Press, last_});
}

void SdlPointer::release(Vec2 pixel, const Letterbox& box) {
    if (!ignoring_) {
        last_ = box.toCanvas(pixel);
        changes_.push_back({Change::Kind::Release, last_});
    }
    owner_ = Owner::None;
    ignoring_ = false;
}

void SdlPointer::move(Vec2 pixel, const Letterbox& box) {
    if (ignoring_) return;
    last_ = box.toCanvas(pixel);
    // Moves in a row shrink to the latest one. A move after a press or release gets its own entry,
    // which keeps the order.
    if (!changes_.empty() && changes_.back().kind == Change::Kind::Move)
        changes_.back().position = last_;
    else
        changes_.push_back({Change::Kind::Move, last_});
}

bool SdlPointer::handle(const SDL_Event& e, const Letterbox& box, Vec2 ppp) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        Vec2 p{e.button.x * ppp.x, e.button.y * ppp.y};
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            if (owner_ == Owner::None) press(Owner::Mouse, p, box);
        } else if (owner_ == Owner::Mouse) {
            release(p, box);
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        // Without an owner the mouse still moves the pointer, as for hovering.
        if (owner_ != Owner::Touch) move(Vec2{e.motion.x * ppp.x, e.motion.y * ppp.y}, box);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        Vec2 p{e.tfinger.x * box.output.x, e.tfinger.y * box.output.y};
        bool mine = owner_ == Owner::Touch && e.tfinger.touchId == touch_ && e.tfinger.fingerId == finger_;
        if (e.type == SDL_FINGERDOWN) {
            if (owner_ == Owner::None) {
                touch_ = e.tfinger.touchId;
                finger_ = e.tfinger.fingerId;
                press(Owner::Touch, p, box);
            }
        } else if (mine) {
            if (e.type == SDL_FINGERUP)
                release(p, box);
            else
                move(p, box);
        }
        return true;
    }
    default:
        return false;
    }
}

void SdlPointer::cancel() {
    // An ignored press queued no Press, so it gets no Release either.
    if (owner_ != Owner::None && !ignoring_)
        changes_.push_back({Change::Kind::Release, Vec2{-1e6f, -1e6f}}); // far outside: no click
    owner_ = Owner::None;
    ignoring_ = false;
}

void SdlPointer::apply(Input& input) {
    bool pressed = false;
    while (!changes_.empty()) {
        const Change c = changes_.front();
        if (c.kind == Change::Kind::Press) {
            // With Press, Release, Press queued, this frame takes the first two and stops at the
            // Release; the second Press waits for the next frame.
            if (pressed) break;
            pressed = true;
            input.pointerPressed = true;
            input.pointerDown = true;
        }
        changes_.pop_front();
        input.pointerPosition = c.position;
        if (c.kind == Change::Kind::Release) {
            // The release keeps its position for this frame: the button under it decides.
            input.pointerReleased = true;
            input.pointerDown = false;
            break;
        }
    }
}

} // namespace tavik
