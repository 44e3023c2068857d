#pragma once
// The record the crash test's writer saves under "tavik": JSON-like text of about 2 KB that
// carries its sequence number and a checksum of everything before the checksum, so a torn or
// mixed write cannot pass for a whole one.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace tavik::crashrecord {

inline std::string checksum(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

inline std::string make(std::uint64_t seq) {
    std::string body = "{\"seq\":" + std::to_string(seq) + ",\"pad\":\"";
    // The padding changes with the sequence, so pages of two records never look alike.
    for (std::uint64_t i = 0; body.size() < 2048; ++i)
        body += char('a' + (seq * 7 + i * 13) % 26);
    body += '"';
    return body + ",\"sum\":\"" + checksum(body) + "\"}";
}

// The sequence number of a whole record; nothing for anything else.
inline std::optional<std::uint64_t> read(std::string_view text) {
    constexpr std::string_view head = "{\"seq\":", sumField = ",\"sum\":\"", tail = "\"}";
    if (!text.starts_with(head) || !text.ends_with(tail)) return std::nullopt;
    std::size_t sumAt = text.rfind(sumField);
    if (sumAt == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(0, sumAt);
    std::string_view sum = text.substr(sumAt + sumField.size());
    sum.remove_suffix(tail.size());
    if (sum != checksum(body)) return std::nullopt;
    std::uint64_t seq = 0;
    auto [end, ec] = std::from_chars(body.data() + head.size(), body.data() + body.size(), seq);
    if (ec != std::errc() || *end != ',') return std::nullopt;
    return seq;
}

} // namespace tavik::crashrecord
