#pragma once
// What the games-service backends work with: the record holder whose achievementList and
// isLogin they keep (the game attaches it once at start, as GameController.SaveData), and the
// runtime's games service. The backends are class-level, so these are process-wide.
#include "platform/GamesService.h"
#include "platform/Services.h"
#include "record/SaveDataHelper.h"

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

private:
    static inline SaveDataHelper* saveData_ = nullptr;
};

} // namespace tavik::mobileStoreSocial
