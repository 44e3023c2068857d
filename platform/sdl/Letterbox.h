#pragma once
// Where the logical canvas sits in the window: scaled uniformly to fit the drawable area (the
// renderer's output pixels), centred, with bars on the sides that are left over. Maps canvas
// units (origin bottom left, y up) to output pixels (origin top left, y down) and back.
// Plain geometry: no SDL here, so tests check it without a display.
#include "platform/Geometry.h"

namespace tavik {

struct Letterbox {
    Vec2 canvas{1080, 1920};
    Vec2 output{1080, 1920};          // the drawable size in pixels
    float scale = 1;                  // output pixels per canvas unit
    RectF viewport{0, 0, 1080, 1920}; // the canvas in output pixels (x, y: its top-left corner)

    static Letterbox fit(Vec2 canvas, Vec2 output);

    bool insideCanvas(Vec2 pixel) const;
    Vec2 toCanvas(Vec2 pixel) const;
    Vec2 toPixels(Vec2 canvasPoint) const;
    // A canvas rectangle (x, y: bottom-left corner) as output pixels (x, y: top-left corner).
    RectF toPixels(const RectF& canvasRect) const;
};

} // namespace tavik
