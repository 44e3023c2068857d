#pragma once
// The input of one frame, filled in by the backend before the components tick: the primary
// pointer (touch and mouse as one) in canvas coordinates, with its new press and release, and
// the back key (Escape on a desktop, the back button on a phone).
#include "platform/Geometry.h"

namespace tavik {

struct Input {
    bool pointerDown = false;     // held now
    bool pointerPressed = false;  // went down this frame
    bool pointerReleased = false; // went up this frame
    Vec2 pointerPosition{};
    bool backPressed = false;

    void beginFrame() {
        pointerPressed = false;
        pointerReleased = false;
        backPressed = false;
    }
};

} // namespace tavik
