/*
 * Calls the device, HTTP, games and advert services through the services() table, while the
 * headless runtime behind it scripts their outcomes and records what was asked of them. The table
 * points at a runtime's services while that runtime lives, so a test keeps one alive during its
 * calls. Callbacks arrive in a later frame, which is why a runFrames stands between a request and
 * the check of its answer.
 */
#include <gtest/gtest.h>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {
namespace {

// Month and day are padded to two digits and the time is dropped: {2027, 1, 5} gives "2027-01-05",
// and one second before midnight still counts as the same day.
TEST(Device, ShortDateHasOneFixedForm) {
    EXPECT_EQ(shortDateText({2026, 12, 23, 23, 59, 59}), "2026-12-23");
    EXPECT_EQ(shortDateText({2027, 1, 5}), "2027-01-05");
    HeadlessRuntime rt;
    rt.device().setNow({2026, 2, 28, 10, 0, 0});
    EXPECT_EQ(services().device->shortDate(), "2026-02-28");
}

TEST(Device, OnlyWebAddressesOpen) {
    HeadlessRuntime rt;
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme is matched without regard to case, but it is not enough by itself: an address
    // with no host or with a space in it is refused too.
    for (Case c : {Case{"https://example.org/page", true}, Case{"http://example.org", true},
                   Case{"HTTPS://example.org", true}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"intent://x", false}, Case{"https://", false},
                   Case{"https://exa mple.org", false}, Case{"", false}}) {
        log::Capture capture;
        EXPECT_EQ(services().device->openUrl(c.url), c.opens) << c.url;
        if (!c.opens) {
            EXPECT_TRUE(capture.contains("refused")) << c.url;
        }
    }
    // Three of the nine addresses open; the refused ones leave no entry.
    EXPECT_EQ(rt.device().openedUrls().size(), 3u);
}

TEST(HeadlessServices, HttpCompletesOnTheMainThreadInALaterFrame) {
    HeadlessRuntime rt;
    rt.http().setResponse("http://example.org/news", {false, 200, "halo", ""});
    std::vector<HttpResponse> got;
    // The callback writes to got by reference, so got has to outlive the frames that deliver the
    // answers.
    auto done = [&](const HttpResponse& r) { got.push_back(r); };
    services().http->get("http://example.org/news", done);
    services().http->get("http://example.org/missing", done);
    services().http->get("ftp://example.org", done);
    EXPECT_TRUE(got.empty());
    rt.runFrames(1);
    // Failures come through the same callback as successes and in the order of the requests: the
    // known address, the one with no response set, then the unsupported scheme.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_FALSE(got[0].error);
    EXPECT_EQ(got[0].body, "halo");
    EXPECT_TRUE(got[1].error);
    EXPECT_TRUE(got[2].error);
    // Being offline wins over the response that is still set for this address.
    rt.http().setOffline(true);
    services().http->get("http://example.org/news", done);
    rt.runFrames(1);
    EXPECT_TRUE(got.back().error);
}

TEST(HeadlessServices, GamesServiceSignInAndAchievements) {
    HeadlessRuntime rt;
    // The failing sign-in comes first, so the loop ends signed in, which the player id below
    // needs.
    for (bool succeeds : {false, true}) {
        rt.games().setSignInSucceeds(succeeds);
        // An empty optional tells "not answered yet" apart from an answer of false.
        std::optional<bool> answer;
        services().games->signIn([&](bool ok) { answer = ok; });
        EXPECT_FALSE(answer);
        rt.runFrames(1);
        EXPECT_EQ(answer, succeeds);
        EXPECT_EQ(services().games->authenticated(), succeeds);
    }
    EXPECT_EQ(services().games->playerId(), "headless-player");
    services().games->unlock("achievement_a");
    services().games->increment("achievement_b", 2);
    services().games->increment("achievement_b", 3);
    services().games->showAchievements();
    EXPECT_EQ(rt.games().unlocked(), (std::vector<std::string>{"achievement_a"}));
    EXPECT_EQ(rt.games().steps("achievement_b"), 5);
    EXPECT_EQ(rt.games().achievementsShown(), 1);
    services().games->signOut();
    EXPECT_EQ(services().games->playerId(), "");
}

TEST(HeadlessServices, AdvertReadyAfterSecondsAndShowResult) {
    HeadlessRuntime rt;
    rt.adverts().setReadyAfter(3.5);
    AdvertService& ads = *services().adverts;
    EXPECT_FALSE(ads.isReady("rewardedVideo"));
    ads.initialize("1234567", false);
    int readyFrame = 0;
    for (int f = 1; f <= 600 && !readyFrame; ++f) {
        rt.runFrames(1);
        if (ads.isReady("rewardedVideo")) readyFrame = f;
    }
    // At 60 frames a second, 3.5 seconds are 210 frames. Had the advert not become ready within
    // 600 frames, readyFrame would still be 0.
    EXPECT_EQ(readyFrame, 210);
    for (AdResult expected : {AdResult::Skipped, AdResult::Finished}) {
        rt.adverts().setReadyAfter(0);
        rt.adverts().setShowResult(expected);
        std::optional<AdResult> result;
        ads.show("rewardedVideo", [&](AdResult r) { result = r; });
        rt.runFrames(1);
        EXPECT_EQ(result, expected);
    }
    // A negative delay leaves the advert not ready, and show still answers in the next frame.
    rt.adverts().setReadyAfter(-1);
    rt.runFrames(1);
    std::optional<AdResult> result;
    ads.show("rewardedVideo", [&](AdResult r) { result = r; });
    rt.runFrames(1);
    EXPECT_EQ(result, AdResult::Failed) << "an advert that is not ready fails";
}

TEST(HeadlessRuntimeServices, ARuntimeInstallsAndRestoresTheServices) {
    // The inner block ends the runtime's life, so the table can be checked before, during and
    // after it.
    EXPECT_EQ(services().world, nullptr);
    {
        HeadlessRuntime rt;
        EXPECT_EQ(services().world, &rt.world());
        EXPECT_NE(services().prefs, nullptr);
        rt.runFrames(2);
        EXPECT_EQ(rt.clock().frame, 2u);
        EXPECT_NEAR(rt.clock().time, 2.0 / 60, 1e-12);
    }
    EXPECT_EQ(services().world, nullptr);
}

} // namespace
} // namespace tavik
