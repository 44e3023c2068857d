/*
 * Drives the achievements facade from the record on its own node. The record is loaded and
 * attached before init() and sign-in; reporting the keys and opening the screen wait in the
 * sign-in callback, and a failed sign-in ends there with a warning.
 */
#include "devtools/AchievementsPreview.h"

#include "platform/Log.h"
#include "platform/Node.h"
#include "record/SaveDataHelper.h"
#include "services/mobileStoreSocialController.h"

namespace tavik {

void AchievementsPreview::beforeFirstTick() {
    auto* holder = getComponent<SaveDataHelper>();
    if (!holder) {
        log::error("AchievementsPreview needs a SaveDataHelper on its node");
        return;
    }
    holder->Load();
    mobileStoreSocialController::attach(holder);
    mobileStoreSocialController* social = mobileStoreSocialController::Instance();
    social->init();
    social->SignIn([this](bool signedIn) {
        if (!signedIn) {
            log::warning("AchievementsPreview: the local player could not sign in");
            return;
        }
        mobileStoreSocialController* s = mobileStoreSocialController::Instance();
        for (const std::string& key : keys)
            s->checkAchievement(key);
        s->showAchievementUI();
    });
}

// Undoes the attach() of the first tick; it also runs when no holder was found.
void AchievementsPreview::destroyed() {
    mobileStoreSocialController::attach(nullptr);
}

} // namespace tavik
