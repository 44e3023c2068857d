/*
 * Records unlocks, steps and progress at the moment of the call, but queues every completion
 * through later() until poll() runs it. A caller therefore never gets its answer inside its own
 * request.
 */
#include "platform/headless/HeadlessGamesService.h"

namespace tavik {

void HeadlessGamesService::signIn(Done done) {
    later([this, done] {
        // Read when the queue runs: setSignInSucceeds() called after signIn() but before poll()
        // still decides the outcome.
        signedIn_ = succeeds_;
        if (done) done(signedIn_);
    });
}

void HeadlessGamesService::unlock(const std::string& id, Done done) {
    reportProgress(id, 100.0, std::move(done));
}

void HeadlessGamesService::increment(const std::string& id, int steps, Done done) {
    steps_[id] += steps;
    later([done] {
        if (done) done(true);
    });
}

void HeadlessGamesService::reportProgress(const std::string& id, double percent, Done done) {
    // Progress never goes down: 60 after 80 leaves 80.
    progress_[id] = std::max(progress_[id], percent);
    if (percent >= 100.0) unlocked_.push_back(id);
    later([done] {
        if (done) done(true);
    });
}

int HeadlessGamesService::steps(const std::string& id) const {
    auto it = steps_.find(id);
    return it == steps_.end() ? 0 : it->second;
}

double HeadlessGamesService::progress(const std::string& id) const {
    auto it = progress_.find(id);
    return it == progress_.end() ? 0.0 : it->second;
}

void HeadlessGamesService::poll(double) {
    std::vector<std::function<void()>> due;
    // Swapped out first, so a completion that queues another does not grow the list being walked;
    // the new one waits for the next poll().
    due.swap(queue_);
    for (auto& fn : due)
        fn();
}

} // namespace tavik
