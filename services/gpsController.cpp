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
    if (callBack) callBack(false);
}

bool gpsController::authenticated() {
    GamesService* games = SocialContext::games();
    return games && games->authenticated();
}

void gpsController::showAchievementUI() {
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
    SaveDataHelper* record = SocialContext::saveData();
    if (!record) {
        log::error("gpsController: no player record attached; achievement key \"", eventName, "\" dropped");
        return;
    }
    AchievementOutcome outcome = AchievementCheck::evaluate(eventName, record->GetLoveInterest(),
                                                            record->CurrentSaveData.achievementList);
    for (const AchievementAction& action : outcome.actions) {
        switch (action.kind) {
        case AchievementAction::Kind::Title:
            log::info(action.title);
            break;
        case AchievementAction::Kind::Unlock:
            UnlockAchievement(GPGSIds::at(action.constant));
            break;
        case AchievementAction::Kind::Step:
            ProgressAchievement(GPGSIds::at(action.constant), 1);
            break;
        }
    }
    record->CurrentSaveData.achievementList = std::move(outcome.flags);
    record->Save();
}

void gpsController::UnlockAchievement(const std::string& achId) {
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
    games->increment(achId, count, [achId, count](bool success) {
        if (success)
            log::info("achievement: ", achId, ",progress: ", count);
        else
            log::warning("achievement: ", achId, ",progress: ", count, " was not reported");
    });
}

} // namespace tavik::mobileStoreSocial
