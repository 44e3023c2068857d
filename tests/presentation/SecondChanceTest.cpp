// The daily second chance as a player meets it on the result screen: the once-a-day rule in
// every edition and language, and the desktop's sponsor card played through taps and the back
// key: what the back key does while it plays and after it, and what the day's chance is after
// the card was finished, skipped, or cut short by closing the game.
#include <gtest/gtest.h>

#include <string>

#include "services/SponsorCardAdverts.h"
#include "services/adsController.h"
#include "tests/presentation/RunEndFixture.h"

namespace tavik {
namespace {

using testing::CARD;
using testing::RESULT;
using testing::RunEnd;
using testing::TODAY;

constexpr const char* PANEL = "InGameMenu/PanelAds";
constexpr const char* WATCH = "InGameMenu/PanelAds/Panel/Watch";
constexpr const char* PAUSE = "InGameMenu/PanelPause";
const std::string SECOND_CHANCE = std::string(CARD) + "SecondChance";
const std::string TODAY_TEXT = "2026-12-24";

// ---- the once-a-day rule ----------------------------------------------------------------------

enum class Then { AdvertPanel, RestoredAtOnce, Nothing };

struct DailyCase {
    const char* name;
    std::string lastAdvert; // the record's lastOpenAds when the run ends
    bool koreanEdition;
    std::string language;
    Then then;
    bool buttonUsable;
};

class DailyRule : public RunEnd, public ::testing::WithParamInterface<DailyCase> {};

TEST_P(DailyRule, TheSecondChanceButtonDoesWhatTheDayAndTheEditionAllow) {
    const DailyCase& c = GetParam();
    play(std::string("daily-") + c.name, 2, gameOverScript(), "", c.language);
    adsController::Instance()->koreanVersion = c.koreanEdition; // a setting of the scene
    record().lastOpenAds = c.lastAdvert;
    tapAnswer(0);
    ASSERT_TRUE(rt->runUntil([&] { return shown(RESULT); }, 120));
    EXPECT_EQ(interactable(SECOND_CHANCE), c.buttonUsable);
    tap(SECOND_CHANCE);
    rt->runFrames(2);
    switch (c.then) {
    case Then::AdvertPanel:
        EXPECT_TRUE(shown(PANEL));
        EXPECT_EQ(record().GameOverState, gameOverValue(GAME_OVER::MIN_MON));
        break;
    case Then::RestoredAtOnce:
        EXPECT_FALSE(shown(PANEL));
        ASSERT_TRUE(rt->runUntil([&] { return !shown(RESULT); }, 120));
        EXPECT_EQ(record().GameOverState, 0);
        EXPECT_EQ(record().Stats, (std::vector<int>{50, 50, 75, 50, 50}));
        break;
    case Then::Nothing:
        rt->runFrames(30);
        EXPECT_FALSE(shown(PANEL));
        EXPECT_TRUE(shown(RESULT));
        EXPECT_EQ(record().GameOverState, gameOverValue(GAME_OVER::MIN_MON));
        break;
    }
    EXPECT_EQ(record().lastOpenAds, c.lastAdvert) << "opening the panel spends nothing";
}

// Never used ("000") and yesterday are the same: a day whose advert is still there. Today: the
// run comes back at once, except in the Korean edition (nothing) and in Korean, where the
// spent chance locks the button.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyRule,
    ::testing::Values(
        DailyCase{"NeverNormalEnglish", "000", false, "English", Then::AdvertPanel, true},
        DailyCase{"NeverNormalKorea", "000", false, "Korea", Then::AdvertPanel, true},
        DailyCase{"NeverKoreanEnglish", "000", true, "English", Then::AdvertPanel, true},
        DailyCase{"NeverKoreanKorea", "000", true, "Korea", Then::AdvertPanel, true},
        DailyCase{"YesterdayNormalEnglish", "2026-12-23", false, "English", Then::AdvertPanel, true},
        DailyCase{"YesterdayNormalKorea", "2026-12-23", false, "Korea", Then::AdvertPanel, true},
        DailyCase{"YesterdayKoreanEnglish", "2026-12-23", true, "English", Then::AdvertPanel, true},
        DailyCase{"YesterdayKoreanKorea", "2026-12-23", true, "Korea", Then::AdvertPanel, true},
        DailyCase{"TodayNormalEnglish", TODAY_TEXT, false, "English", Then::RestoredAtOnce, true},
        DailyCase{"TodayNormalKorea", TODAY_TEXT, false, "Korea", Then::Nothing, false},
        DailyCase{"TodayKoreanEnglish", TODAY_TEXT, true, "English", Then::Nothing, true},
        DailyCase{"TodayKoreanKorea", TODAY_TEXT, true, "Korea", Then::Nothing, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the desktop's sponsor card ---------------------------------------------------------------

class SponsorCardRun : public RunEnd {
protected:
    void TearDown() override { rt.reset(); } // the game goes before its advert service

    // A game over on the result screen of a game whose adverts are the sponsor card.
    void toResult(const std::string& name) {
        playToGameOver(name, "English", testing::InGameOptions{.adverts = &cards});
        rt->http().setOffline(true); // the card needs no network
    }
    // Through the advert panel into the card.
    void toCard() {
        tap(SECOND_CHANCE);
        ASSERT_TRUE(shown(PANEL));
        ASSERT_TRUE(rt->runUntil([&] { return shown(WATCH) && interactable(WATCH); }, 120));
        tap(WATCH);
        ASSERT_TRUE(cards.showing());
        ASSERT_NE(rt->world().find(std::string(SponsorCardScreen::ROOT_NAME)), nullptr);
    }
    bool cardOnScreen() { return cards.showing(); }
    // The record as the next session reads it from the store.
    SaveData storedRecord() {
        options_.adverts = nullptr; // the next session's own service: nothing of this one's card
        continueSavedRun();
        return record();
    }

    SponsorCardAdverts cards;
};

TEST_F(SponsorCardRun, OfflineTheCardIsOfferedWithNoConnectivityCheck) {
    toResult("offline-card");
    toCard();
    EXPECT_TRUE(rt->http().requested().empty()) << "the local card asks nothing of the network";
}

struct BackCase {
    const char* name;
    double backAt; // seconds into the card
    bool restored; // finished (the back key came before the skip) or skipped
};
class BackDuringTheCard : public SponsorCardRun, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackDuringTheCard, KeepsTheRun) {
    toResult(std::string("back-card-") + GetParam().name);
    toCard();
    rt->runSeconds(GetParam().backAt);
    ASSERT_TRUE(cardOnScreen());
    rt->back();
    rt->runFrames(2);
    EXPECT_EQ(record().Name, "Budi") << "the back key never gives up the run behind the card";
    ASSERT_TRUE(rt->runUntil([&] { return !cardOnScreen(); }, 600));
    rt->runFrames(2);
    EXPECT_EQ(record().Name, "Budi");
    EXPECT_TRUE(game->SaveData()->IsSaveExist());
    EXPECT_EQ(game->stateManager_currentState, GameController::STATE_GAMEPLAY);
    if (GetParam().restored) {
        ASSERT_TRUE(untilPresented());
        EXPECT_EQ(record().GameOverState, 0);
    } else {
        EXPECT_TRUE(shown(RESULT)); // skipped: no reward, the result waits
        EXPECT_EQ(record().GameOverState, gameOverValue(GAME_OVER::MIN_MON));
    }
    EXPECT_EQ(storedRecord().Name, "Budi");
}

INSTANTIATE_TEST_SUITE_P(Moments, BackDuringTheCard,
                         ::testing::Values(BackCase{"BeforeTheSkip", 0.5, true},
                                           BackCase{"AsTheSkip", 3.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SponsorCardRun, AfterTheCardTheBackKeyOpensThePauseMenuAgain) {
    toResult("pause-after-card");
    toCard();
    ASSERT_TRUE(rt->runUntil([&] { return !cardOnScreen(); }, 600));
    ASSERT_TRUE(untilPresented());
    EXPECT_FALSE(adsController::Instance()->showing());
    rt->back();
    rt->runFrames(2);
    EXPECT_TRUE(shown(PAUSE));
}

struct CloseCase {
    const char* name;
    double closeAt; // seconds into the card; the card plays 5 s, the skip comes at 2
    bool skipFirst;
    bool spent;
};
class ClosingDuringTheCard : public SponsorCardRun, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingDuringTheCard, SpendsTheDaysChanceOnlyWhenTheCardWasFinishedOrSkipped) {
    const CloseCase& c = GetParam();
    toResult(std::string("close-card-") + c.name);
    toCard();
    if (c.skipFirst) {
        rt->runSeconds(2.5);
        rt->back(); // the card's skip
    }
    rt->runSeconds(c.closeAt);
    rt.reset(); // the window closes (a kill keeps even less)
    const SaveData stored = storedRecord();
    EXPECT_EQ(stored.lastOpenAds, c.spent ? TODAY_TEXT : "000");
    EXPECT_EQ(stored.Name, "Budi");
    if (!c.skipFirst && c.closeAt < 5) { // closed before any result: the stored run is the game over
        EXPECT_EQ(stored.GameOverState, gameOverValue(GAME_OVER::MIN_MON));
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, ClosingDuringTheCard,
                         ::testing::Values(CloseCase{"AtOnce", 0.0, false, false},
                                           CloseCase{"Midway", 3.0, false, false},
                                           CloseCase{"AfterTheSkip", 0.5, true, true},
                                           CloseCase{"AfterItsEnd", 6.0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavik
