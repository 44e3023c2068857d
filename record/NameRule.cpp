#include "record/NameRule.h"

#include "platform/Log.h"

namespace tavik {

bool NameRule::fitStored(std::string& name) {
    std::string fitted = clean(name);
    if (fitted == name) return false;
    // The log tells the sizes, never the name: it is the player's.
    log::warning("the stored player name (", name.size(), " bytes) is cut to ", PlainText::codePoints(fitted),
                 " plain characters");
    name = std::move(fitted);
    return true;
}

} // namespace tavik
