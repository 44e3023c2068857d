#pragma once
// Where the game's preferences live: DATADIR/prefs.db, a SqlitePreferenceStore. The game and the
// tools ask for the store through this one call and see the PreferenceStore interface only.
#include <filesystem>
#include <memory>

#include "platform/PreferenceStore.h"

namespace tavik {

// Creates the data folder when it is missing. Never fails: a store that cannot be used is
// logged and keeps its values in memory.
std::unique_ptr<PreferenceStore> openPreferenceStore(const std::filesystem::path& dataDir);

} // namespace tavik
