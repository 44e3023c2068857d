#pragma once
// Builds small scripts for the story tests: rows with two answers unless told otherwise.
#include <initializer_list>
#include <string>

#include "platform/Json.h"

namespace tavik::storytest {

// A row with the given fields over a question and two answers.
inline json::Value row(json::Value fields) {
    json::Value r = {{"Question", "q"}, {"Answer_1", "yes"}, {"Answer_2", "no"}};
    r.update(fields);
    return r;
}
// A separator row: no EventID.
inline json::Value separator() {
    return json::Value{{"Question", ""}, {"Answer_1", "null"}, {"Answer_2", "null"}};
}

inline std::string script(std::initializer_list<json::Value> rows) {
    json::Value data = json::Value::array();
    for (const auto& r : rows)
        data.push_back(r);
    return json::Value{{"data", data}}.dump();
}

} // namespace tavik::storytest
