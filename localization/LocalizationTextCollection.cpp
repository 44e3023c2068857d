/*
 * Turns the stored JSON table into a lookup map in two steps: parse() checks the outer form and
 * keeps every row, however incomplete, and dictionary() then judges the rows' IDs and stops at the
 * first one it cannot use.
 */
#include "localization/LocalizationTextCollection.h"

#include "platform/Json.h"

namespace tavik {

std::optional<LocalizationTextCollection> LocalizationTextCollection::parse(std::string_view text,
                                                                            std::string* error) {
    std::string why;
    auto root = json::parse(text, &why);
    auto fail = [&](std::string reason) -> std::optional<LocalizationTextCollection> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (!root) return fail(why);
    if (!root->is_object()) return fail("the table is not an object");
    auto it = root->find("Collection");
    if (it == root->end() || !it->is_array()) return fail("the table has no \"Collection\" list");
    LocalizationTextCollection table;
    for (const json::Value& row : *it) {
        json::FieldReader reader(row);
        LocalizationText entry;
        if (reader.isObject()) {
            entry.ID = reader.text("ID");
            entry.ENG = reader.text("ENG");
            entry.KOR = reader.text("KOR");
        }
        // A row that is not an object is still added, with its fields absent, so that the row
        // numbers dictionary() reports match the stored list.
        table.Collection.push_back(std::move(entry));
    }
    return table;
}

LocalizationTextCollection::Loaded LocalizationTextCollection::dictionary() const {
    Loaded loaded;
    int row = 0;
    for (const LocalizationText& entry : Collection) {
        ++row;
        if (!entry.ID) {
            loaded.stoppedAt = row;
            loaded.problem = "a row without an ID";
            return loaded;
        }
        Texts texts{*entry.ID, entry.ENG.value_or(""), entry.KOR.value_or("")};
        // emplace leaves an existing key alone, so the first row wins: IDs A, B, A give stoppedAt
        // 3 with A and B loaded. An ID that is present but empty counts as a key.
        if (!loaded.texts.emplace(*entry.ID, std::move(texts)).second) {
            loaded.stoppedAt = row;
            loaded.problem = "the key \"" + *entry.ID + "\" is there twice";
            return loaded;
        }
    }
    return loaded;
}

} // namespace tavik
