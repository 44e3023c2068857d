/*
 * Keeps one table for the whole program in a function-local static optional. table() fills it when
 * it is still empty and use() overwrites it, so a use() made first means table() loads nothing
 * from the asset.
 */
#include "services/GPGSIds.h"

#include <optional>

#include "platform/Log.h"
#include "platform/Services.h"

namespace tavik {

namespace {
std::optional<AchievementIdTable>& loaded() {
    static std::optional<AchievementIdTable> table;
    return table;
}
} // namespace

const AchievementIdTable& GPGSIds::table() {
    auto& table = loaded();
    if (!table) {
        if (const ResourceLoader* resources = services().resources) {
            table = AchievementIdTable::load(*resources, ASSET_PATH);
        } else {
            log::error("GPGSIds: no resource loader yet; achievements stay unreported");
            return *(table = AchievementIdTable());
        }
    }
    return *table;
}

void GPGSIds::use(AchievementIdTable ids) {
    loaded() = std::move(ids);
}

} // namespace tavik
