/*
 * Passes sign-in and achievement calls on to gpsController and connects the save-data holder to
 * them. attach() gives the holder to SocialContext and installs the forwarding reporter in it; a
 * key the holder reports then travels through the reporter, the current facade and gpsController.
 */
#include "services/mobileStoreSocialController.h"

#include "platform/Log.h"
#include "record/SaveDataHelper.h"
#include "services/SocialContext.h"
#include "services/gpsController.h"

namespace tavik {

using mobileStoreSocial::gpsController;

namespace {
// Looks the facade up at each report, so a holder may keep this object while facades come and go.
// A key that arrives while there is none is logged and lost.
class ForwardingReporter final : public AchievementReporter {
public:
    void checkAchievement(const std::string& key) override {
        if (mobileStoreSocialController* facade = mobileStoreSocialController::Instance())
            facade->checkAchievement(key);
        else
            log::error("achievement key \"", key, "\" dropped: no achievements facade");
    }
};
} // namespace

void mobileStoreSocialController::describe(TypeBuilder<mobileStoreSocialController>& t) {
    t.operation("init", &mobileStoreSocialController::init);
    t.operation("showAchievementUI", &mobileStoreSocialController::showAchievementUI);
    // The cast picks the std::string overload; the bare name stands for three functions and could
    // not be resolved.
    t.operation("checkAchievement", static_cast<void (mobileStoreSocialController::*)(const std::string&)>(
                                        &mobileStoreSocialController::checkAchievement));
}

void mobileStoreSocialController::attach(SaveDataHelper* saveData) {
    mobileStoreSocial::SocialContext::attach(saveData);
    if (saveData) saveData->achievementReporter = &reporter();
}

AchievementReporter& mobileStoreSocialController::reporter() {
    // Static, because holders keep a plain pointer to it, even after attach(nullptr).
    static ForwardingReporter forwarding;
    return forwarding;
}

void mobileStoreSocialController::init() {
    gpsController::startGPS();
}
void mobileStoreSocialController::SignIn(CallBack callBack) {
    gpsController::SignIn(std::move(callBack));
}
void mobileStoreSocialController::SignOut(CallBack callBack) {
    gpsController::SignOut(std::move(callBack));
}
bool mobileStoreSocialController::authenticated() const {
    return gpsController::authenticated();
}
void mobileStoreSocialController::showAchievementUI() {
    gpsController::showAchievementUI();
}
std::string mobileStoreSocialController::getIDSocial() const {
    return gpsController::getIDGPS();
}
void mobileStoreSocialController::checkAchievement(const std::string& eventName) {
    // The explicit string_view is needed: a std::string converts equally well to string_view and
    // to optional<string>, so the plain call would be ambiguous.
    gpsController::checkAchievement(std::string_view(eventName));
}
void mobileStoreSocialController::checkAchievement(const std::optional<std::string>& eventName) {
    gpsController::checkAchievement(eventName);
}
void mobileStoreSocialController::UnlockAchievement(const std::string& achId) {
    gpsController::UnlockAchievement(achId);
}
void mobileStoreSocialController::ProgressAchievement(const std::string& achId, int count) {
    gpsController::ProgressAchievement(achId, count);
}

} // namespace tavik
