/*
 * Parses the banner table's JSON into rows and finds a picture by speaker name. A row is kept only
 * once its picture has loaded, so GetBanner can return a row's picture without checking it. Row
 * order matters: the first match wins, and the last kept row serves unmatched names.
 */
#include "presentation/NameBannerTable.h"

#include <algorithm>
#include <cctype>

#include "platform/AssetLibrary.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace tavik {

namespace {
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which the bytes of non-ASCII names can
               // be as plain char.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

NameBannerTable NameBannerTable::read(std::string_view text, std::string_view path, AssetLibrary* assets) {
    NameBannerTable table;
    auto doc = json::parse(text);
    if (!doc || !doc->is_object() || !doc->contains("Data") || !(*doc)["Data"].is_array()) {
        log::contentError(path, 0, "the banner table is not {\"Data\": [...]}");
        return table;
    }
    int row = 0;
    for (const auto& entry : (*doc)["Data"]) {
        // Counted before the checks, so reported row numbers start at 1 and still match the file
        // after skipped rows.
        ++row;
        if (!entry.is_object() || !entry.contains("Name") || !entry["Name"].is_string() ||
            !entry.contains("BannerBG") || !entry["BannerBG"].is_string()) {
            log::contentError(path, row, "a banner row needs the texts \"Name\" and \"BannerBG\"");
            continue;
        }
        NameBannerData data;
        data.Name = entry["Name"].get<std::string>();
        const std::string picture = entry["BannerBG"].get<std::string>();
        data.BannerBG = assets ? assets->sprite(picture) : nullptr;
        // If the last row is dropped here, the row kept before it becomes the default.
        if (!data.BannerBG) {
            log::contentError(path, row, "banner picture \"" + picture + "\" cannot be loaded");
            continue;
        }
        table.Data.push_back(std::move(data));
    }
    return table;
}

SpritePtr NameBannerTable::GetBanner(std::string_view name) const {
    if (name.empty() || Data.empty()) return nullptr;
    for (const NameBannerData& row : Data)
        if (equalIgnoringCase(row.Name, name)) return row.BannerBG;
    return Data.back().BannerBG;
}

} // namespace tavik
