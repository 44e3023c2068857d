#pragma once
// Scripts and picture lists share one form: an object whose "data" list holds one record per
// row. This reads that list for a row type with FIELD_NAMES and fromJson: a row that is not an
// object becomes a default row, wrong types and unknown keys are reported with the row's 1-based
// number (0 for the file as a whole), and text that is not such an object yields none.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"
#include "story/ContentProblem.h"

namespace tavik {

template <typename Row>
std::optional<std::vector<Row>> readDataRows(std::string_view text, std::string_view path,
                                             std::string_view what, ContentProblems* problems) {
    auto report = [&](int row, std::string message) {
        if (problems) problems->push_back({std::string(path), row, std::move(message)});
    };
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
    for (const auto& entry : *rows) {
        ++row;
        json::FieldReader reader(entry);
        if (!reader.isObject()) {
            report(row, "a row is an object");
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
    return out;
}

} // namespace tavik
