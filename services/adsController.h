#pragma once
// The advertising singleton behind the daily second chance: it initialises the platform's
// advertising service with the game's identifier and shows the rewarded video, whose reward
// runs only when the video was watched to its end. `koreanVersion` marks the Korean edition
// (which has no instant second chance once the day's advert is spent). Both are scene settings.
//
//   adsController::Instance()->ShowRewardedVideoAds([] { /* grant */ });
#include <functional>
#include <string>

#include "core/genericSingletonClass.h"

namespace tavik {

enum class AdResult;

class adsController : public genericSingletonClass<adsController> {
public:
    static void describe(TypeBuilder<adsController>& t);

    static constexpr const char* REWARDED_PLACEMENT = "rewardedVideo";
    static constexpr const char* VIDEO_PLACEMENT = "video";

    void adsInit();
    // True when the service is initialised and the rewarded placement is ready.
    bool IsVideoAdLoaded();
    // Shows the rewarded video; `callback` runs once, on the main thread, when it was watched to
    // its end, and never when it was not loaded, skipped or failed. `seen` (when given) runs
    // before it when the video ended as the player chose, watched to its end or skipped; not
    // when it failed, and never when the game closed while it played.
    void ShowRewardedVideoAds(std::function<void()> callback, std::function<void()> seen = {});
    // The plain video placement, with no result handling.
    void showVideoAds();
    // Between a shown rewarded video and its result (the screens below leave the back key to it).
    bool showing() const { return showing_; }

    // ---- scene settings ----
    std::string gameID = "1000001"; // the advertising service's identifier of this game
    bool koreanVersion = false;
    std::function<void()> callBackReward;
    std::function<void()> callBackSeen;

private:
    void handleResult(AdResult result);
    bool showing_ = false;
};

} // namespace tavik
