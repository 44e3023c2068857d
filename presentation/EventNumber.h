#pragma once
// An event identifier as the achievement keys write it: read as a decimal number and written
// in its shortest form ("14.120000" -> "14.12", "3.000000" -> "3", "1.400000" -> "1.4"). An
// identifier that is no number is written as it stands.
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

std::string eventNumber(std::string_view eventId);
inline std::string eventNumber(const std::optional<std::string>& eventId) {
    return eventNumber(eventId ? std::string_view(*eventId) : std::string_view());
}

} // namespace tavik
