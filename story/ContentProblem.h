#pragma once
// One authoring problem in a packaged asset: the resource path, the 1-based row of its data
// list (0 for the file as a whole) and what is wrong. Printed as "PATH:ROW: message".
#include <string>
#include <vector>

namespace tavik {

struct ContentProblem {
    std::string path;
    int row = 0;
    std::string message;

    bool operator==(const ContentProblem&) const = default;
    std::string text() const { return path + ":" + std::to_string(row) + ": " + message; }
};

using ContentProblems = std::vector<ContentProblem>;

} // namespace tavik
