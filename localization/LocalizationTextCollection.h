#pragma once
// The whole key-value text table as stored at the resource "Localization":
//   {"Collection": [{"ID": "Keluar", "ENG": "Exit", "KOR": "나가기"}, ...]}
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LocalizationText.h"

namespace tavik {

struct LocalizationTextCollection {
    std::vector<LocalizationText> Collection;

    // None, and the reason, when the text is no such table. A row that is not an object, or a
    // field that is not a text, reads as absent.
    static std::optional<LocalizationTextCollection> parse(std::string_view text,
                                                           std::string* error = nullptr);

    // A key's texts: the Indonesian (the key itself), the English and the Korean ("" where the
    // row has none).
    using Texts = std::array<std::string, 3>;
    using Dictionary = std::map<std::string, Texts, std::less<>>;
    struct Loaded {
        Dictionary texts;
        int stoppedAt = 0;   // the 1-based row the load stopped at; 0 when every row loaded
        std::string problem; // why it stopped there
    };
    // The lookup table of the rows, in order, up to the first row whose ID is missing or repeats
    // an earlier row's: that row and the ones after it are not loaded.
    Loaded dictionary() const;
};

} // namespace tavik
