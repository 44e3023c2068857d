#pragma once
// One row of a picture list (TXT/BG_LIST, TXT/CHARA_LIST): the identifier that scripts use,
// matched in lower case, and the picture names of its five layers. A layer the row does not
// use is the empty text; an absent one reads as absent and counts as no picture.
#include <optional>
#include <string>

#include "platform/Json.h"

namespace tavik {

struct VisualAsset {
    std::optional<std::string> ID;
    std::optional<std::string> Base;
    std::optional<std::string> Overlay_1;
    std::optional<std::string> Overlay_2;
    std::optional<std::string> Overlay_3;
    std::optional<std::string> Overlay_4;

    bool operator==(const VisualAsset&) const = default;

    static constexpr int FIELD_COUNT = 6;
    static const char* const FIELD_NAMES[FIELD_COUNT];

    static VisualAsset fromJson(json::FieldReader& reader);
};

} // namespace tavik
