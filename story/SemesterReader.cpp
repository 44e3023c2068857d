/*
 * Wraps the rows from the shared row reader as a script.
 */
#include "story/SemesterReader.h"

#include "story/DataRows.h"

namespace tavik {

std::optional<SemesterReader> SemesterReader::parse(std::string_view text, std::string_view path,
                                                    ContentProblems* problems) {
    auto rows = readDataRows<SemesterItem>(text, path, "a script", problems, NonObjectRow::Unreadable);
    // Wrong fields still yield rows, so success shows in the result, not in an empty problem list.
    if (!rows) return std::nullopt;
    SemesterReader script;
    script.data = std::move(*rows);
    return script;
}

} // namespace tavik
