// The desktop's advert: our sponsor card behind the advert interface, played through taps and
// the back key on a headless runtime: when it is ready, what finishing, skipping and failing
// report, the skip that only comes after two seconds, its texts, and the game below it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessRuntime.h"
#include "services/SponsorCardAdverts.h"
#include "tests/support/Taps.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using testing::tapCentre;

// Joined as string literals by the compiler, so TAVIK_BINARY_DIR has to be a quoted macro.
const fs::path PACKAGED = TAVIK_BINARY_DIR "/assets";

class SponsorCard : public ::testing::Test {
protected:
    // Builds the runtime with the cards as its adverts, and only then initialises them. A test may
    // call it again after resetting the runtime; the same cards object is then used with a new
    // world.
    void start(const fs::path& assets = PACKAGED) {
        rt = std::make_unique<HeadlessRuntime>(HeadlessOptions{.assetRoot = assets, .adverts = &cards});
        cards.initialize("1000001", false);
    }
    void show() {
        // Each result is appended, not overwritten, so a card that reported twice would show up as
        // a second entry.
        cards.show("rewardedVideo", [this](AdResult r) { results.push_back(r); });
    }
    Node* card() const { return rt->world().find(std::string(SponsorCardScreen::ROOT_NAME)); }
    Node* at(const std::string& path) const {
        return rt->world().find(std::string(SponsorCardScreen::ROOT_NAME) + "/" + path);
    }
    bool skipShown() const { return at("Skip") && at("Skip")->activeInHierarchy(); }
    void tapSkipSpot() {
        // Where the skip button is, whether it shows or not.
        Node* skip = at("Skip");
        ASSERT_NE(skip, nullptr);
        // The button is switched on only long enough to measure it and goes back to its own flag
        // before the press. An early tap therefore meets the hidden button, as a player's would.
        const bool was = skip->activeSelf();
        skip->setActive(true);
        const RectF r = skip->canvasRect();
        skip->setActive(was);
        rt->press({r.x + r.width / 2, r.y + r.height / 2});
        rt->runFrames(1);
    }

    SponsorCardAdverts cards; // outlives the runtime, as the game's own does
    std::unique_ptr<HeadlessRuntime> rt;
    std::vector<AdResult> results;
};

TEST_F(SponsorCard, IsReadyOnceItHasLoadedAndNotWhileItShows) {
    start();
    EXPECT_TRUE(cards.isInitialized());
    // The two waits bracket the loading time: not ready at 0.5 seconds, ready by 1.1. The other
    // tests wait 1.1 seconds for the same reason.
    rt->runSeconds(0.5);
    EXPECT_FALSE(cards.isReady("rewardedVideo"));
    rt->runSeconds(0.6);
    ASSERT_TRUE(cards.isReady("rewardedVideo"));
    show();
    EXPECT_TRUE(cards.showing());
    EXPECT_FALSE(cards.isReady("rewardedVideo"));
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(at("Card")->getComponent<Image>()->sprite()->texture->path, "IMG/UI/AD_CARD");
}

// One way of playing a card through. With both times negative nobody touches it and it runs to its
// end.
struct PlayCase {
    const char* what;
    double tapSkipAt; // seconds into the card; negative: never
    double backKeyAt; // seconds into the card; negative: never
    AdResult expected;
    double endsAfter; // about when the result arrives
};

class SponsorCardPlay : public SponsorCard, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(SponsorCardPlay, ReportsOnceAndIsUsedUp) {
    const PlayCase& c = GetParam();
    start();
    rt->runSeconds(1.1);
    show();
    double t = 0;
    bool tapped = false, backed = false;
    // A card lasts about 5 seconds, so the limit of 8 ends the loop for one that plays on without
    // reporting.
    while (results.empty() && t < 8) {
        // The flags let each action happen once, at the first frame on or after its time. Every
        // branch runs one frame, so the card's clock moves on whichever is taken.
        if (c.tapSkipAt >= 0 && !tapped && t >= c.tapSkipAt) {
            tapped = true;
            tapSkipSpot();
        } else if (c.backKeyAt >= 0 && !backed && t >= c.backKeyAt) {
            backed = true;
            rt->back();
            rt->runFrames(1);
        } else {
            rt->runFrames(1);
        }
        // Time is read from the card itself. Once the card has gone the last reading stays, and
        // that is the moment compared with endsAfter.
        t = card() ? card()->getComponent<SponsorCardScreen>()->elapsed() : t;
    }
    ASSERT_EQ(results, std::vector<AdResult>{c.expected}) << c.what;
    EXPECT_NEAR(t, c.endsAfter, 0.1) << c.what;
    // Extra frames give the node time to go and would bring out a second report.
    rt->runFrames(2);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(cards.isReady("rewardedVideo")); // the next card loads again
    rt->runSeconds(1.1);
    EXPECT_TRUE(cards.isReady("rewardedVideo"));
}

// The last two cases act at 1.0, before skipping is allowed, so they must change nothing: the card
// still finishes at 5.0.
INSTANTIATE_TEST_SUITE_P(
    Players, SponsorCardPlay,
    ::testing::Values(PlayCase{"watched to the end", -1, -1, AdResult::Finished, 5.0},
                      PlayCase{"skipped once the button shows", 2.5, -1, AdResult::Skipped, 2.5},
                      PlayCase{"the back key skips after two seconds", -1, 2.5, AdResult::Skipped, 2.5},
                      PlayCase{"a tap where the skip will be, too early", 1.0, -1, AdResult::Finished, 5.0},
                      PlayCase{"the back key too early", -1, 1.0, AdResult::Finished, 5.0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(SponsorCard, TheSkipButtonShowsAfterTwoSeconds) {
    start();
    rt->runSeconds(1.1);
    show();
    // 1.9 and then 2.1 seconds into the card lie on either side of the two-second mark.
    rt->runSeconds(1.9);
    EXPECT_FALSE(skipShown());
    rt->runSeconds(0.2);
    EXPECT_TRUE(skipShown());
    // At 2.1 of 5 seconds, 2.9 remain, and the countdown shows that as 3.
    EXPECT_EQ(at("Card/Countdown")->getComponent<Label>()->text(), "3");
}

TEST_F(SponsorCard, TheGameBelowTakesNoTapWhileItPlays) {
    start();
    Node& game = rt->world().createNode({.name = "Game"});
    game.addComponent<Canvas>().setSortOrder(1);
    Node& button = rt->world().createNode({.name = "Big", .parent = game.handle()});
    // Anchors from 0,0 to 1,1 stretch the button over its whole parent, so a tap at its centre is
    // sure to be meant for it.
    RectTransform all;
    all.anchorMin = {0, 0};
    all.anchorMax = {1, 1};
    button.setRect(all);
    button.addComponent<Image>();
    int pressed = 0;
    button.addComponent<Button>().addListener([&] { ++pressed; });
    tapCentre(*rt, button);
    // Proves that the button answers while no card shows, so the unchanged count below is the
    // card's doing.
    ASSERT_EQ(pressed, 1);
    rt->runSeconds(1.1);
    show();
    rt->runFrames(1);
    tapCentre(*rt, button);
    EXPECT_EQ(pressed, 1);
}

struct TextCase {
    const char* language;
    const char* title;
    const char* skip;
};

TEST_F(SponsorCard, SpeaksTheStoredLanguage) {
    for (TextCase c :
         {TextCase{"English", "Remedial class", "Skip"}, TextCase{"Indonesia", "Kelas remedial", "Lewati"},
          TextCase{"Korea", "보충 수업", "건너뛰기"}, TextCase{"", "Remedial class", "Skip"}}) {
        SCOPED_TRACE(c.language);
        results.clear();
        start();
        // The language is stored before the card is shown, since its texts are checked one frame
        // after that.
        rt->memoryPrefs().set("lang", c.language);
        rt->runSeconds(1.1);
        show();
        rt->runFrames(1);
        EXPECT_EQ(at("Card/Title")->getComponent<Label>()->text(), c.title);
        EXPECT_EQ(at("Skip/Label")->getComponent<Label>()->text(), c.skip);
        // Ends this runtime with its card still showing, so the next language starts in a new
        // world.
        rt.reset();
    }
}

TEST_F(SponsorCard, WithoutItsPictureNoCardIsEverReadyAndAShowFails) {
    // Only the folder is made, with no picture put in it, so this asset root has nothing for the
    // card to load.
    const fs::path bare = fs::path(::testing::TempDir()) / "tavik-sponsor-card-bare";
    fs::create_directories(bare);
    start(bare);
    // Three seconds is well beyond the normal loading time, so the card is not merely late.
    rt->runSeconds(3);
    EXPECT_FALSE(cards.isReady("rewardedVideo"));
    show();
    EXPECT_TRUE(results.empty()); // on the main thread, in the next frame
    rt->runFrames(1);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
    EXPECT_EQ(card(), nullptr);
}

TEST_F(SponsorCard, ACardThatGoesBeforeItsEndFails) {
    start();
    rt->runSeconds(1.1);
    show();
    rt->runSeconds(1);
    // The node is removed from outside, with neither an end nor a skip. The caller must still get
    // its one result, and the cards must stop counting as showing.
    card()->destroy();
    rt->runFrames(2);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
    EXPECT_FALSE(cards.showing());
}

} // namespace
} // namespace tavik
