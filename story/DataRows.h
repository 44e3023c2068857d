#pragma once
// Scripts and picture lists share one form: an object whose "data" list holds one record per
// row. This reads that list for a row type with FIELD_NAMES and fromJson: wrong types and unknown
// keys are reported with the row's 1-based number (0 for the file as a whole), and text that is
// not such an object yields none. A row that is not an object is reported with its number too;
// it becomes a default row, or, where the reader asks so, makes the whole text unreadable.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"
#include "story/ContentProblem.h"

namespace tavik {

// What a reader makes of a row of the list that is not an object.
enum class NonObjectRow {
    ReadAsDefault, // a picture list: the row reads as the default row (it lacks its ID)
    Unreadable,    // a script: a default row would be played as an event nobody wrote
};

template <typename Row>
std::optional<std::vector<Row>> readDataRows(std::string_view text, std::string_view path,
                                             std::string_view what, ContentProblems* problems,
                                             NonObjectRow nonObjectRow = NonObjectRow::ReadAsDefault) {
    auto report = [&](int row, std::string message) {
        if (problems) problems->push_back({std::string(path), row, std::move(message)});
    };
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        report(0, "the file is empty");
        return std::nullopt;
    }
    std::string error;
    auto value = json::parse(text, &error);
    if (!value) {
        report(0, "not JSON: " + error);
        return std::nullopt;
    }
    auto rows = value->is_object() ? value->find("data") : value->end();
    if (!value->is_object() || rows == value->end() || !rows->is_array()) {
        report(0, std::string(what) + " is an object with a \"data\" list");
        return std::nullopt;
    }
    std::vector<Row> out;
    out.reserve(rows->size());
    int row = 0;
    bool unreadable = false;
    for (const auto& entry : *rows) {
        ++row;
        json::FieldReader reader(entry);
        if (!reader.isObject()) {
            report(row, "a row is an object");
            unreadable = nonObjectRow == NonObjectRow::Unreadable;
            out.emplace_back();
            continue;
        }
        out.push_back(Row::fromJson(reader));
        if (!reader.ok()) report(row, reader.error());
        for (const auto& item : entry.items()) {
            const std::string& key = item.key();
            bool known = std::any_of(std::begin(Row::FIELD_NAMES), std::end(Row::FIELD_NAMES),
                                     [&](const char* name) { return key == name; });
            if (!known) report(row, "unknown field " + key);
        }
    }
    if (unreadable) return std::nullopt;
    return out;
}

} // namespace tavik
