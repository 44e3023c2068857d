/*
 * Fits the canvas into the output with one scale for both axes and converts points and rectangles
 * through the viewport that results; an empty canvas or output gives scale 0, for which
 * insideCanvas is false.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace tavik {

Letterbox Letterbox::fit(Vec2 canvas, Vec2 output) {
    Letterbox box;
    box.canvas = canvas;
    box.output = output;
    if (canvas.x <= 0 || canvas.y <= 0 || output.x <= 0 || output.y <= 0) {
        box.scale = 0;
        box.viewport = RectF{0, 0, 0, 0};
        return box;
    }
    // The smaller ratio lets both sides fit: 1080x1920 in 1920x1080 gives 0.5625, a viewport 607.5
    // wide and bars of 656.25 left and right.
    box.scale = std::min(output.x / canvas.x, output.y / canvas.y);
    float w = canvas.x * box.scale, h = canvas.y * box.scale;
    box.viewport = RectF{(output.x - w) / 2, (output.y - h) / 2, w, h};
    return box;
}

bool Letterbox::insideCanvas(Vec2 p) const {
    return scale > 0 && p.x >= viewport.x && p.x < viewport.x + viewport.width && p.y >= viewport.y &&
           p.y < viewport.y + viewport.height;
}

Vec2 Letterbox::toCanvas(Vec2 p) const {
    if (scale <= 0) return Vec2{};
    return Vec2{(p.x - viewport.x) / scale, canvas.y - (p.y - viewport.y) / scale};
}

Vec2 Letterbox::toPixels(Vec2 c) const {
    return Vec2{viewport.x + c.x * scale, viewport.y + (canvas.y - c.y) * scale};
}

RectF Letterbox::toPixels(const RectF& r) const {
    return RectF{viewport.x + r.x * scale, viewport.y + (canvas.y - r.y - r.height) * scale, r.width * scale,
                 r.height * scale};
}

} // namespace tavik
