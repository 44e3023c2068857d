// The rate prompt over play, through taps and the back key: it comes on every third start of
// play, in the player's language; Rate and No end it for good (Rate opens the store page),
// Later puts it off to another day, and Close or the back key only hide it.
#include <gtest/gtest.h>

#include "platform/Label.h"
#include "record/SaveDataHelper.h"
#include "tests/presentation/InGameFixture.h"

namespace tavik {
namespace {

using testing::InGame;

constexpr LocalDateTime DAY{2026, 3, 14, 19, 30, 0};
constexpr LocalDateTime NEXT_DAY{2026, 3, 15, 8, 0, 0};
const std::string RATE = "InGameMenu/PanelRate/";

class RatePrompt : public InGame {
protected:
    // A new session that continues the stored run from the main menu, on the given day.
    void startOn(LocalDateTime day) {
        boot([this, day] {
            rt->device().setNow(day);
            game->SaveData()->Load();
            game->StateMainMenu_LoadGame();
        });
    }
    // A run whose next start of play is the third.
    void beforeTheThirdStart(const std::string& language) {
        start({.language = language});
        SaveData& d = record();
        d.countOpen = 1;
        d.rateDone = false;
        d.lastOpenRate = "000";
        game->SaveData()->Save();
    }
    bool promptShown() const { return shown(RATE + "Panel"); }
    std::string text(const std::string& path) const { return at(RATE + path)->getComponent<Label>()->text(); }
    SaveData stored() const {
        return SaveData::fromJson(prefs.get(SaveDataHelper::SaveDataName).value_or("")).value();
    }
    // Starts play on the day `starts` times; which of them showed the prompt.
    std::vector<bool> startsOn(LocalDateTime day, int starts) {
        std::vector<bool> shownAt;
        for (int i = 0; i < starts; ++i) {
            startOn(day);
            shownAt.push_back(promptShown());
        }
        return shownAt;
    }
};

struct Answer {
    const char* name;
    const char* language;
    const char* button; // "" for the back key
    const char* title;
    const char* caption;
    bool done;
    bool putOff;
    bool opensStore;
};

class RateAnswers : public RatePrompt, public ::testing::WithParamInterface<Answer> {};

TEST_P(RateAnswers, AreStoredAndDecideTheNextPrompts) {
    const Answer& a = GetParam();
    beforeTheThirdStart(a.language);
    startOn(DAY);
    ASSERT_TRUE(promptShown()) << "the third start of play asks";
    EXPECT_EQ(text("Panel/Title"), a.title);
    if (*a.button) {
        EXPECT_EQ(text(std::string("Panel/") + a.button + "/Text"), a.caption);
        tap(RATE + "Panel/" + a.button);
    } else {
        rt->back();
        rt->runFrames(2);
        EXPECT_FALSE(shown("InGameMenu/PanelPause/Panel")) << "the key closed the prompt and nothing else";
    }
    EXPECT_FALSE(promptShown());
    EXPECT_EQ(stored().rateDone, a.done);
    EXPECT_EQ(stored().lastOpenRate, a.putOff ? "2026-03-14" : "000");
    EXPECT_EQ(rt->device().openedUrls(), a.opensStore ? std::vector<std::string>{"https://tavik.example/rate"}
                                                      : std::vector<std::string>{});

    // Three more starts that day, then three the next day: the prompt only on a third start,
    // never again once answered, and not again that day when put off.
    EXPECT_EQ(startsOn(DAY, 3), (std::vector<bool>{false, false, !a.done && !a.putOff}));
    EXPECT_EQ(startsOn(NEXT_DAY, 3), (std::vector<bool>{false, false, !a.done}));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RateAnswers,
    ::testing::Values(Answer{"Rate", "English", "Rate", "Rate", "Rate", true, false, true},
                      Answer{"No", "Indonesia", "No", "Rate", "Tidak", true, false, false},
                      Answer{"Later", "Korea", "Later", "등급", "후에", false, true, false},
                      Answer{"Close", "English", "Close", "Rate", "×", false, false, false},
                      Answer{"BackKey", "Indonesia", "", "Rate", "", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatePrompt, ShowsItsPictureAndTheHangulFaceInKorean) {
    beforeTheThirdStart("Korea");
    startOn(DAY);
    ASSERT_TRUE(promptShown());
    Label* title = at(RATE + "Panel/Title")->getComponent<Label>();
    EXPECT_EQ(title->font(), rt->assets().font("Fonts/hangul-bold"));
    EXPECT_EQ(text("Panel/No/Text"), "아니");
    const SpritePtr picture = at(RATE + "Panel/Picture")->getComponent<Image>()->sprite();
    EXPECT_TRUE(picture == rt->assets().sprite("IMG/UI/RATE_STAR") ||
                picture == rt->assets().sprite("IMG/UI/HEART_FULL"));
}

} // namespace
} // namespace tavik
