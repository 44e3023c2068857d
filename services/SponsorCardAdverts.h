#pragma once
// The desktop stand-in behind the advert interface: a desktop has no advertising service, so
// the rewarded "video" is our own sponsor card for the remedial class, shown over the game.
// It behaves as a phone's service does:
//  - after initialize(), a card is ready once its picture is there and it has "loaded" for
//    `loadSeconds`; with the picture missing no card is ever ready;
//  - show() of a ready placement opens the card for `cardSeconds` and reports Finished at its
//    end; a skip button (or the back key) appears after `skipAfterSeconds` and reports Skipped;
//    show() of a placement that is not ready, or a card that goes before its end, reports Failed;
//  - every result is delivered on the main thread inside poll(), the frame after it happened,
//    and a shown card is used up: the next one loads again.
//
//   SponsorCardScreen                  Canvas (over every screen), survives scene changes
//     Shade                            Image + Button: dims the game and takes its taps
//     Card                             Image IMG/UI/AD_CARD
//       Title, Caption, Countdown      Label: "Remedial class", the sponsor line, seconds left
//       Progress/Fill                  Image: how much of the card has played
//     Skip                             Button (with Label), shown after skipAfterSeconds
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AdvertService.h"
#include "platform/Component.h"
#include "platform/NodeHandle.h"

namespace tavik {

class World;

struct SponsorCardTiming {
    double loadSeconds = 1.0;
    double cardSeconds = 5.0;
    double skipAfterSeconds = 2.0;
};

// The card on screen; it reports its result once, and Failed when it goes before that.
class SponsorCardScreen : public Component {
public:
    static constexpr std::string_view ROOT_NAME = "SponsorCardScreen";
    static constexpr std::string_view PICTURE = "IMG/UI/AD_CARD";
    static constexpr int SORT_ORDER = 10000; // above every screen of the game

    static Node& open(World& world, const SponsorCardTiming& timing, std::function<void(AdResult)> report);

    double elapsed() const { return elapsed_; }
    void skip();

    // The card's texts in the language stored under "lang" (English when there is none).
    struct Texts {
        std::string title, caption, skip;
    };
    static Texts texts(std::string_view language);

protected:
    void tick() override;
    void destroyed() override;

private:
    void build();
    void finish(AdResult result);

    SponsorCardTiming timing_;
    std::function<void(AdResult)> report_;
    double elapsed_ = 0;
};

class SponsorCardAdverts final : public AdvertService {
public:
    explicit SponsorCardAdverts(SponsorCardTiming timing = {}) : timing_(timing) {}

    void initialize(const std::string& gameId, bool testMode) override;
    bool isInitialized() const override { return initialized_; }
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement, std::function<void(AdResult)> done) override;
    void poll(double dt) override;
    // The card and its picture are on the device: no network is needed.
    bool needsNetwork() const override { return false; }

    // A card is on screen (from show() until its result).
    bool showing() const { return shared_->cardOpen; }

private:
    struct Result {
        AdResult result;
        std::function<void(AdResult)> done;
    };
    // Shared with the card on screen, which may outlive this service when the world goes last.
    struct Shared {
        std::vector<Result> results;
        bool cardOpen = false;
    };
    SponsorCardTiming timing_;
    bool initialized_ = false;
    bool pictureThere_ = false;
    double loaded_ = 0;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

} // namespace tavik
