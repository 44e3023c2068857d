#pragma once
// A semester script (and an ending script, which has the same form): one object whose single
// key "data" holds the event rows in script order. The order matters: the selection walks the
// list front to back and consumes it.
#include <optional>
#include <string_view>
#include <vector>

#include "story/ContentProblem.h"
#include "story/SemesterItem.h"

namespace tavik {

struct SemesterReader {
    std::vector<SemesterItem> data;

    bool operator==(const SemesterReader&) const = default;

    // Parses a script. None when the text is no script (not JSON, an empty file among them, not
    // an object, no "data" list, or a row that is not an object), each reported in problems,
    // tagged with path. Rows with a field of the wrong type or a key the row does not know are
    // read with defaults and reported. An empty "data" list is a script without rows.
    static std::optional<SemesterReader> parse(std::string_view text, std::string_view path,
                                               ContentProblems* problems = nullptr);
};

} // namespace tavik
