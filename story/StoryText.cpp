/*
 * Copies, recases and cuts up story text without changing its input. answerPart builds on split.
 */
#include "story/StoryText.h"

namespace tavik::storytext {

std::string toLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string toUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        // The rest after the last separator is a part too, so "a," gives "a" and "".
        if (end == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string answerPart(std::string_view text, int answer) {
    const auto parts = split(text, '|');
    // Tested before the range check, so "5" serves any index, even -1; "2|-1" gives "-1" for
    // answer 1 and "" for answer 2.
    if (parts.size() == 1) return parts[0];
    return answer >= 0 && static_cast<std::size_t>(answer) < parts.size()
               ? parts[static_cast<std::size_t>(answer)]
               : std::string();
}

} // namespace tavik::storytext
