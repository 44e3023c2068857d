#pragma once
// The endings the win screen shows.
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

enum class WinType { Mita = 0, Lena = 1, Agnes = 2, Rika = 3, Jomblo = 4 };

std::string_view winTypeName(WinType type);
// The love interest's name with its first letter upper case and the rest lower case ("MITA",
// "mita" -> "Mita"), as the win animation and the ending table name it.
std::string capitalised(std::string_view name);
// The ending of a love interest: none, or a name that is no ending (the best friends, whose
// own ending script plays), is the single life.
WinType winTypeOf(const std::optional<std::string>& loveInterest);

} // namespace tavik
