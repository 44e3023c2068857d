/*
 * Runs sign-in, sign-out and achievement reports against the games service and records the login
 * state through SocialContext. A key goes to SocialContext::applyAchievement, which calls back
 * with a position; GPGSIds turns that into the identifier for UnlockAchievement or
 * ProgressAchievement. The service may be null, so it is tested before use, directly or through
 * authenticated().
 */
#include "services/gpsController.h"

#include "platform/Log.h"
#include "services/AchievementCheck.h"
#include "services/GPGSIds.h"
#include "services/SocialContext.h"

namespace tavik::mobileStoreSocial {

void gpsController::startGPS() {
    log::info("gpsController: starting the games service");
    // Read the identifiers now, so that a broken settings file shows at start, not at the
    // first achievement.
    GPGSIds::table();
    if (!SocialContext::games()) log::error("gpsController: no games service on this platform");
}

void gpsController::SignIn(CallBack callBack) {
    SocialContext::setIsLogin(2);
    GamesService* games = SocialContext::games();
    if (!games) {
        log::warning("gpsController: sign-in failed: no games service");
        // Without a service the caller gets its answer before SignIn returns, so a callback must
        // not count on running later.
        if (callBack) callBack(false);
        return;
    }
    games->signIn([callBack = std::move(callBack)](bool success) {
        log::info("gpsController: sign-in answered ", success ? "true" : "false");
        if (success) {
            SocialContext::setIsLogin(1);
            log::info("Login successful!");
        } else {
            log::warning("gpsController: sign-in failed");
        }
        if (callBack) callBack(success);
    });
}

void gpsController::SignOut(CallBack callBack) {
    SocialContext::setIsLogin(2);
    if (GamesService* games = SocialContext::games()) games->signOut();
    // False is passed whether or not there was a service to sign out of, so it tells the caller
    // nothing about success.
    if (callBack) callBack(false);
}

bool gpsController::authenticated() {
    GamesService* games = SocialContext::games();
    return games && games->authenticated();
}

void gpsController::showAchievementUI() {
    // authenticated() is true only when the service exists, so the second lookup is used without a
    // null test. getIDGPS and UnlockAchievement rely on the same rule.
    if (authenticated()) SocialContext::games()->showAchievements();
}

std::string gpsController::getIDGPS() {
    if (!authenticated()) return std::string(NO_PLAYER_ID);
    return SocialContext::games()->playerId();
}

void gpsController::checkAchievement(const std::optional<std::string>& eventName) {
    if (eventName) checkAchievement(std::string_view(*eventName));
}

void gpsController::checkAchievement(std::string_view eventName) {
    // The step achievements move by one step per report on this platform.
    SocialContext::applyAchievement(
        "gpsController", eventName, [](int constant) { UnlockAchievement(GPGSIds::at(constant)); },
        [](int constant, int) { ProgressAchievement(GPGSIds::at(constant), 1); });
}

void gpsController::UnlockAchievement(const std::string& achId) {
    // For a signed-out player the unlock ends here without a log line, and nothing is kept for a
    // later try.
    if (!authenticated()) return;
    if (achId.empty()) {
        log::warning("gpsController: an achievement without an identifier was not reported");
        return;
    }
    SocialContext::games()->unlock(achId, [achId](bool success) {
        if (success)
            log::info("achievement ", achId, " done");
        else
            log::warning("achievement ", achId, " was not reported");
    });
}

void gpsController::ProgressAchievement(const std::string& achId, int count) {
    GamesService* games = SocialContext::games();
    if (!games) return;
    if (achId.empty()) {
        log::warning("gpsController: steps of an achievement without an identifier were not reported");
        return;
    }
    // count is a number of steps to add, not a total, so sending the same report twice asks for
    // twice the steps.
    games->increment(achId, count, [achId, count](bool success) {
        if (success)
            log::info("achievement: ", achId, ",progress: ", count);
        else
            log::warning("achievement: ", achId, ",progress: ", count, " was not reported");
    });
}

} // namespace tavik::mobileStoreSocial
