#pragma once
// What the sprite atlas and font material fuzzers demand of every input, shared with the tests
// that replay their corpora (platform/AssetTexts.h):
// - a sprite atlas description, read against pictures of several sizes, never crashes; a
//   refused one says why; an accepted one has one rectangle per entry of its "sprites" object,
//   each of finite numbers and a positive size within the picture, and what one picture takes a
//   larger one takes too;
// - a font material never crashes; a refused one says why; an accepted one has colours from 0 to
//   1 and an outline width from 0 to 1, and written back as JSON reads the same.
#include <cmath>
#include <string>
#include <string_view>

#include "platform/AssetTexts.h"
#include "platform/Json.h"

namespace tavik::fuzzing {

struct AssetTextCheck {
    bool accepted = false;
    std::size_t sprites = 0;
};

// "" when the property holds for text as a sprite atlas description, else what broke.
inline std::string checkSpriteAtlasText(std::string_view text, AssetTextCheck* result = nullptr) {
    AssetTextCheck check;
    bool smallerTook = false;
    for (auto [width, height] : {std::pair{16, 16}, std::pair{1080, 3520}, std::pair{4096, 4096}}) {
        std::string error;
        auto rects = readSpriteAtlasRects(text, width, height, &error);
        if (!rects) {
            if (error.empty()) return "an atlas refused without saying why";
            if (smallerTook) return "a larger picture refuses what a smaller one took";
            continue;
        }
        smallerTook = true;
        auto doc = json::parse(text);
        if (!doc || !doc->is_object() || !doc->contains("sprites") || !(*doc)["sprites"].is_object())
            return "an atlas without a \"sprites\" object is accepted";
        if (rects->size() != (*doc)["sprites"].size())
            return "an atlas has another number of sprites than the file";
        for (const auto& [name, r] : *rects) {
            for (float f : {r.x, r.y, r.width, r.height})
                if (!std::isfinite(f)) return "a sprite rectangle is not finite";
            if (r.width <= 0 || r.height <= 0) return "a sprite of no size";
            if (r.x < 0 || r.y < 0 || double(r.x) + r.width > width || double(r.y) + r.height > height)
                return "a sprite reaches outside its picture";
        }
        check.accepted = true;
        check.sprites = rects->size();
    }
    if (result) *result = check;
    return {};
}

// "" when the property holds for text as a font material, else what broke.
inline std::string checkFontMaterialText(std::string_view text, AssetTextCheck* result = nullptr) {
    AssetTextCheck check;
    std::string error;
    auto material = readFontMaterial(text, &error);
    check.accepted = material.has_value();
    if (result) *result = check;
    if (!material) return error.empty() ? "a material refused without saying why" : "";
    for (const Color& c : {material->color, material->outlineColor})
        for (float f : {c.r, c.g, c.b, c.a})
            if (!(f >= 0 && f <= 1)) return "a material colour outside 0 to 1";
    if (!(material->outlineWidth >= 0 && material->outlineWidth <= 1))
        return "an outline width outside 0 to 1";
    auto color = [](const Color& c) { return json::Value::array({c.r, c.g, c.b, c.a}); };
    json::Value back = {{"color", color(material->color)},
                        {"outlineColor", color(material->outlineColor)},
                        {"outlineWidth", material->outlineWidth}};
    auto again = readFontMaterial(back.dump(), &error);
    if (!again) return "a material written back is refused: " + error;
    if (again->color != material->color || again->outlineColor != material->outlineColor ||
        again->outlineWidth != material->outlineWidth)
        return "a material written back reads otherwise";
    return {};
}

} // namespace tavik::fuzzing
