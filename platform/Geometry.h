#pragma once
// Small value types of the runtime model: 2D and 3D vectors, an RGBA colour (floats in 0..1)
// and an axis-aligned rectangle. Canvas coordinates have their origin at the bottom left, y up.
#include <cmath>

namespace tavik {

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

struct RectF {
    float x = 0, y = 0, width = 0, height = 0; // x, y: the bottom-left corner
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const RectF&, const RectF&) = default;
};

inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline bool isFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace tavik
