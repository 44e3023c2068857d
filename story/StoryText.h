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

} // namespace tavik::storytext
