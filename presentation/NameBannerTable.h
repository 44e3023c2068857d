#pragma once
// The speakers' banner pictures, one row per speaker name, read from the packaged table
// "TXT/BANNERS" ({"Data": [{"Name": "Mita", "BannerBG": "IMG/UI/BANNER_MITA"}, ...]}).
// A lookup ignores letter case; a name that no row names gets the last row's picture, so the
// last row is the table's default. An empty or missing name, or an empty table, has none.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Sprite.h"

namespace tavik {

class AssetLibrary;

struct NameBannerData {
    std::string Name;
    SpritePtr BannerBG;
};

class NameBannerTable {
public:
    std::vector<NameBannerData> Data;

    // Parses the table's text and loads its pictures; rows that cannot be read are reported
    // with the table's path and left out.
    static NameBannerTable read(std::string_view text, std::string_view path, AssetLibrary* assets);

    SpritePtr GetBanner(std::string_view name) const;
};

} // namespace tavik
