#pragma once
// The phone platform's games service: sign in and out, the signed-in state and player id,
// achievements unlocked, incremented by steps or reported by percent, and its achievements
// screen. Completions run on the main thread inside poll(), which the runtime calls per frame.
#include <functional>
#include <string>

namespace tavik {

class GamesService {
public:
    using Done = std::function<void(bool)>;
    virtual ~GamesService() = default;
    virtual void signIn(Done done) = 0;
    virtual void signOut() = 0;
    virtual bool authenticated() const = 0;
    virtual std::string playerId() const = 0;                                  // empty unless signed in
    virtual void unlock(const std::string& achievementId, Done done = {}) = 0; // progress 100
    virtual void increment(const std::string& achievementId, int steps, Done done = {}) = 0;
    virtual void reportProgress(const std::string& achievementId, double percent, Done done = {}) = 0;
    virtual void showAchievements() = 0;
    virtual void poll(double /*dt*/) {}
};

} // namespace tavik
