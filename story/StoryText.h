#pragma once
// Small text helpers of the story formats. Identifiers are compared in lower case and picture
// names are upper-cased; both touch ASCII letters only, so Hangul names pass unchanged.
#include <string>
#include <string_view>
#include <vector>

namespace tavik::storytext {

std::string toLowerAscii(std::string_view text);
std::string toUpperAscii(std::string_view text);
// Splits at every separator; "a||b" gives three parts, "" gives one empty part.
std::vector<std::string> split(std::string_view text, char separator);
// The part of a bar-separated text ("a|b") for an answer (0 the first, 1 the second); a text
// without a bar is every answer's; "" when the text has no part for the answer.
std::string answerPart(std::string_view text, int answer);

} // namespace tavik::storytext
