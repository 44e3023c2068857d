/*
 * Turns a love interest's name into one of the endings. winTypeOf brings the name to the spelling
 * winTypeName uses and compares it with each entry of kAll, so "LENA" becomes "Lena" and matches.
 * A new ending needs both a case in the switch and a place in kAll.
 */
#include "presentation/WinType.h"

#include <array>
#include <cctype>

namespace tavik {

namespace {
constexpr std::array<WinType, 5> kAll{WinType::Mita, WinType::Lena, WinType::Agnes, WinType::Rika,
                                      WinType::Jomblo};
}

std::string_view winTypeName(WinType type) {
    switch (type) {
    case WinType::Mita:
        return "Mita";
    case WinType::Lena:
        return "Lena";
    case WinType::Agnes:
        return "Agnes";
    case WinType::Rika:
        return "Rika";
    case WinType::Jomblo:
        return "Jomblo";
    }
    return "Jomblo";
}

std::string capitalised(std::string_view name) {
    std::string out(name);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // toupper and tolower are undefined for a negative char, hence the cast first.
        auto c = static_cast<unsigned char>(out[i]);
        out[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return out;
}

WinType winTypeOf(const std::optional<std::string>& loveInterest) {
    if (!loveInterest || loveInterest->empty()) return WinType::Jomblo;
    const std::string name = capitalised(*loveInterest);
    for (WinType type : kAll)
        if (winTypeName(type) == name) return type;
    return WinType::Jomblo;
}

} // namespace tavik
