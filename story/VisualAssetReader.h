#pragma once
// A picture list: one object whose single key "data" holds VisualAsset rows.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "story/AssetList.h"
#include "story/ContentProblem.h"
#include "story/VisualAsset.h"

namespace tavik {

struct VisualAssetReader {
    std::vector<VisualAsset> data;

    // None when the text is no list at all; rows of the wrong shape are read with defaults
    // and reported in problems, tagged with path.
    static std::optional<VisualAssetReader> parse(std::string_view text, std::string_view path,
                                                  ContentProblems* problems = nullptr);

    struct Entry {
        std::string key; // the row's ID in lower case
        AssetList layers;
        int row = 0; // 1-based row of the list
    };
    // The index entries in row order. A row without an ID is left out, and so is a second row
    // whose ID is the same after lower-casing (the first one stays); both are reported.
    std::vector<Entry> entries(std::string_view path, ContentProblems* problems = nullptr) const;
};

} // namespace tavik
