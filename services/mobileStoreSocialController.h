#pragma once
// The achievements facade: story, stage, dialogue, stats, relationships and the result screen
// send their short keys here, and the menus sign in and out and open the achievements screen
// through it. Every operation forwards to the games-service backend of the platform the game is
// built for: gpsController in this build. Reached through Instance(); no fields of its own.
#include <functional>
#include <optional>
#include <string>

#include "core/genericSingletonClass.h"
#include "record/AchievementReporter.h"

namespace tavik {

class SaveDataHelper;

class mobileStoreSocialController : public genericSingletonClass<mobileStoreSocialController>,
                                    public AchievementReporter {
public:
    using CallBack = std::function<void(bool)>;

    static void describe(TypeBuilder<mobileStoreSocialController>& t);

    // The game attaches its record holder once at start: the backends keep its achievementList
    // and isLogin, and the holder's own keys ("MAX_AKA", "SELINGKUH") reach this facade. Null
    // detaches (the holder must not be used by the facade after it is gone).
    static void attach(SaveDataHelper* saveData);
    // What the holder reports to: forwards to Instance() at the moment of the report, so it
    // never points at a facade that is gone.
    static AchievementReporter& reporter();

    void init();
    void SignIn(CallBack callBack);
    void SignOut(CallBack callBack);
    bool authenticated() const;
    void showAchievementUI();
    std::string getIDSocial() const;
    void checkAchievement(const std::string& eventName) override;
    // A missing key does nothing at all.
    void checkAchievement(const std::optional<std::string>& eventName);
    // A literal key; a null pointer is a missing key.
    void checkAchievement(const char* eventName) {
        if (eventName) checkAchievement(std::string(eventName));
    }
    void UnlockAchievement(const std::string& achId);
    void ProgressAchievement(const std::string& achId, int count);
};

} // namespace tavik
