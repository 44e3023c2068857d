/*
 * Keeps preferences in an ordered map; get hands out a copy, and a missing key gives none rather
 * than an empty text.
 */
#include "platform/PreferenceStore.h"

namespace tavik {

std::optional<std::string> MemoryPreferenceStore::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferenceStore::set(std::string_view key, std::string_view value) {
    // Counts calls, not changes, and deleteAll leaves it alone.
    ++setCount_;
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferenceStore::deleteAll() {
    values_.clear();
}

} // namespace tavik
