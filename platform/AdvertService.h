#pragma once
// The rewarded-video advertising service: initialise with the game's identifier, whether a
// placement ("rewardedVideo") is ready, and show one with a finished, skipped or failed
// result, delivered on the main thread inside poll(), which the runtime calls per frame; and
// whether it needs the network at all.
#include <functional>
#include <string>

namespace tavik {

enum class AdResult { Finished, Skipped, Failed };

class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    virtual void show(const std::string& placement, std::function<void(AdResult)> done) = 0;
    virtual void poll(double /*dt*/) {}
    // Whether its adverts come over the network (a phone's advertising service); a service
    // that shows adverts of its own, on the device, needs no connectivity check before them.
    virtual bool needsNetwork() const { return true; }
};

} // namespace tavik
