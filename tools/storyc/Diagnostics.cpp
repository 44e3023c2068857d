/*
 * Collects errors in the order they are reported and prints one line for each, leaving out the
 * line number unless it is positive.
 */
#include "tools/storyc/Diagnostics.h"

namespace tavik::storyc {

void Diagnostics::error(const std::string& file, int line, std::string message) {
    errors_.push_back({file, line, std::move(message)});
}

void Diagnostics::print(std::ostream& out) const {
    for (const Diagnostic& d : errors_) {
        out << d.file;
        if (d.line > 0) out << ':' << d.line;
        out << ": error: " << d.message << '\n';
    }
}

} // namespace tavik::storyc
