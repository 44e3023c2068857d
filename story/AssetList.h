#pragma once
// The five picture names of a background or a character, in layer order (Base, Overlay_1 to
// Overlay_4). An empty name is a layer without a picture.
#include <array>
#include <string>

#include "story/VisualAsset.h"

namespace tavik {

struct AssetList {
    static constexpr int LAYER_COUNT = 5;
    std::array<std::string, LAYER_COUNT> asset;

    bool operator==(const AssetList&) const = default;

    static AssetList fromVisualAsset(const VisualAsset& row) {
        return AssetList{{row.Base.value_or(""), row.Overlay_1.value_or(""), row.Overlay_2.value_or(""),
                          row.Overlay_3.value_or(""), row.Overlay_4.value_or("")}};
    }
};

} // namespace tavik
