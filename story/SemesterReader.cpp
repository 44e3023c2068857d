#include "story/SemesterReader.h"

#include <algorithm>
#include <iterator>

namespace tavik {

namespace {

bool isRowKey(std::string_view key) {
    return std::any_of(std::begin(SemesterItem::FIELD_NAMES), std::end(SemesterItem::FIELD_NAMES),
                       [&](const char* name) { return key == name; });
}

} // namespace

std::optional<SemesterReader> SemesterReader::parse(std::string_view text, std::string_view path,
                                                    ContentProblems* problems) {
    auto report = [&](int row, std::string message) {
        if (problems) problems->push_back({std::string(path), row, std::move(message)});
    };
    std::string error;
    auto value = json::parse(text, &error);
    if (!value) {
        report(0, "not JSON: " + error);
        return std::nullopt;
    }
    if (!value->is_object()) {
        report(0, "a script is an object with a \"data\" list");
        return std::nullopt;
    }
    auto rows = value->find("data");
    if (rows == value->end() || !rows->is_array()) {
        report(0, "a script is an object with a \"data\" list");
        return std::nullopt;
    }
    SemesterReader script;
    script.data.reserve(rows->size());
    int row = 0;
    for (const auto& entry : *rows) {
        ++row;
        json::FieldReader reader(entry);
        if (!reader.isObject()) {
            report(row, "a row is an object");
            script.data.emplace_back();
            continue;
        }
        script.data.push_back(SemesterItem::fromJson(reader));
        if (!reader.ok()) report(row, reader.error());
        for (const auto& [key, field] : entry.items()) {
            (void)field;
            if (!isRowKey(key)) report(row, "unknown field " + key);
        }
    }
    return script;
}

} // namespace tavik
