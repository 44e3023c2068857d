#pragma once
// What the readers of the "data" list form (story/DataRows.h: the scripts and the picture
// lists) promise, checked against a reading of the same text of our own:
// - a text is accepted exactly when it is an object with a "data" list (within the JSON
//   limits); a refused text is reported for the file as a whole (row 0);
// - an accepted text gives one row per entry of the list, in order;
// - a field of the right kind reads as written, an absent or null one as its default; a field of
//   the wrong kind reads as its default and is reported for its row, and so is an unknown key
//   and an entry that is not an object (which reads as the default row; a script refuses the
//   whole text instead, every such entry reported for its row);
// - a row with nothing reported is exactly its entry; every problem names the file and a row
//   of it.
#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"
#include "story/ContentProblem.h"
#include "story/DataRows.h"

namespace tavik::fuzzing {

// A text from the input, quoted and escaped for a message.
inline std::string escaped(std::string_view text) {
    return json::Value(std::string(text)).dump(-1, ' ', true, json::Value::error_handler_t::replace);
}

// A field value read back as JSON: the kind of a field is the kind of its default (null for a
// text, a number for an integer, a boolean for a flag).
inline bool ofFieldKind(const json::Value& value, const json::Value& fieldDefault) {
    if (fieldDefault.is_null()) return value.is_string();
    if (fieldDefault.is_boolean()) return value.is_boolean();
    if (value.is_number_unsigned())
        return value.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX);
    if (value.is_number_integer()) {
        long long n = value.get<long long>();
        return n >= INT_MIN && n <= INT_MAX;
    }
    return false;
}

// "" when the promises hold for text, else what broke. fieldsOf gives a row's fields as a JSON
// object keyed by Row::FIELD_NAMES.
template <typename Row>
std::string checkDataRows(std::string_view text, std::string_view path,
                          const std::optional<std::vector<Row>>& rows, const ContentProblems& problems,
                          const std::function<json::Value(const Row&)>& fieldsOf,
                          NonObjectRow nonObjectRow = NonObjectRow::ReadAsDefault) {
    for (const auto& p : problems)
        if (p.path != path) return "a problem names another file: " + escaped(p.text());

    auto doc = json::parse(text);
    const json::Value* list = nullptr;
    if (doc && doc->is_object())
        if (auto it = doc->find("data"); it != doc->end() && it->is_array()) list = &*it;
    if (!list) {
        if (rows) return "accepted a text that is no object with a \"data\" list";
        if (problems.empty()) return "refused without saying why";
        for (const auto& p : problems)
            if (p.row != 0) return "a refused text has a problem of a row: " + escaped(p.text());
        return {};
    }
    if (nonObjectRow == NonObjectRow::Unreadable &&
        std::any_of(list->begin(), list->end(),
                    [](const json::Value& entry) { return !entry.is_object(); })) {
        if (rows) return "accepted a list with an entry that is not an object";
        for (std::size_t i = 0; i < list->size(); ++i) {
            const int rowNumber = static_cast<int>(i) + 1;
            if (!(*list)[i].is_object() &&
                std::none_of(problems.begin(), problems.end(),
                             [&](const ContentProblem& p) { return p.row == rowNumber; }))
                return "row " + std::to_string(rowNumber) + " is no object and was not reported";
        }
        return {};
    }
    if (!rows) return "refused an object with a \"data\" list";
    if (rows->size() != list->size()) {
        return std::to_string(rows->size()) + " rows read from a list of " + std::to_string(list->size());
    }
    for (const auto& p : problems)
        if (p.row < 1 || static_cast<std::size_t>(p.row) > rows->size())
            return "a problem names a row outside the list: " + escaped(p.text());

    const json::Value defaults = fieldsOf(Row{});
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const int rowNumber = static_cast<int>(i) + 1;
        const json::Value& entry = (*list)[i];
        const Row& row = (*rows)[i];
        const bool reported = std::any_of(problems.begin(), problems.end(),
                                          [&](const ContentProblem& p) { return p.row == rowNumber; });
        const std::string where = "row " + std::to_string(rowNumber);
        if (!entry.is_object()) {
            if (!(row == Row{})) return where + " is no object but did not read as the default row";
            if (!reported) return where + " is no object and was not reported";
            continue;
        }
        const json::Value read = fieldsOf(row);
        bool clean = true;
        for (const char* name : Row::FIELD_NAMES) {
            const json::Value& fieldDefault = defaults.at(name);
            auto it = entry.find(name);
            json::Value expected = fieldDefault;
            if (it != entry.end() && !it->is_null()) {
                if (ofFieldKind(*it, fieldDefault))
                    expected = *it;
                else
                    clean = false;
            }
            if (read.at(name) != expected) {
                return where + " field " + name + " reads as " +
                       read.at(name).dump(-1, ' ', true, json::Value::error_handler_t::replace) + ", not " +
                       expected.dump(-1, ' ', true, json::Value::error_handler_t::replace);
            }
        }
        for (const auto& item : entry.items())
            if (std::none_of(std::begin(Row::FIELD_NAMES), std::end(Row::FIELD_NAMES),
                             [&](const char* name) { return item.key() == name; }))
                clean = false;
        if (!clean && !reported)
            return where + " has a field of the wrong kind or an unknown key, unreported";
        if (clean && reported) return where + " is well formed but was reported";
    }
    return {};
}

} // namespace tavik::fuzzing
