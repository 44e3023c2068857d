// The second chance's advert panel through taps and the back key: the connectivity check (plain
// HTTP first, then HTTPS, with its dots while it waits, and none for an advert service that needs
// no network), the wait for an advert with its dots, the offer, the texts when there is no
// connection or no advert, and answers that come after the panel closed or opened again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Label.h"
#include "presentation/panelAdsController.h"
#include "services/adsController.h"
#include "tests/presentation/RunEndFixture.h"

namespace tavik {
namespace {

using testing::CARD;
using testing::RunEnd;

constexpr const char* PANEL = "InGameMenu/PanelAds";
constexpr const char* CONTENT = "InGameMenu/PanelAds/Panel/Text";
constexpr const char* WATCH = "InGameMenu/PanelAds/Panel/Watch";
constexpr const char* CANCEL = "InGameMenu/PanelAds/Panel/Cancel";
const std::string HTTP_PAGE = "http://example.com/";
const std::string HTTPS_PAGE = "https://example.com/";

class AdvertPanel : public RunEnd {
protected:
    // Plays to a game over, lets `network` set the answers, and opens the panel.
    void openPanel(const std::function<void()>& network, const std::string& language = "English") {
        playToGameOver("advert-panel-" + language, language);
        network();
        tap(std::string(CARD) + "SecondChance");
        ASSERT_TRUE(shown(PANEL));
    }
    panelAdsController& panel() { return *at(PANEL)->getComponent<panelAdsController>(); }
    bool offered() { return shown(WATCH) && interactable(WATCH); }
};

TEST_F(AdvertPanel, OpensWaitingWithOnlyTheCancelButton) {
    openPanel([&] { rt->http().setDelayFrames(30); });
    EXPECT_EQ(text(CONTENT), "Teacher still in meeting about your condition please wait\n.");
    EXPECT_EQ(text("InGameMenu/PanelAds/Panel/Title"), "Confirm");
    EXPECT_EQ(text("InGameMenu/PanelAds/Panel/Cancel/Text"), "Cancel");
    EXPECT_FALSE(shown(WATCH));
    EXPECT_FALSE(shown("InGameMenu/PanelAds/Panel/Restart"));
    EXPECT_TRUE(shown(CANCEL));
}

TEST_F(AdvertPanel, OfflineSaysSoAfterTheHttpsRetryAlsoFailed) {
    openPanel([&] { rt->http().setOffline(true); });
    ASSERT_TRUE(
        rt->runUntil([&] { return rt->http().requested().size() == 2 && rt->http().pending() == 0; }, 60));
    rt->runFrames(1);
    EXPECT_EQ(rt->http().requested(), (std::vector<std::string>{HTTP_PAGE, HTTPS_PAGE}));
    EXPECT_EQ(text(CONTENT), "You're disconnected.. please connect to internet and try again");
    EXPECT_FALSE(rt->adverts().isInitialized()); // offline, the advertising service is never started
    rt->runSeconds(12);                          // and the panel stays that way
    EXPECT_EQ(text(CONTENT), "You're disconnected.. please connect to internet and try again");
    EXPECT_FALSE(shown(WATCH));
    tap(CANCEL);
    EXPECT_FALSE(shown(PANEL));
    EXPECT_TRUE(shown(testing::RESULT));
}

TEST_F(AdvertPanel, AFailedHttpRequestIsRetriedOverHttps) {
    openPanel([&] { rt->http().setResponse(HTTPS_PAGE, {}); }); // plain HTTP has no answer, HTTPS has
    ASSERT_TRUE(rt->runUntil([&] { return offered(); }, 120));
    EXPECT_EQ(rt->http().requested(), (std::vector<std::string>{HTTP_PAGE, HTTPS_PAGE}));
    EXPECT_EQ(rt->adverts().gameId(), "1000001");
}

TEST_F(AdvertPanel, AnAdvertReadyAfterThreeAndAHalfSecondsIsOfferedAfterFourDotChanges) {
    openPanel([&] {
        rt->http().setResponse(HTTP_PAGE, {});
        rt->adverts().setReadyAfter(3.5);
    });
    ASSERT_TRUE(rt->runUntil([&] { return rt->adverts().isInitialized(); }, 60));
    const std::string waiting = panel().waitingText();
    std::vector<std::string> seen{text(CONTENT)};
    int frames = 0;
    while (!offered() && frames++ < 60 * 11) {
        rt->runFrames(1);
        if (text(CONTENT) != seen.back()) seen.push_back(text(CONTENT));
    }
    ASSERT_TRUE(offered());
    const std::vector<std::string> expected{
        waiting + ".", waiting + "..", waiting + "...", waiting,
        "Limited chance! you're being sponsored to join a remidial class\nby "
        "watching video Ads"};
    EXPECT_EQ(seen, expected);
    // Seen ready in the frame where 3.5 s had passed; offered in the next one.
    EXPECT_NEAR(frames * rt->frameTime(), 3.5, 3 * rt->frameTime());
}

struct NoAdvertCase {
    std::string language, failure, title;
};
class NoAdvert : public AdvertPanel, public ::testing::WithParamInterface<NoAdvertCase> {};

TEST_P(NoAdvert, AfterTenSecondsTheFailureTextAndNoButton) {
    const NoAdvertCase& c = GetParam();
    openPanel(
        [&] {
            rt->http().setResponse(HTTP_PAGE, {});
            rt->adverts().setReadyAfter(-1); // never ready
        },
        c.language);
    ASSERT_TRUE(rt->runUntil([&] { return rt->adverts().isInitialized(); }, 60));
    rt->runSeconds(9.8);
    EXPECT_NE(text(CONTENT), c.failure);
    rt->runSeconds(0.4);
    EXPECT_EQ(text(CONTENT), c.failure);
    EXPECT_EQ(text("InGameMenu/PanelAds/Panel/Title"), c.title);
    EXPECT_FALSE(shown(WATCH));
    EXPECT_TRUE(shown(CANCEL));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NoAdvert,
    ::testing::Values(
        NoAdvertCase{"English", "Sorry, you've got no sponsor to join remidial class, please try again later",
                     "Confirm"},
        NoAdvertCase{"Indonesia",
                     "Anda tidak memiliki sponsor untuk ikut Kelas remidial, silakan coba lain kali",
                     "Konfirmasi"},
        NoAdvertCase{"Korea", "", "확인"}),
    [](const auto& info) { return info.param.language; });

TEST_F(AdvertPanel, AnAnswerForAClosedPanelIsDropped) {
    openPanel([&] {
        rt->http().setResponse(HTTP_PAGE, {});
        rt->http().setDelayFrames(30);
    });
    rt->back(); // closes the panel before the connectivity answer
    rt->runFrames(1);
    ASSERT_FALSE(shown(PANEL));
    EXPECT_TRUE(shown(testing::RESULT)); // and only the panel: the run behind it is still there
    EXPECT_EQ(record().Name, "Budi");
    rt->runFrames(40);
    EXPECT_FALSE(rt->adverts().isInitialized());
    EXPECT_FALSE(shown(PANEL));
    // Opened again, it starts from waiting, and only its own answer moves it on.
    tap(std::string(CARD) + "SecondChance");
    EXPECT_EQ(text(CONTENT), panel().waitingText());
    rt->runFrames(20);
    EXPECT_FALSE(rt->adverts().isInitialized());
    ASSERT_TRUE(rt->runUntil([&] { return offered(); }, 120));
}

TEST_F(AdvertPanel, ASlowConnectivityCheckCountsTheSecondsWithDots) {
    openPanel([&] {
        rt->http().setResponse(HTTP_PAGE, {});
        rt->http().setDelayFrames(150); // two and a half seconds
    });
    const std::string waiting = panel().waitingText();
    EXPECT_EQ(text(CONTENT), waiting);
    rt->runSeconds(1.05);
    EXPECT_EQ(text(CONTENT), waiting + ".");
    rt->runSeconds(1.0);
    EXPECT_EQ(text(CONTENT), waiting + "..");
    EXPECT_FALSE(rt->adverts().isInitialized()) << "still checking";
    ASSERT_TRUE(rt->runUntil([&] { return offered(); }, 120));
}

TEST_F(AdvertPanel, AnAdvertServiceThatNeedsNoNetworkIsOfferedWithNoCheck) {
    openPanel([&] {
        rt->http().setOffline(true);
        rt->adverts().setNeedsNetwork(false);
    });
    ASSERT_TRUE(rt->runUntil([&] { return offered(); }, 120));
    EXPECT_TRUE(rt->http().requested().empty());
}

TEST_F(AdvertPanel, OpenedAgainBeforeAStaleConnectivityAnswerItIgnoresIt) {
    openPanel([&] {
        rt->http().setResponse(HTTP_PAGE, {}); // this opening's check will say: connected
        rt->http().setDelayFrames(30);
    });
    rt->back();
    rt->runFrames(1);
    ASSERT_FALSE(shown(PANEL));
    rt->http().setOffline(true); // the next opening's check says: disconnected
    tap(std::string(CARD) + "SecondChance");
    ASSERT_TRUE(shown(PANEL));
    ASSERT_EQ(rt->http().pending(), 2u) << "the first opening's answer is still on its way";
    ASSERT_TRUE(rt->runUntil([&] { return rt->http().pending() == 1; }, 60)); // the stale one lands
    rt->runFrames(1);
    EXPECT_FALSE(rt->adverts().isInitialized()) << "the stale answer started nothing";
    EXPECT_EQ(text(CONTENT).rfind(panel().waitingText(), 0), 0u) << "still waiting for its own check";
    ASSERT_TRUE(
        rt->runUntil([&] { return rt->http().requested().size() == 3 && rt->http().pending() == 0; }, 120));
    rt->runSeconds(11); // long enough for any advert wait the stale answer might have started
    EXPECT_EQ(text(CONTENT), "You're disconnected.. please connect to internet and try again");
    EXPECT_FALSE(shown(WATCH));
}

} // namespace
} // namespace tavik
