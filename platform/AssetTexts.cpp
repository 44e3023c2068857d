/*
 * Turns JSON text into sprite rectangles or a font material, all or nothing: the first bad value
 * ends the reading with a reason in the error string and no partial result. Every number passes
 * through number(), so its type and range are settled before use. Nothing is logged here; the
 * reason goes back to the caller, which knows the file's name.
 */
#include "platform/AssetTexts.h"

#include <cmath>

#include "platform/Json.h"

namespace tavik {

namespace {
// The error pointer may be null. Callers returning an optional write "fail(...), std::nullopt",
// where the comma drops the false and returns the empty value.
bool fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// A JSON number as a float, none when it is not one or lies beyond a float's range.
std::optional<float> number(const json::Value& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // The limit lies just under the largest float, about 3.4e38, so the cast cannot overflow; 1e39
    // is refused.
    if (!std::isfinite(d) || std::abs(d) > 3.0e38) return std::nullopt;
    return static_cast<float>(d);
}

// Three components leave alpha at 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). The output is written
// only once all components have passed.
bool readColor(const json::Value& v, Color& out) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto f = number(v[i]);
        if (!f || *f < 0 || *f > 1) return false;
        c[i] = *f;
    }
    out = Color{c[0], c[1], c[2], c[3]};
    return true;
}
} // namespace

std::optional<std::map<std::string, RectF, std::less<>>>
readSpriteAtlasRects(std::string_view text, int width, int height, std::string* error) {
    std::string parseError;
    auto value = json::parse(text, &parseError);
    if (!value) return fail(error, "not a sprite atlas: " + parseError), std::nullopt;
    auto sprites = value->is_object() ? value->find("sprites") : value->end();
    if (!value->is_object() || sprites == value->end() || !sprites->is_object())
        return fail(error, "not a sprite atlas: no \"sprites\" object"), std::nullopt;
    std::map<std::string, RectF, std::less<>> rects;
    for (const auto& [name, r] : sprites->items()) {
        // These start empty, so a non-array or an array of the wrong length fails the same test as
        // an element that is not a number.
        std::optional<float> f[4];
        if (r.is_array() && r.size() == 4)
            for (std::size_t i = 0; i < 4; ++i)
                f[i] = number(r[i]);
        if (!f[0] || !f[1] || !f[2] || !f[3])
            return fail(error, "sprite \"" + name + "\" needs [x, y, width, height]"), std::nullopt;
        // Touching the edge is allowed: in a 64 x 64 picture [32, 0, 32, 64] ends at 64 and
        // passes, while [33, 0, 32, 64] ends at 65 and is refused.
        const RectF rect{*f[0], *f[1], *f[2], *f[3]};
        // Compared in doubles: x + width of two large floats would not overflow there.
        if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
            double(rect.x) + rect.width > width || double(rect.y) + rect.height > height)
            return fail(error, "sprite \"" + name + "\" is not within the " + std::to_string(width) + " x " +
                                   std::to_string(height) + " picture"),
                   std::nullopt;
        rects.emplace(name, rect);
    }
    return rects;
}

std::optional<Material> readFontMaterial(std::string_view text, std::string* error) {
    std::string parseError;
    auto value = json::parse(text, &parseError);
    if (!value || !value->is_object())
        return fail(error, "not a font material: " + (value ? std::string("not an object") : parseError)),
               std::nullopt;
    // Keys absent from the text keep the defaults of Material, so an empty object is valid.
    Material m;
    for (const auto& [key, v] : value->items()) {
        bool ok = false;
        if (key == "color") {
            ok = readColor(v, m.color);
        } else if (key == "outlineColor") {
            ok = readColor(v, m.outlineColor);
        } else if (key == "outlineWidth") {
            auto f = number(v);
            ok = f && *f >= 0 && *f <= 1;
            if (ok) m.outlineWidth = *f;
        } else {
            continue; // a key of a later version
        }
        if (!ok)
            return fail(error, "the font material's \"" + key + "\" has the wrong type or range"),
                   std::nullopt;
    }
    return m;
}

} // namespace tavik
