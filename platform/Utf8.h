#pragma once
// Steps through UTF-8 one code point at a time, leniently: the text measured and drawn was made
// plain where it came in (PlainText), so a stray byte only needs to move the walk on.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavik::utf8 {

// The code point that starts at s[i]; i moves past it.
inline std::uint32_t next(std::string_view s, std::size_t& i) {
    auto c = static_cast<unsigned char>(s[i++]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    std::uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (; extra > 0 && i < s.size(); --extra)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

} // namespace tavik::utf8
