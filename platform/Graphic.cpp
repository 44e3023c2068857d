/*
 * Stores a graphic's colour and marks it dirty only when the colour really differs.
 */
#include "platform/Graphic.h"

namespace tavik {

void Graphic::setColor(Color color) {
    if (color == color_) return;
    color_ = color;
    markDirty();
}

void Graphic::setAlpha(float alpha) {
    Color c = color_;
    c.a = alpha;
    setColor(c);
}

} // namespace tavik
