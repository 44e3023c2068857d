#pragma once
// Our own games service, for platforms that have none (the desktop): a local player, the
// achievements of the game's catalogue unlocked or counted in steps, and an achievements screen
// drawn by the runtime. Its state lives in its own store file in the data folder (games.db),
// apart from the player record, so deleting the player's save never touches it.
//
// Like a phone's games service, it answers on a later frame: completions run in poll(), which the
// runtime calls once per frame; poll() also hands the frame's changes to the store, so a frame's
// unlocks reach the disk in one transaction. Reports need a signed-in player and are refused
// (completion false, logged) otherwise, as the phone's service does.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/GamesService.h"
#include "platform/NodeHandle.h"
#include "platform/PreferenceStore.h"
#include "services/LocalAchievementCatalogue.h"

namespace tavik {

class ResourceLoader;
class World;

class LocalGamesService final : public GamesService {
public:
    static constexpr std::string_view STORE_FILE = "games.db";
    // The store's keys; each achievement keeps "unlocked/<id>" ("1") and "steps/<id>" (decimal).
    static constexpr std::string_view PLAYER_ID_KEY = "player.id";

    // The service on its own store; the store is the service's alone.
    LocalGamesService(std::unique_ptr<PreferenceStore> store, std::vector<LocalAchievement> catalogue);
    // The durable service: DATADIR/games.db (the folder is created when missing).
    static std::unique_ptr<LocalGamesService> open(const std::filesystem::path& dataDir,
                                                   std::vector<LocalAchievement> catalogue);
    // The game's service: reads the achievement identifiers from the asset folder once, hands
    // them to GPGSIds (so the game uses the very same table) and opens DATADIR/games.db with the
    // game's catalogue. For the backend to call before its Runtime starts.
    static std::unique_ptr<LocalGamesService> openForGame(const std::filesystem::path& dataDir,
                                                          const ResourceLoader& resources);
    ~LocalGamesService() override;

    // ---- GamesService ----
    void signIn(Done done) override;
    void signOut() override;
    bool authenticated() const override { return signedIn_; }
    std::string playerId() const override;
    void unlock(const std::string& achievementId, Done done = {}) override;
    void increment(const std::string& achievementId, int steps, Done done = {}) override;
    void reportProgress(const std::string& achievementId, double percent, Done done = {}) override;
    // Opens the achievements screen over everything in the world of the game's services; a
    // second call while it is open does nothing.
    void showAchievements() override;
    void poll(double dt) override;

    // ---- the local service's own ----

    struct AchievementState {
        bool unlocked = false;
        int steps = 0;
        bool operator==(const AchievementState&) const = default;
    };
    const std::vector<LocalAchievement>& catalogue() const { return catalogue_; }
    AchievementState state(const std::string& achievementId) const;
    // The installation's player: made at the first sign-in and kept in the store for good.
    const std::string& installationPlayerId() const { return playerId_; }
    // A sign-in the player turns down (or a test asks to fail): the answer is false.
    void setSignInRefused(bool refused) { signInRefused_ = refused; }
    // The open achievements screen's root; null when it is closed.
    NodeHandle overlay() const { return overlay_; }
    bool overlayOpen() const;
    PreferenceStore& store() { return *store_; }

private:
    const LocalAchievement* find(const std::string& achievementId) const;
    void later(std::function<void()> fn) { queue_.push_back(std::move(fn)); }
    void answer(Done done, bool ok);
    bool acceptReport(const char* what, const std::string& achievementId, const Done& done,
                      const LocalAchievement*& definition);
    void setState(const LocalAchievement& achievement, AchievementState state);

    std::unique_ptr<PreferenceStore> store_;
    std::vector<LocalAchievement> catalogue_;
    std::map<std::string, AchievementState, std::less<>> states_;
    std::string playerId_;
    bool signedIn_ = false;
    bool signInRefused_ = false;
    std::vector<std::function<void()>> queue_;
    NodeHandle overlay_{};
    std::uint64_t overlayWorld_ = 0; // the serial of the world the screen is in
};

} // namespace tavik
