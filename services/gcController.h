#pragma once
// The other phone platform's games-service backend. The same key table, positions, titles and
// ladder as gpsController, with these differences: its own identifiers (the settings asset
// "Settings/GCIds"), percent progress instead of steps, no sign-in test before unlocks or the
// achievements screen, `authenticated` always false, and a sign-out that only answers true.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/AchievementIdTable.h"

namespace tavik::mobileStoreSocial {

class gcController {
public:
    using CallBack = std::function<void(bool)>;
    static constexpr std::string_view ASSET_PATH = "Settings/GCIds";
    static constexpr std::string_view NO_PLAYER_ID = "000000";

    // The identifiers, read on first use; use() replaces them.
    static const AchievementIdTable& ids();
    static void use(AchievementIdTable ids);

    static void startGC();
    static void SignIn(CallBack callBack);
    static void SignOut(CallBack callBack);
    static bool authenticated() { return false; }
    static void showAchievementUI();
    static std::string getIDGC();
    static void checkAchievement(std::string_view eventName);
    static void checkAchievement(const std::optional<std::string>& eventName);
    // A literal key; a null pointer is a missing key.
    static void checkAchievement(const char* eventName) {
        if (eventName) checkAchievement(std::string_view(eventName));
    }
    static void UnlockAchievement(const std::string& achId);
    // Reports count as the achievement's percent progress.
    static void ProgressAchievement(const std::string& achId, int count);
};

} // namespace tavik::mobileStoreSocial
