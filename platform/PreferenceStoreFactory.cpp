/*
 * Makes sure the data folder exists, then opens the SQLite store inside it.
 */
#include "platform/PreferenceStoreFactory.h"

#include <system_error>

#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"

namespace tavik {

std::unique_ptr<PreferenceStore> openPreferenceStore(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // A failure here is only logged: the store is still built, so the caller gets an object either
    // way.
    if (ec) log::error("preferences: cannot create the data folder ", dataDir.string(), ": ", ec.message());
    return std::make_unique<SqlitePreferenceStore>(dataDir / "prefs.db");
}

} // namespace tavik
