/*
 * Walks UTF-8 one character at a time through decode, which checks a whole sequence and reports
 * its length, or 0 for a byte that starts none. The cleaning steps on by that length, or by one
 * byte after a 0, and copies the original bytes of what it keeps. Counting code points doesn't
 * decode at all, so its result holds only for well-formed text, such as the cleaned text.
 */
#include "platform/PlainText.h"

#include <cstdint>

namespace tavik {

namespace {
bool isControl(std::uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7f && cp <= 0x9f) || cp == 0x2028 || cp == 0x2029;
}

// The length of the well-formed character at `s[i]` and its code point; 0 when the byte there
// starts none.
std::size_t decode(std::string_view s, std::size_t i, std::uint32_t& cp) {
    // A plain char may be signed; without the cast, bytes from 0x80 up would compare as negative
    // numbers.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, cp = lead & 0x1f, min = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, cp = lead & 0x0f, min = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3f);
    }
    // Overlong forms have the right shape but too small a value: e0 80 af gives 0x2f, below the
    // 0x800 where three bytes begin.
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return length;
}
} // namespace

std::string PlainText::clean(std::string_view utf8, int limit) {
    std::string out;
    int kept = 0;
    for (std::size_t i = 0; i < utf8.size() && (limit <= 0 || kept < limit);) {
        std::uint32_t cp = 0;
        const std::size_t length = decode(utf8, i, cp);
        if (length == 0) { // a stray byte: dropped, the next one is looked at afresh
            ++i;
            continue;
        }
        if (!isControl(cp)) {
            out.append(utf8.substr(i, length));
            ++kept;
        }
        i += length;
    }
    return out;
}

std::size_t PlainText::characterLength(std::string_view utf8, std::size_t i) {
    std::uint32_t cp = 0;
    return decode(utf8, i, cp);
}

int PlainText::codePoints(std::string_view utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xc0) != 0x80;
    return n;
}

} // namespace tavik
