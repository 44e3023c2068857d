#pragma once
// The whole key-value text table as stored at the resource "Localization":
//   {"Collection": [{"ID": "Keluar", "ENG": "Exit", "KOR": "나가기"}, ...]}
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LocalizationText.h"

namespace tavik {

struct LocalizationTextCollection {
    std::vector<LocalizationText> Collection;

    // None, and the reason, when the text is no such table.
    static std::optional<LocalizationTextCollection> parse(std::string_view text,
                                                           std::string* error = nullptr);
};

} // namespace tavik
