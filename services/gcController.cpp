/*
 * Signs the player in and reports achievements through the games service that SocialContext
 * supplies. An achievement key goes to SocialContext::applyAchievement together with two
 * callbacks, one for unlocks and one for progress, and both turn a position into an identifier
 * through ids(). The identifier table is a static shared by the whole class. Operations that need
 * the service look it up when called and cope with a null.
 */
#include "services/gcController.h"

#include "platform/Log.h"
#include "services/AchievementCheck.h"
#include "services/SocialContext.h"

namespace tavik::mobileStoreSocial {

namespace {
// The empty optional means "not read yet", which is different from a table that was read and holds
// nothing.
std::optional<AchievementIdTable>& loadedIds() {
    static std::optional<AchievementIdTable> table;
    return table;
}
} // namespace

const AchievementIdTable& gcController::ids() {
    auto& table = loadedIds();
    if (!table) {
        const ResourceLoader* resources = services().resources;
        // With no resource loader an empty table is stored and counts as read, so later calls do
        // not try the asset again; only use() replaces it.
        table = resources ? AchievementIdTable::load(*resources, ASSET_PATH) : AchievementIdTable();
    }
    return *table;
}

void gcController::use(AchievementIdTable table) {
    loadedIds() = std::move(table);
}

void gcController::startGC() {
    log::info("gcController: starting the games service");
}

void gcController::SignIn(CallBack callBack) {
    // The state stays 2 when there is no service or the answer is no; a yes turns it into 1.
    SocialContext::setIsLogin(2);
    GamesService* games = SocialContext::games();
    if (!games) {
        log::warning("gcController: sign-in failed: no games service");
        if (callBack) callBack(false);
        return;
    }
    games->signIn([callBack = std::move(callBack)](bool success) {
        log::info("gcController: sign-in answered ", success ? "true" : "false");
        if (success) {
            SocialContext::setIsLogin(1);
            log::info("Login successful!");
            if (GamesService* g = SocialContext::games()) log::info("Local user id: ", g->playerId());
        } else {
            log::warning("gcController: sign-in failed");
        }
        if (callBack) callBack(success);
    });
}

void gcController::SignOut(CallBack callBack) {
    if (callBack) callBack(true);
}

void gcController::showAchievementUI() {
    if (GamesService* games = SocialContext::games()) games->showAchievements();
}

std::string gcController::getIDGC() {
    GamesService* games = SocialContext::games();
    // Asks the service itself, because authenticated() of this class is always false and would
    // hide a signed-in player's identifier.
    if (!games || !games->authenticated()) return std::string(NO_PLAYER_ID);
    return games->playerId();
}

void gcController::checkAchievement(const std::optional<std::string>& eventName) {
    if (eventName) checkAchievement(std::string_view(*eventName));
}

void gcController::checkAchievement(std::string_view eventName) {
    SocialContext::applyAchievement(
        "gcController", eventName, [](int constant) { UnlockAchievement(ids().at(constant)); },
        [](int constant, int percent) { ProgressAchievement(ids().at(constant), percent); });
}

void gcController::UnlockAchievement(const std::string& achId) {
    GamesService* games = SocialContext::games();
    if (!games || achId.empty()) {
        log::warning("Failed to report achievement");
        return;
    }
    // Progress is in percent here, so an unlock is a report of 100.
    games->reportProgress(achId, 100.0, [achId](bool success) {
        if (success)
            log::info("ios achievement ", achId, " done");
        else
            log::warning("Failed to report achievement");
    });
}

void gcController::ProgressAchievement(const std::string& achId, int count) {
    GamesService* games = SocialContext::games();
    if (!games || achId.empty()) {
        log::warning("Failed to report achievement");
        return;
    }
    // count is handed on unscaled: 40 means 40 percent, not 40 steps.
    games->reportProgress(achId, count, [achId](bool success) {
        if (success)
            log::info("ios achievement report ", achId, " done");
        else
            log::warning("Failed to report achievement");
    });
}

} // namespace tavik::mobileStoreSocial
