/*
 * Shortens an event identifier by reading it as a number and writing it back, and returns it
 * unchanged if either step fails.
 */
#include "presentation/EventNumber.h"

#include <charconv>

namespace tavik {

std::string eventNumber(std::string_view eventId) {
    double value = 0;
    const char* end = eventId.data() + eventId.size();
    auto [ptr, ec] = std::from_chars(eventId.data(), end, value, std::chars_format::fixed);
    // The ptr test rejects text that is only partly a number, such as "12a".
    if (eventId.empty() || ec != std::errc() || ptr != end) return std::string(eventId);
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same double,
    // which drops the trailing zeros.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (written.ec != std::errc()) return std::string(eventId);
    return std::string(buffer, written.ptr);
}

} // namespace tavik
