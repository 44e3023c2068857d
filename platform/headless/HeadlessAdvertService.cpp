/*
 * Plays the part of an ad service on a clock that only poll moves forward. show settles the result
 * at once but queues the callback for the next poll, and a negative readyAfter_ means never ready.
 */
#include "platform/headless/HeadlessAdvertService.h"

namespace tavik {

void HeadlessAdvertService::initialize(const std::string& gameId, bool) {
    if (initialized_) return;
    initialized_ = true;
    gameId_ = gameId;
    sinceReady_ = 0;
}

bool HeadlessAdvertService::isReady(const std::string&) const {
    return initialized_ && readyAfter_ >= 0 && sinceReady_ + 1e-9 >= readyAfter_;
}

void HeadlessAdvertService::show(const std::string& placement, std::function<void(AdResult)> done) {
    AdResult result = isReady(placement) ? result_ : AdResult::Failed;
    if (result != AdResult::Failed) {
        shown_.push_back(placement);
        sinceReady_ = 0;
    }
    queue_.push_back([done, result] {
        if (done) done(result);
    });
}

void HeadlessAdvertService::poll(double dt) {
    if (initialized_) sinceReady_ += dt;
    std::vector<std::function<void()>> due;
    // Swapped out, so that a callback which calls show queues for the following poll.
    due.swap(queue_);
    for (auto& fn : due)
        fn();
}

} // namespace tavik
