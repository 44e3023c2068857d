// The cheat panel over a running game, as a developer uses it: F9 (a key shortcut: a tap at the
// DEV tab) opens it, taps on its buttons set the stats, its × or the back key closes it.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "core/RootController.h"
#include "devtools/CheatController.h"
#include "devtools/DeveloperMode.h"
#include "platform/KeyShortcut.h"
#include "platform/Label.h"
#include "presentation/StatusBar.h"
#include "record/GAME_OVER.h"
#include "tests/presentation/InGameFixture.h"
#include "tests/story/StoryTestScript.h"

namespace tavik {
namespace {

using storytest::row;
using storytest::script;
using testing::InGame;
using testing::InGameOptions;
using testing::scriptedAssets;
using testing::writeScript;

constexpr const char* PANEL = "InGameMenu/DeveloperTools/CheatPanel";
constexpr const char* TAB = "InGameMenu/DeveloperTools/DevTab";
constexpr const char* BUTTONS = "InGameMenu/DeveloperTools/CheatPanel/Panel/";
constexpr const char* PAUSE = "InGameMenu/PanelPause";
constexpr const char* RESULT = "InGameMenu/GameOverPanel";
constexpr const char* BARS = "InGameMenu/InGamePanel/StatPanel/Bar_";

class Cheats : public InGame {
protected:
    ~Cheats() override { DeveloperMode::enable(false); }

    // Semester 2 of a male English run: the first answer costs 5 health, the second brings 6
    // money; either leads to a second event.
    void play(const std::string& name, bool developer = true) {
        DeveloperMode::enable(developer);
        const auto root = scriptedAssets(name);
        writeScript(root, "English/COWOK_SEMESTER_2",
                    script({row({{"EventID", "1.000000"},
                                 {"NextEventID", "2.000000"},
                                 {"Question", "First"},
                                 {"KES_1", -5},
                                 {"MON_2", 6}}),
                            row({{"EventID", "2.000000"}, {"Question", "Second"}})}));
        start(InGameOptions{.assets = root, .semester = 2});
        ASSERT_TRUE(untilPresented());
    }
    // A key press as the window turns it into a tap; false when no shortcut takes the key now.
    bool pressKey(const char* key) {
        auto point = KeyShortcut::tapPoint(rt->world(), key);
        if (!point) return false;
        rt->press(*point);
        rt->runFrames(1);
        return true;
    }
    std::string barText(EStatusType type) const {
        return at(std::string(BARS) + std::string(statusTypeName(type)) + "/Value")
            ->getComponent<Label>()
            ->text();
    }
};

struct CheatCase {
    const char* button;
    std::array<int, STATUS_TYPE_COUNT> values; // in CheatController::ORDER: Aka, Kes, Mod, Mon, Soc
    int answer;                                // taken after the cheat
    GAME_OVER after;                           // what that answer does to the run
};

void PrintTo(const CheatCase& c, std::ostream* os) {
    *os << c.button;
}

class EachCheat : public Cheats, public ::testing::WithParamInterface<CheatCase> {};

TEST_P(EachCheat, SetsTheStatsOneByOneInOrderAndTheRunGoesOnFromThem) {
    const CheatCase& c = GetParam();
    play(c.button);
    std::vector<std::pair<EStatusType, std::vector<int>>> heard;
    const auto listener = game->SaveData()->OnStatChanged.add(
        [&](EStatusType type) { heard.emplace_back(type, record().Stats); });

    ASSERT_TRUE(pressKey("F9"));
    ASSERT_TRUE(shown(PANEL));
    tap(std::string(BUTTONS) + c.button);
    game->SaveData()->OnStatChanged.remove(listener);

    // Each change is announced on its own, after that stat alone was set.
    std::vector<int> stats(STATUS_TYPE_COUNT, 50); // a new run's stats
    ASSERT_EQ(heard.size(), CheatController::ORDER.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        stats[statusIndex(CheatController::ORDER[i])] = c.values[i];
        EXPECT_EQ(heard[i].first, CheatController::ORDER[i]) << i;
        EXPECT_EQ(heard[i].second, stats) << i;
    }
    // The band checks ran on every value: 5 and 95 lie inside every band (0 to 100), so nothing
    // is recorded or clamped, and the bars (stat listeners) show the new values.
    EXPECT_EQ(record().Stats, stats);
    EXPECT_EQ(record().GameOverState, 0);
    for (std::size_t i = 0; i < CheatController::ORDER.size(); ++i)
        EXPECT_EQ(barText(CheatController::ORDER[i]), std::to_string(c.values[i]));
    EXPECT_TRUE(shown(PANEL)) << "the panel stays for the next cheat";

    rt->back();
    rt->runFrames(2);
    EXPECT_FALSE(shown(PANEL));
    EXPECT_FALSE(shown(PAUSE)) << "the back key closed the panel and nothing else";

    tapAnswer(c.answer);
    if (c.after == GAME_OVER::NO) {
        ASSERT_TRUE(untilPresented());
        EXPECT_EQ(questionText(), "Second");
        EXPECT_EQ(record().GameOverState, 0);
    } else {
        ASSERT_TRUE(rt->runUntil([&] { return shown(RESULT); }, 300));
        EXPECT_EQ(record().GameOverState, gameOverValue(c.after));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Presets, EachCheat,
    ::testing::Values(CheatCase{"LowStats", {5, 5, 5, 5, 5}, 0, GAME_OVER::MIN_KES},     // health 5 - 5
                      CheatCase{"HiStats", {95, 95, 95, 95, 95}, 1, GAME_OVER::MAX_MON}, // money 95 + 6
                      CheatCase{"ResetStats", {75, 50, 50, 50, 50}, 0, GAME_OVER::NO}),  // health 45
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(Cheats, TheTabOpensThePanelAndItsCloseButtonOrTheBackKeyCloseItWithoutPausing) {
    play("close");
    ASSERT_TRUE(shown(TAB));
    tap(TAB);
    ASSERT_TRUE(shown(PANEL));
    // Over the game: the answer keys land on the panel's blocker.
    ASSERT_TRUE(pressKey("1"));
    EXPECT_EQ(questionText(), "First");
    rt->runFrames(30);
    EXPECT_EQ(game->gameplay_activeEvent().EventID.value_or(""), "1.000000");
    tap(std::string(BUTTONS) + "Close");
    EXPECT_FALSE(shown(PANEL));

    ASSERT_TRUE(pressKey("F9"));
    ASSERT_TRUE(shown(PANEL));
    rt->back();
    rt->runFrames(2);
    EXPECT_FALSE(shown(PANEL));
    EXPECT_FALSE(shown(PAUSE));
    // With the panel gone the back key is the screen's again.
    rt->back();
    rt->runFrames(2);
    EXPECT_TRUE(shown(PAUSE));
}

TEST_F(Cheats, TheRootControllerHoldsThePanelsCheats) {
    play("root");
    const RootController* root = game->node().getComponent<RootController>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->cheatController.get(), at(PANEL)->getComponent<CheatController>());
    EXPECT_NE(root->cheatController.get(), nullptr);
}

TEST_F(Cheats, WithoutDeveloperModeF9DoesNothing) {
    play("player", false);
    const std::vector<int> before = record().Stats;
    EXPECT_FALSE(shown(TAB));
    EXPECT_FALSE(pressKey("F9")) << "no shortcut takes the key";
    rt->runFrames(5);
    EXPECT_FALSE(shown(PANEL));
    EXPECT_EQ(record().Stats, before);
    // The back key still pauses the game as always.
    rt->back();
    rt->runFrames(2);
    EXPECT_TRUE(shown(PAUSE));
}

} // namespace
} // namespace tavik
