#pragma once
// What the games-service backends work with: the record holder whose achievementList and
// isLogin they keep (the game attaches it once at start, as GameController.SaveData), and the
// runtime's games service. The backends are class-level, so these are process-wide.
#include <string_view>

#include "platform/GamesService.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "record/SaveDataHelper.h"
#include "services/AchievementCheck.h"

namespace tavik::mobileStoreSocial {

class SocialContext {
public:
    // The holder must outlive its attachment; attach null before it goes.
    static void attach(SaveDataHelper* saveData) { saveData_ = saveData; }
    static SaveDataHelper* saveData() { return saveData_; }
    static GamesService* games() { return services().games; }

    // Sets isLogin and saves the record, when a holder is attached.
    static void setIsLogin(int isLogin) {
        if (!saveData_) return;
        saveData_->CurrentSaveData.isLogin = isLogin;
        saveData_->Save();
    }

    // The part of checkAchievement both backends share: evaluate the key against the attached
    // record, log the titles, hand each unlock and step to the backend, store the marks back and
    // save, matched or not. Unlock is called with the GPGSIds position, Step with the position
    // and the other platform's percent.
    template <typename Unlock, typename Step>
    static void applyAchievement(std::string_view backend, std::string_view eventName, Unlock&& unlock,
                                 Step&& step) {
        if (!saveData_) {
            log::error(backend, ": no player record attached; achievement key \"", eventName, "\" dropped");
            return;
        }
        AchievementOutcome outcome = AchievementCheck::evaluate(eventName, saveData_->GetLoveInterest(),
                                                                saveData_->CurrentSaveData.achievementList);
        for (const AchievementAction& action : outcome.actions) {
            switch (action.kind) {
            case AchievementAction::Kind::Title:
                log::info(action.title);
                break;
            case AchievementAction::Kind::Unlock:
                unlock(action.constant);
                break;
            case AchievementAction::Kind::Step:
                step(action.constant, action.percent);
                break;
            }
        }
        saveData_->CurrentSaveData.achievementList = std::move(outcome.flags);
        saveData_->Save();
    }

private:
    static inline SaveDataHelper* saveData_ = nullptr;
};

} // namespace tavik::mobileStoreSocial
