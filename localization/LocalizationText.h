#pragma once
// One row of the key-value text table: the Indonesian text, which is also the key, its English
// text and, where the table has one, its Korean text.
#include <optional>
#include <string>

namespace tavik {

struct LocalizationText {
    std::optional<std::string> ID;
    std::optional<std::string> ENG;
    std::optional<std::string> KOR;
};

} // namespace tavik
