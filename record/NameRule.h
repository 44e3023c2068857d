#pragma once
// The rule for the player's name, wherever it comes from (the registration form, a stored record, the
// developer start): plain text (PlainText: no bad bytes, no control characters) of at most
// LIMIT code points, the longest the name banner and the status page hold.
#include <string>
#include <string_view>

#include "platform/PlainText.h"

namespace tavik {

class NameRule {
public:
    static constexpr int LIMIT = 16;
    static std::string clean(std::string_view name) { return PlainText::clean(name, LIMIT); }
    // A stored record's name is made fit, never refused: true when it had to change.
    static bool fitStored(std::string& name);
};

} // namespace tavik
