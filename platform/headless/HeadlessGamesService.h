#pragma once
// The headless stand-in for the games service: sign-in succeeds or fails as the test says,
// completions arrive in the next frame, and what was unlocked, incremented, reported and
// shown is kept for checks.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/GamesService.h"

namespace tavik {

class HeadlessGamesService final : public GamesService {
public:
    void signIn(Done done) override;
    void signOut() override { signedIn_ = false; }
    bool authenticated() const override { return signedIn_; }
    std::string playerId() const override { return signedIn_ ? playerId_ : std::string(); }
    void unlock(const std::string& id, Done done = {}) override;
    void increment(const std::string& id, int steps, Done done = {}) override;
    void reportProgress(const std::string& id, double percent, Done done = {}) override;
    void showAchievements() override { ++shown_; }
    void poll(double dt) override;

    void setSignInSucceeds(bool succeeds) { succeeds_ = succeeds; }
    void setPlayerId(std::string id) { playerId_ = std::move(id); }
    const std::vector<std::string>& unlocked() const { return unlocked_; }
    int steps(const std::string& id) const;
    double progress(const std::string& id) const;
    int achievementsShown() const { return shown_; }

private:
    void later(std::function<void()> fn) { queue_.push_back(std::move(fn)); }
    bool succeeds_ = true;
    bool signedIn_ = false;
    std::string playerId_ = "headless-player";
    std::vector<std::string> unlocked_;
    std::map<std::string, int> steps_;
    std::map<std::string, double> progress_;
    std::vector<std::function<void()>> queue_;
    int shown_ = 0;
};

} // namespace tavik
