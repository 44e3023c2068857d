#pragma once
// The headless stand-in for rewarded adverts: after initialise, every placement becomes ready
// after the seconds the test sets (never when negative; 0 unless set), and a show ends with
// the result the test sets (finished unless set) in the next frame; a show of a placement that
// is not ready fails. A shown advert is used up: the next is ready after the same delay.
#include <functional>
#include <string>
#include <vector>

#include "platform/AdvertService.h"

namespace tavik {

class HeadlessAdvertService final : public AdvertService {
public:
    void initialize(const std::string& gameId, bool testMode) override;
    bool isInitialized() const override { return initialized_; }
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement, std::function<void(AdResult)> done) override;
    void poll(double dt) override;

    void setReadyAfter(double seconds) { readyAfter_ = seconds; }
    void setShowResult(AdResult result) { result_ = result; }
    // Networked unless told otherwise, as a phone's advertising service is.
    void setNeedsNetwork(bool needs) { needsNetwork_ = needs; }
    bool needsNetwork() const override { return needsNetwork_; }
    const std::string& gameId() const { return gameId_; }
    const std::vector<std::string>& shown() const { return shown_; }

private:
    bool initialized_ = false;
    std::string gameId_;
    double readyAfter_ = 0;
    double sinceReady_ = 0;
    AdResult result_ = AdResult::Finished;
    bool needsNetwork_ = true;
    std::vector<std::string> shown_;
    std::vector<std::function<void()>> queue_;
};

} // namespace tavik
