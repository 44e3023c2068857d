#pragma once
// Where an open dropdown shows its options: one row per option, as tall as the dropdown,
// below it, or above it when the canvas has no room below. The renderer draws the rows there
// and the window's pointer chooses among them, so both agree on the geometry.
#include "platform/Dropdown.h"
#include "platform/Geometry.h"

namespace tavik {

class DropdownList {
public:
    static RectF listRect(const Dropdown& dropdown);
    static RectF optionRect(const Dropdown& dropdown, int index);
    // The option under a canvas point, or -1.
    static int optionAt(const Dropdown& dropdown, Vec2 canvasPoint);
};

} // namespace tavik
