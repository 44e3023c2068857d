#pragma once
// What the picture list fuzzer demands of every input, shared with the test that replays its
// corpus. The same text is read as the background list (TXT/BG_LIST) and as the character list
// (TXT/CHARA_LIST):
// - reading never crashes and keeps the promises of the "data" list form (DataRowsProperty.h);
// - the index entries of an accepted list are its rows with an ID, in row order, each under its
//   ID in lower case with the five layer names of its row (an absent name is no picture); a row
//   without an ID is left out and reported, and so is a row whose ID repeats an earlier row's
//   in lower case: the keys are unique and the first row of a key wins;
// - the game's indexes hold exactly those entries and find each row's ID in any letter case;
// - the character index loads one texture for every layer with a picture name, from
//   "IMG/CHARA/" and the name in upper case, and none for an empty layer;
// - the lint's check of the pictures a list names runs over it and names only rows of it.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/DataRowsProperty.h"
#include "story/StoryLint.h"
#include "story/StoryText.h"
#include "story/VisualAssetIndex.h"
#include "story/VisualAssetReader.h"

namespace tavik::fuzzing {

inline constexpr std::string_view PICTURE_LIST_PATH = "TXT/BG_LIST";

inline json::Value pictureFields(const VisualAsset& row) {
    json::Value out = json::Value::object();
    auto text = [&](const char* key, const std::optional<std::string>& value) {
        out[key] = value ? json::Value(*value) : json::Value(nullptr);
    };
    text("ID", row.ID);
    text("Base", row.Base);
    text("Overlay_1", row.Overlay_1);
    text("Overlay_2", row.Overlay_2);
    text("Overlay_3", row.Overlay_3);
    text("Overlay_4", row.Overlay_4);
    return out;
}

struct PictureListCheck {
    bool accepted = false;
    std::size_t entries = 0;
};

namespace detail {

inline std::string entriesProblem(const VisualAssetReader& list,
                                  const std::vector<VisualAssetReader::Entry>& entries,
                                  const ContentProblems& problems) {
    for (const auto& p : problems)
        if (p.path != PICTURE_LIST_PATH || p.row < 1 || static_cast<std::size_t>(p.row) > list.data.size())
            return "an index problem names a row outside the list: " + escaped(p.text());
    auto reported = [&](int row) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const ContentProblem& p) { return p.row == row; });
    };
    // Our own reading: the first row of every lower-case ID.
    std::map<std::string, int> firstRow;
    for (std::size_t i = 0; i < list.data.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const VisualAsset& asset = list.data[i];
        if (!asset.ID) {
            if (!reported(row)) return "row " + std::to_string(row) + " has no ID and was not reported";
            continue;
        }
        if (!firstRow.emplace(storytext::toLowerAscii(*asset.ID), row).second && !reported(row))
            return "row " + std::to_string(row) + " repeats an ID and was not reported";
    }
    if (entries.size() != firstRow.size()) {
        return std::to_string(entries.size()) + " entries for " + std::to_string(firstRow.size()) +
               " distinct IDs";
    }
    int lastRow = 0;
    for (const auto& entry : entries) {
        if (entry.row <= lastRow) return "the entries are not in row order";
        lastRow = entry.row;
        if (static_cast<std::size_t>(entry.row) > list.data.size())
            return "an entry names a row outside the list";
        const VisualAsset& asset = list.data[static_cast<std::size_t>(entry.row) - 1];
        if (!asset.ID || entry.key != storytext::toLowerAscii(*asset.ID))
            return "entry " + escaped(entry.key) + " is not the lower-case ID of its row";
        auto first = firstRow.find(entry.key);
        if (first == firstRow.end() || first->second != entry.row)
            return "entry " + escaped(entry.key) + " is not the first row of its ID";
        if (!(entry.layers == AssetList::fromVisualAsset(asset)))
            return "entry " + escaped(entry.key) + " has other layers than its row";
    }
    return {};
}

template <typename Index>
std::string indexProblem(const std::map<std::string, AssetList, std::less<>>& dictionary,
                         const std::vector<VisualAssetReader::Entry>& entries, const VisualAssetReader& list,
                         const Index& find, const char* which) {
    if (dictionary.size() != entries.size())
        return std::string("the ") + which + " index does not hold every entry";
    for (const auto& entry : entries) {
        auto it = dictionary.find(entry.key);
        if (it == dictionary.end() || !(it->second == entry.layers))
            return std::string("the ") + which + " index holds entry " + escaped(entry.key) + " otherwise";
    }
    for (const auto& asset : list.data) {
        if (!asset.ID) continue;
        for (const std::string& id : {*asset.ID, storytext::toUpperAscii(*asset.ID)}) {
            const AssetList* found = find(id);
            auto it = dictionary.find(storytext::toLowerAscii(id));
            if (!found || found != &it->second)
                return std::string("the ") + which + " index does not find ID " + escaped(id);
        }
    }
    return {};
}

} // namespace detail

// "" when the property holds for text, else what broke.
inline std::string checkPictureListText(std::string_view text, PictureListCheck* result = nullptr) {
    PictureListCheck check;
    ContentProblems problems;
    std::optional<VisualAssetReader> list = VisualAssetReader::parse(text, PICTURE_LIST_PATH, &problems);
    check.accepted = list.has_value();
    if (result) *result = check;
    std::optional<std::vector<VisualAsset>> rows;
    if (list) rows = list->data;
    if (auto broken = checkDataRows<VisualAsset>(text, PICTURE_LIST_PATH, rows, problems, pictureFields);
        !broken.empty())
        return broken;

    using Index = VisualAssetIndex<int>;
    Index backgrounds;
    if (backgrounds.StateLoading_ParseBackgroundList(text) != check.accepted)
        return "the background index and the reader disagree on the text";
    std::vector<std::string> loaded;
    Index characters;
    const bool charactersRead =
        characters.StateLoading_ParseCharacterList(text, [&](const std::string& path) {
            loaded.push_back(path);
            return static_cast<int>(loaded.size()); // 0 is no texture
        });
    if (charactersRead != check.accepted) return "the character index and the reader disagree on the text";
    if (!list) {
        if (!backgrounds.dictionary_Background.empty() || !characters.dictionary_Character.empty() ||
            !characters.dictionary_CharacterTexture.empty() || !loaded.empty())
            return "a refused list added to an index";
        return {};
    }

    ContentProblems entryProblems;
    const std::vector<VisualAssetReader::Entry> entries = list->entries(PICTURE_LIST_PATH, &entryProblems);
    check.entries = entries.size();
    if (result) *result = check;
    if (auto broken = detail::entriesProblem(*list, entries, entryProblems); !broken.empty()) return broken;
    if (auto broken = detail::indexProblem(
            backgrounds.dictionary_Background, entries, *list,
            [&](std::string_view id) { return backgrounds.findBackground(id); }, "background");
        !broken.empty())
        return broken;
    if (auto broken = detail::indexProblem(
            characters.dictionary_Character, entries, *list,
            [&](std::string_view id) { return characters.findCharacter(id); }, "character");
        !broken.empty())
        return broken;

    // The textures: one load per named layer, in entry and layer order.
    if (characters.dictionary_CharacterTexture.size() != entries.size())
        return "the character textures do not hold every entry";
    std::size_t next = 0;
    for (const auto& entry : entries) {
        auto textures = characters.dictionary_CharacterTexture.find(entry.key);
        if (textures == characters.dictionary_CharacterTexture.end())
            return "no character textures for entry " + escaped(entry.key);
        for (int layer = 0; layer < AssetList::LAYER_COUNT; ++layer) {
            const std::string& name = entry.layers.asset[static_cast<std::size_t>(layer)];
            const int texture = textures->second[static_cast<std::size_t>(layer)];
            if (name.empty()) {
                if (texture != 0) return "an empty layer of " + escaped(entry.key) + " has a texture";
                continue;
            }
            if (next >= loaded.size() || loaded[next] != "IMG/CHARA/" + storytext::toUpperAscii(name))
                return "layer " + escaped(name) + " of " + escaped(entry.key) +
                       " was not loaded from its picture";
            if (texture != static_cast<int>(next) + 1)
                return "layer " + escaped(name) + " of " + escaped(entry.key) + " holds another texture";
            ++next;
        }
    }
    if (next != loaded.size()) return "the character index loaded pictures no layer names";

    ContentProblems lint;
    StoryLint::checkListPictures(
        std::string(PICTURE_LIST_PATH), entries, "IMG/BG/", [](const std::string&) { return false; }, lint);
    for (const auto& p : lint)
        if (p.row < 0 || static_cast<std::size_t>(p.row) > list->data.size())
            return "the lint names a row outside the list: " + escaped(p.text());
    return {};
}

} // namespace tavik::fuzzing
