#pragma once
// The rewarded advert behind the second chance, as the in-game screen shows it until the advert
// panel with its connectivity check comes: a short sponsor card ("remedial class") is shown over
// the game for `cardSeconds`, then the platform's advert service (the headless stand-in on the
// desktop and in tests) plays its advert, and only a finished advert grants the reward. A card
// or a service that is not ready, a skipped and a failed advert grant nothing.
//
// It also owns the texts of the simple offer panel (`_panelAds`) that leads to it, and the
// edition setting `koreanVersion` (the Korean edition has no instant second chance).
#include <functional>
#include <string>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Label.h"
#include "platform/NodeHandle.h"

namespace tavik {

enum class AdResult;

class AdvertCard : public Component {
public:
    static void describe(TypeBuilder<AdvertCard>& t);

    // Shows the card, then the advert; `reward` runs once, on the main thread, when the advert
    // was watched to its end.
    void ShowRewardedVideoAds(std::function<void()> reward);
    bool showing() const { return showing_; }
    void changeFont(const std::string& fontType);

    static constexpr const char* PLACEMENT = "rewardedVideo";

    // ---- scene fields ----
    bool koreanVersion = false;
    std::string gameId = "tavik-desktop";
    double cardSeconds = 2.0;
    NodeHandle card;
    CompRef<Label> cardText, offerTitleText, offerText, offerWatchText, offerCloseText;
    FontPtr romanFont, hangulFont;

protected:
    void created() override;
    void activated() override;

private:
    void finish(AdResult result);

    bool showing_ = false;
    std::function<void()> reward_;
};

} // namespace tavik
