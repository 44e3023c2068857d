/*
 * Keeps the player and the achievement states in memory, mirrors each change into the store, and
 * puts answers in a queue. The constructor loads the states for the catalogue; unlock(),
 * increment() and reportProgress() then share one path: acceptReport() checks the request, the
 * method works out the next state, setState() records it, and the completion is queued. States
 * change at once, but completions and sign-in wait for poll(), so poll() has to keep running for
 * callers to hear back.
 */
#include "services/LocalGamesService.h"

#include <charconv>
#include <cmath>
#include <random>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/World.h"
#include "services/AchievementsOverlay.h"
#include "services/GPGSIds.h"

namespace tavik {

namespace {

std::string unlockedKey(std::string_view id) {
    return "unlocked/" + std::string(id);
}
std::string stepsKey(std::string_view id) {
    return "steps/" + std::string(id);
}

// A new installation's player: "local-" and 16 hexadecimal digits from the system's entropy
// (the game's own random source stays untouched: its draws are the story's).
std::string newPlayerId() {
    std::random_device entropy;
    // One draw is an unsigned int, so two are combined to fill the 64 bits.
    std::uint64_t value = (std::uint64_t(entropy()) << 32) ^ entropy();
    static constexpr char digits[] = "0123456789abcdef";
    std::string id = "local-";
    // Shifts from 60 down to 0 by 4 give exactly 16 digits, highest first, with leading zeros
    // kept.
    for (int shift = 60; shift >= 0; shift -= 4)
        id += digits[(value >> shift) & 0xf];
    return id;
}

// The whole text must be a number. With a total of 5, "3" gives 3, "9" is cut to 5, and "3x", "-1"
// or a missing value gives 0.
int readSteps(const std::optional<std::string>& text, int total) {
    if (!text) return 0;
    int steps = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), steps);
    if (error != std::errc() || end != text->data() + text->size() || steps < 0) return 0;
    return std::min(steps, total);
}

} // namespace

LocalGamesService::LocalGamesService(std::unique_ptr<PreferenceStore> store,
                                     std::vector<LocalAchievement> catalogue)
    : store_(std::move(store)), catalogue_(std::move(catalogue)) {
    // From here on store_ is not null, which lets the other methods use it unchecked. A service
    // built without a store keeps its state in memory.
    if (!store_) store_ = std::make_unique<MemoryPreferenceStore>();
    for (const LocalAchievement& a : catalogue_) {
        AchievementState s;
        s.unlocked = store_->get(unlockedKey(a.id)) == "1";
        s.steps = readSteps(store_->get(stepsKey(a.id)), a.totalSteps);
        states_.insert_or_assign(a.id, s);
    }
    if (auto id = store_->get(PLAYER_ID_KEY); id && !id->empty()) {
        playerId_ = *id;
    } else {
        playerId_ = newPlayerId();
        store_->set(PLAYER_ID_KEY, playerId_);
    }
}

std::unique_ptr<LocalGamesService> LocalGamesService::open(const std::filesystem::path& dataDir,
                                                           std::vector<LocalAchievement> catalogue) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // A failure is only logged; the store is still constructed on the path.
    if (ec) log::error("games service: cannot create the data folder ", dataDir.string(), ": ", ec.message());
    return std::make_unique<LocalGamesService>(std::make_unique<SqlitePreferenceStore>(dataDir / STORE_FILE),
                                               std::move(catalogue));
}

std::unique_ptr<LocalGamesService> LocalGamesService::openForGame(const std::filesystem::path& dataDir,
                                                                  const ResourceLoader& resources) {
    AchievementIdTable ids = AchievementIdTable::load(resources, GPGSIds::ASSET_PATH);
    // The catalogue must be built before the next line moves ids away.
    auto service = open(dataDir, LocalAchievementCatalogue::build(ids));
    GPGSIds::use(std::move(ids));
    return service;
}

LocalGamesService::~LocalGamesService() {
    if (store_) store_->flush(); // an orderly exit leaves every report on the disk
}

void LocalGamesService::signIn(Done done) {
    // signedIn_ changes only when poll() runs this, so a first sign-in does not let reports
    // through until then. The refusal flag is also read at that moment, not when signIn() is
    // called, and a refused attempt leaves the player signed out.
    later([this, done = std::move(done)] {
        signedIn_ = !signInRefused_;
        if (signedIn_)
            log::info("games service: ", playerId_, " signed in");
        else
            log::info("games service: sign-in refused");
        answer(done, signedIn_);
    });
}

void LocalGamesService::signOut() {
    if (signedIn_) log::info("games service: ", playerId_, " signed out");
    signedIn_ = false;
}

std::string LocalGamesService::playerId() const {
    return signedIn_ ? playerId_ : std::string();
}

const LocalAchievement* LocalGamesService::find(const std::string& achievementId) const {
    for (const LocalAchievement& a : catalogue_)
        if (a.id == achievementId) return &a;
    return nullptr;
}

LocalGamesService::AchievementState LocalGamesService::state(const std::string& achievementId) const {
    auto it = states_.find(achievementId);
    return it == states_.end() ? AchievementState{} : it->second;
}

void LocalGamesService::answer(Done done, bool ok) {
    if (done) done(ok);
}

// On true, definition points into catalogue_ and is not null. On false, the refusal is logged and
// its answer already queued, so the caller just returns; queuing another would answer twice.
bool LocalGamesService::acceptReport(const char* what, const std::string& achievementId, const Done& done,
                                     const LocalAchievement*& definition) {
    definition = find(achievementId);
    const char* refusal = !signedIn_    ? "no player is signed in"
                          : !definition ? "no such achievement"
                                        : nullptr;
    if (!refusal) return true;
    log::warning("games service: ", what, " of \"", achievementId, "\" refused: ", refusal);
    later([done] {
        if (done) done(false);
    });
    return false;
}

void LocalGamesService::setState(const LocalAchievement& achievement, AchievementState next) {
    AchievementState& current = states_[achievement.id];
    // A report that changes nothing stops here, with no log line, store write or screen update,
    // though its caller still gets a true completion.
    if (next == current) return;
    if (next.unlocked && !current.unlocked) log::info("games service: \"", achievement.title, "\" unlocked");
    current = next;
    store_->set(unlockedKey(achievement.id), next.unlocked ? "1" : "0");
    if (achievement.totalSteps > 0) store_->set(stepsKey(achievement.id), std::to_string(next.steps));
    if (overlayOpen()) {
        if (Node* root = services().world->get(overlay_))
            if (auto* screen = root->getComponent<AchievementsOverlay>()) {
                // The screen holds its own copies of the rows, so the change is made in a fresh
                // copy and handed back through setRows().
                std::vector<AchievementsOverlayRow> rows = screen->rows();
                for (auto& row : rows)
                    if (row.id == achievement.id) {
                        row.unlocked = next.unlocked;
                        row.steps = next.steps;
                    }
                screen->setRows(std::move(rows));
            }
    }
}

void LocalGamesService::unlock(const std::string& achievementId, Done done) {
    const LocalAchievement* a = nullptr;
    if (!acceptReport("unlock", achievementId, done, a)) return;
    // Unlocking a counted achievement completes its steps, as the phone's service does.
    setState(*a, {true, a->totalSteps});
    later([done] {
        if (done) done(true);
    });
}

void LocalGamesService::increment(const std::string& achievementId, int steps, Done done) {
    const LocalAchievement* a = nullptr;
    if (!acceptReport("increment", achievementId, done, a)) return;
    if (a->totalSteps <= 0 || steps <= 0) {
        log::warning("games service: increment of \"", achievementId, "\" by ", steps, " refused: ",
                     a->totalSteps <= 0 ? "it is not counted in steps" : "steps must be positive");
        later([done] {
            if (done) done(false);
        });
        return;
    }
    AchievementState s = state(achievementId);
    // The inner min caps the increment before the addition, so a huge value cannot overflow the
    // sum. With 3 of 5 steps held, an increment of 100 becomes min(5, 3 + 5) = 5.
    s.steps = std::min(a->totalSteps, s.steps + std::min(steps, a->totalSteps));
    s.unlocked = s.unlocked || s.steps >= a->totalSteps;
    setState(*a, s);
    later([done] {
        if (done) done(true);
    });
}

void LocalGamesService::reportProgress(const std::string& achievementId, double percent, Done done) {
    const LocalAchievement* a = nullptr;
    if (!acceptReport("progress report", achievementId, done, a)) return;
    // NaN and infinity must go before the conversion to int below. Values above 100 pass and count
    // as complete.
    if (!std::isfinite(percent) || percent < 0) {
        log::warning("games service: progress ", percent, " of \"", achievementId, "\" refused");
        later([done] {
            if (done) done(false);
        });
        return;
    }
    // Progress only ever rises: a lower report than the one held changes nothing.
    AchievementState s = state(achievementId);
    if (percent >= 100.0) {
        s = {true, a->totalSteps};
    } else if (a->totalSteps > 0) {
        // Rounds down to whole steps: 50 percent of 5 is 2.5, so 2, and a player already at 3
        // stays at 3. An uncounted achievement below 100 percent keeps its state.
        s.steps = std::max(s.steps, static_cast<int>(std::floor(percent / 100.0 * a->totalSteps)));
    }
    setState(*a, s);
    later([done] {
        if (done) done(true);
    });
}

bool LocalGamesService::overlayOpen() const {
    World* world = services().world;
    // The handle belongs to the world it was opened in, so the serial is compared before the
    // lookup. A root waiting to be destroyed counts as closed, which lets showAchievements() open
    // a new screen.
    if (!world || world->serial() != overlayWorld_) return false;
    Node* root = world->get(overlay_);
    return root && !root->destroyPending();
}

void LocalGamesService::showAchievements() {
    World* world = services().world;
    if (!world) {
        log::error("games service: no world to show the achievements screen in");
        return;
    }
    if (overlayOpen()) return;
    std::vector<AchievementsOverlayRow> rows;
    rows.reserve(catalogue_.size());
    for (const LocalAchievement& a : catalogue_) {
        AchievementState s = state(a.id);
        rows.push_back({a.id, a.title, s.unlocked, s.steps, a.totalSteps});
    }
    overlay_ = AchievementsOverlay::open(*world, std::move(rows)).handle();
    overlayWorld_ = world->serial();
}

void LocalGamesService::poll(double) {
    std::vector<std::function<void()>> due;
    // Taking the queue out first lets a completion call the service again: what it queues lands in
    // the emptied queue_ and runs at the next poll(), and the loop's vector does not grow under
    // it.
    due.swap(queue_);
    for (auto& fn : due)
        fn();
    // Comes after the completions so that changes they make are handed over in this same frame.
    store_->endFrame();
}

} // namespace tavik
