/*
 * Passes rewarded and plain video requests to the platform's advert service and turns a rewarded
 * result into at most two callbacks. The service must be initialised, which adsInit sees to,
 * before either video can show. ShowRewardedVideoAds parks the callbacks in fields, and
 * handleResult takes them out when the service reports.
 */
#include "services/adsController.h"

#include "platform/AdvertService.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace tavik {

void adsController::describe(TypeBuilder<adsController>& t) {
    t.field("gameID", &adsController::gameID).field("koreanVersion", &adsController::koreanVersion);
    t.operation("showVideoAds", &adsController::showVideoAds);
}

void adsController::adsInit() {
    AdvertService* adverts = services().adverts;
    if (!adverts) {
        log::warning("adverts: this platform has no advertising service");
        return;
    }
    if (!adverts->isInitialized()) adverts->initialize(gameID, false);
}

bool adsController::IsVideoAdLoaded() {
    AdvertService* adverts = services().adverts;
    const bool initialized = adverts && adverts->isInitialized();
    const bool ready = initialized && adverts->isReady(REWARDED_PLACEMENT);
    log::debug(initialized ? "True" : "False", "&&", ready ? "True" : "False"); // asked every frame of a wait
    return ready;
}

void adsController::ShowRewardedVideoAds(std::function<void()> callback, std::function<void()> seen) {
    if (!IsVideoAdLoaded()) {
        log::info("video not loaded");
        return;
    }
    // Stored only past the loaded test, so a refused request leaves the fields untouched and its
    // own callbacks never run.
    callBackReward = std::move(callback);
    callBackSeen = std::move(seen);
    showing_ = true;
    // The result may come after this component is gone; the handle then gives null and the result
    // is dropped.
    services().adverts->show(REWARDED_PLACEMENT, [self = CompRef<adsController>::of(*this)](AdResult result) {
        if (adsController* ads = self.get()) ads->handleResult(result);
    });
}

void adsController::handleResult(AdResult result) {
    showing_ = false;
    // Both callbacks are moved out and the fields cleared before either runs, so a callback that
    // starts another video can store new ones without their being wiped.
    std::function<void()> reward = std::move(callBackReward);
    std::function<void()> seen = std::move(callBackSeen);
    callBackReward = nullptr;
    callBackSeen = nullptr;
    switch (result) {
    case AdResult::Finished:
        log::info("Video completed - Offer a reward to the player");
        if (seen) seen();
        if (reward) reward();
        break;
    case AdResult::Skipped:
        log::warning("Video was skipped - Do NOT reward the player");
        if (seen) seen();
        break;
    case AdResult::Failed:
        log::error("Video failed to show");
        break;
    }
}

void adsController::showVideoAds() {
    if (AdvertService* adverts = services().adverts; adverts && adverts->isInitialized())
        adverts->show(VIDEO_PLACEMENT, [](AdResult) {});
}

} // namespace tavik
