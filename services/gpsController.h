#pragma once
// The Android games-service backend: class-level operations over the runtime's games service and
// the attached record holder (SocialContext). checkAchievement evaluates a key against the key
// table, reports what it earns and saves the record once, matched or not.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavik::mobileStoreSocial {

class gpsController {
public:
    using CallBack = std::function<void(bool)>;
    static constexpr std::string_view NO_PLAYER_ID = "000000";

    static void startGPS();
    // isLogin 2 and saved before asking; 1 and saved when the service says yes.
    static void SignIn(CallBack callBack);
    // isLogin 2 and saved, signed out, callBack(false).
    static void SignOut(CallBack callBack);
    static bool authenticated();
    // Opens the service's achievements screen, only for a signed-in player.
    static void showAchievementUI();
    static std::string getIDGPS();
    static void checkAchievement(std::string_view eventName);
    // A missing key does nothing at all (nothing is saved either).
    static void checkAchievement(const std::optional<std::string>& eventName);
    // A literal key; a null pointer is a missing key.
    static void checkAchievement(const char* eventName) {
        if (eventName) checkAchievement(std::string_view(eventName));
    }
    // Reported only for a signed-in player.
    static void UnlockAchievement(const std::string& achId);
    // Asked of the service signed in or not.
    static void ProgressAchievement(const std::string& achId, int count);
};

} // namespace tavik::mobileStoreSocial
