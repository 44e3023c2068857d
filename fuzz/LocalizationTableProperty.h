#pragma once
// What the text table fuzzer demands of every input, shared with the test that replays its
// corpus (the resource "Localization", {"Collection": [{"ID": ..., "ENG": ..., "KOR": ...}]}):
// - reading never crashes; a text is accepted exactly when it is an object with a
//   "Collection" list (within the JSON limits), and a refused text says why;
// - an accepted table has one row per entry, in order, and a row's ID, ENG and KOR are the
//   entry's texts (absent where the entry has no text there, or is no object);
// - the game's lookup table holds the rows before the first row whose ID is missing or repeats
//   an earlier one, each key with its own texts ("" for a missing English or Korean text), and
//   says at which row and why it stopped; when every row loaded it stopped nowhere;
// - the lint's check of the table runs over it, names only rows of it, and a table it finds
//   nothing wrong with loads whole.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/DataRowsProperty.h"
#include "localization/LocalizationTextCollection.h"
#include "platform/Json.h"
#include "story/StoryLint.h"

namespace tavik::fuzzing {

struct LocalizationTableCheck {
    bool accepted = false;
    std::size_t loaded = 0;
};

// "" when the property holds for text, else what broke.
inline std::string checkLocalizationTableText(std::string_view text,
                                              LocalizationTableCheck* result = nullptr) {
    LocalizationTableCheck check;
    std::string error;
    std::optional<LocalizationTextCollection> table = LocalizationTextCollection::parse(text, &error);
    check.accepted = table.has_value();
    if (result) *result = check;

    auto doc = json::parse(text);
    const json::Value* list = nullptr;
    if (doc && doc->is_object())
        if (auto it = doc->find("Collection"); it != doc->end() && it->is_array()) list = &*it;
    if (!list) {
        if (table) return "accepted a text that is no object with a \"Collection\" list";
        if (error.empty()) return "refused without saying why";
        return {};
    }
    if (!table) return "refused an object with a \"Collection\" list: " + escaped(error);
    if (table->Collection.size() != list->size()) {
        return std::to_string(table->Collection.size()) + " rows read from a list of " +
               std::to_string(list->size());
    }

    auto textOf = [](const json::Value& entry, const char* key) -> std::optional<std::string> {
        if (!entry.is_object()) return std::nullopt;
        auto it = entry.find(key);
        if (it == entry.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    std::set<std::string> seen;
    int stop = 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json::Value& entry = (*list)[i];
        const LocalizationText& row = table->Collection[i];
        const std::string where = "row " + std::to_string(i + 1);
        if (row.ID != textOf(entry, "ID")) return where + " reads another ID";
        if (row.ENG != textOf(entry, "ENG")) return where + " reads another ENG";
        if (row.KOR != textOf(entry, "KOR")) return where + " reads another KOR";
        if (stop == 0 && (!row.ID || !seen.insert(*row.ID).second)) stop = static_cast<int>(i) + 1;
    }

    const LocalizationTextCollection::Loaded loaded = table->dictionary();
    check.loaded = loaded.texts.size();
    if (result) *result = check;
    if (loaded.stoppedAt != stop) {
        return "the load stopped at row " + std::to_string(loaded.stoppedAt) + ", not at row " +
               std::to_string(stop);
    }
    if (loaded.problem.empty() != (stop == 0)) return "the load says why it stopped exactly when it stopped";
    const std::size_t before = stop == 0 ? list->size() : static_cast<std::size_t>(stop) - 1;
    if (loaded.texts.size() != before) {
        return std::to_string(loaded.texts.size()) + " keys loaded from the " + std::to_string(before) +
               " rows before the stop";
    }
    for (std::size_t i = 0; i < before; ++i) {
        const LocalizationText& row = table->Collection[i];
        auto it = loaded.texts.find(*row.ID);
        if (it == loaded.texts.end()) return "the key of row " + std::to_string(i + 1) + " is not loaded";
        const LocalizationTextCollection::Texts expected{*row.ID, row.ENG.value_or(""), row.KOR.value_or("")};
        if (it->second != expected) return "the key of row " + std::to_string(i + 1) + " holds other texts";
    }

    ContentProblems lint;
    StoryLint::checkLocalization(text, lint);
    for (const auto& p : lint)
        if (p.path != StoryLint::LOCALIZATION_PATH || p.row < 0 ||
            static_cast<std::size_t>(p.row) > list->size())
            return "the lint names a row outside the table: " + escaped(p.text());
    if (lint.empty() && (stop != 0 || list->empty())) return "a table the lint passes does not load whole";
    return {};
}

} // namespace tavik::fuzzing
