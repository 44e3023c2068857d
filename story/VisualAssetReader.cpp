/*
 * Turns the text of a picture list into typed rows, then into index entries keyed by lower-case
 * ID. The parse step keeps the rows as they were read, and missing or repeated IDs are found only
 * when the entries are built from them. Both steps add to the caller's problem list, and building
 * the entries also works without one.
 */
#include "story/VisualAssetReader.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "story/DataRows.h"
#include "story/StoryText.h"

namespace tavik {

const char* const VisualAsset::FIELD_NAMES[FIELD_COUNT] = {"ID",        "Base",      "Overlay_1",
                                                           "Overlay_2", "Overlay_3", "Overlay_4"};

VisualAsset VisualAsset::fromJson(json::FieldReader& r) {
    VisualAsset row;
    row.ID = r.text("ID");
    row.Base = r.text("Base");
    row.Overlay_1 = r.text("Overlay_1");
    row.Overlay_2 = r.text("Overlay_2");
    row.Overlay_3 = r.text("Overlay_3");
    row.Overlay_4 = r.text("Overlay_4");
    return row;
}

std::optional<VisualAssetReader> VisualAssetReader::parse(std::string_view text, std::string_view path,
                                                          ContentProblems* problems) {
    auto rows = readDataRows<VisualAsset>(text, path, "a picture list", problems);
    if (!rows) return std::nullopt;
    VisualAssetReader list;
    list.data = std::move(*rows);
    return list;
}

std::vector<VisualAssetReader::Entry> VisualAssetReader::entries(std::string_view path,
                                                                 ContentProblems* problems) const {
    auto report = [&](int row, std::string message) {
        if (problems) problems->push_back({std::string(path), row, std::move(message)});
    };
    std::vector<Entry> out;
    std::unordered_map<std::string, int> firstRow;
    int row = 0;
    for (const auto& asset : data) {
        // Counted before any row is skipped, so the number stays the position in the list: after a
        // row without an ID in place 2, the next row is still 3.
        ++row;
        if (!asset.ID) {
            report(row, "row without an ID");
            continue;
        }
        std::string key = storytext::toLowerAscii(*asset.ID);
        // A failed emplace leaves the stored row alone: if rows 1, 3 and 5 share an ID, both 3 and
        // 5 are reported as repeating row 1. The map copies the key, so it can be moved into the
        // entry below.
        auto [it, added] = firstRow.emplace(key, row);
        if (!added) {
            report(row, "ID \"" + *asset.ID + "\" repeats row " + std::to_string(it->second) +
                            " (IDs are compared in lower case)");
            continue;
        }
        out.push_back({std::move(key), AssetList::fromVisualAsset(asset), row});
    }
    return out;
}

} // namespace tavik
