#pragma once
// What the banner table fuzzer demands of every input, shared with the test that replays its
// corpus (TXT/BANNERS, {"Data": [{"Name": "Mita", "BannerBG": "IMG/UI/BANNER_MITA"}, ...]}, read
// with the pictures of the packaged asset folder):
// - reading never crashes; a text that is no object with a "Data" list gives an empty table;
// - the table's rows are the entries, in order, that are objects with the texts "Name" and
//   "BannerBG" whose picture loads, each with its own name and picture; every other entry is
//   left out;
// - every picture comes from a file inside the asset folder, whatever path the table names;
// - a lookup of a row's name in any ASCII letter case gives the picture of the first row of that
//   name, a name no row has gives the last row's picture (the table's default), and an empty
//   name or an empty table gives none.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/DataRowsProperty.h"
#include "platform/AssetLibrary.h"
#include "platform/Json.h"
#include "presentation/NameBannerTable.h"

namespace tavik::fuzzing {

inline constexpr std::string_view BANNER_TABLE_PATH = "TXT/BANNERS";

struct BannerTableCheck {
    bool accepted = false; // the text has the table's form
    std::size_t banners = 0;
};

namespace detail {

inline bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

inline bool insideFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::filesystem::path relative =
        file.lexically_normal().lexically_relative(folder.lexically_normal());
    if (relative.empty() || relative.is_absolute()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

} // namespace detail

// "" when the property holds for text, else what broke. assets reads from assetRoot.
inline std::string checkBannerTableText(std::string_view text, AssetLibrary& assets,
                                        const std::filesystem::path& assetRoot,
                                        BannerTableCheck* result = nullptr) {
    BannerTableCheck check;
    const NameBannerTable table = NameBannerTable::read(text, BANNER_TABLE_PATH, &assets);
    check.banners = table.Data.size();

    auto doc = json::parse(text);
    const json::Value* list = nullptr;
    if (doc && doc->is_object())
        if (auto it = doc->find("Data"); it != doc->end() && it->is_array()) list = &*it;
    check.accepted = list != nullptr;
    if (result) *result = check;

    // Our own reading of the rows the table keeps.
    std::vector<NameBannerData> expected;
    if (list) {
        for (const auto& entry : *list) {
            if (!entry.is_object()) continue;
            auto name = entry.find("Name");
            auto picture = entry.find("BannerBG");
            if (name == entry.end() || !name->is_string() || picture == entry.end() || !picture->is_string())
                continue;
            SpritePtr sprite =
                assets.sprite(picture->get<std::string>()); // the library shares what it loaded
            if (sprite) expected.push_back({name->get<std::string>(), sprite});
        }
    }
    if (table.Data.size() != expected.size()) {
        return std::to_string(table.Data.size()) + " banners where " + std::to_string(expected.size()) +
               " rows have a name and a picture that loads";
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string where = "banner " + std::to_string(i + 1);
        if (table.Data[i].Name != expected[i].Name) return where + " has another name than its row";
        if (table.Data[i].BannerBG != expected[i].BannerBG)
            return where + " has another picture than its row";
        const SpritePtr& sprite = table.Data[i].BannerBG;
        if (!sprite->texture || !detail::insideFolder(sprite->texture->file, assetRoot))
            return where + " shows a picture from outside the asset folder: " +
                   escaped(sprite->texture ? sprite->texture->file.string() : std::string("(none)"));
    }

    // The lookups.
    if (table.GetBanner("")) return "an empty name has a banner";
    if (expected.empty()) {
        if (table.GetBanner("Mita")) return "an empty table has a banner";
        return {};
    }
    for (const auto& row : expected) {
        SpritePtr first;
        for (const auto& other : expected)
            if (detail::sameIgnoringAsciiCase(other.Name, row.Name)) {
                first = other.BannerBG;
                break;
            }
        if (row.Name.empty()) continue; // an empty name has none, as checked above
        std::string upper = row.Name, lower = row.Name;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const std::string& name : {row.Name, upper, lower})
            if (table.GetBanner(name) != first)
                return "the name " + escaped(name) + " does not give the first banner of its name";
    }
    std::string unknown = "\x01 no such speaker";
    while (std::any_of(expected.begin(), expected.end(), [&](const NameBannerData& row) {
        return detail::sameIgnoringAsciiCase(row.Name, unknown);
    }))
        unknown += "!";
    if (table.GetBanner(unknown) != expected.back().BannerBG)
        return "an unknown name does not give the last banner";
    return {};
}

} // namespace tavik::fuzzing
