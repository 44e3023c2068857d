#pragma once
// Source errors of the story compiler, each tagged with its file and line. The compiler keeps
// going after an error so that one run reports every mistake of a source, then fails.
#include <ostream>
#include <string>
#include <vector>

namespace tavik::storyc {

struct Diagnostic {
    std::string file;
    int line = 0; // 0 when the error concerns the whole file
    std::string message;
};

class Diagnostics {
public:
    void error(const std::string& file, int line, std::string message);
    bool empty() const { return errors_.empty(); }
    std::size_t count() const { return errors_.size(); }
    const std::vector<Diagnostic>& errors() const { return errors_; }
    // One "file:line: error: message" line per error.
    void print(std::ostream& out) const;

private:
    std::vector<Diagnostic> errors_;
};

} // namespace tavik::storyc
