#pragma once
// Text a player typed, pasted or brought in from outside, made plain: decoded as UTF-8, with
// every byte that is no part of a well-formed character dropped (overlong forms, surrogates and
// code points past U+10FFFF included), control characters dropped (C0, DEL, C1 and the line and
// paragraph separators), and cut after `limit` code points (0: no cut). The cut counts what is
// kept, so a long run of bad bytes cannot carry text past the limit.
#include <string>
#include <string_view>

namespace tavik {

class PlainText {
public:
    static std::string clean(std::string_view utf8, int limit = 0);
    // Code points of well-formed UTF-8 (lead bytes counted).
    static int codePoints(std::string_view utf8);
    // The length of the well-formed character that starts at utf8[i]; 0 when none starts there
    // (a stray byte, an overlong form, a surrogate, past U+10FFFF, cut short).
    static std::size_t characterLength(std::string_view utf8, std::size_t i);
};

} // namespace tavik
