// The main menu's settings panel through taps and the back key: a language choice ticks its box,
// switches the face, shows the partner banner in Indonesian only and is saved at once, and the
// column comes back in the new language; the games-service button signs out and in; music
// paused earlier shows as off; the first-run language panel's title.
#include <gtest/gtest.h>

#include <map>

#include "audio/SoundManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "tests/menus/MenuFixture.h"

namespace tavik {
namespace {

using testing::Menus;

// Children of the settings panel; whether the panel itself is open is asked of its parent node,
// panelSetting.
constexpr const char* SETTING = "UI_MainMenu/Canvas/Panels/panelSetting/Panel/";

class Settings : public Menus {
protected:
    // Stores a record, boots and opens the settings by a tap. It can be called again in the same
    // test and then starts from a new boot.
    void open(const std::string& language = "English") {
        storeRecord([&](SaveData& d) { d.Language = language; });
        boot();
        ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 700));
        tap(std::string(MENU) + "panelMainMenu/Settings");
        ASSERT_TRUE(shown(std::string(MENU) + "panelSetting"));
        rt->runFrames(2);
    }
    std::string text(const std::string& path) const { return at(path)->getComponent<Label>()->text(); }
    // Identifies a picture by the path of its texture. A missing sprite or texture gives an empty
    // string, but the node and its Image must exist.
    std::string sprite(const std::string& path) const {
        const SpritePtr& s = at(path)->getComponent<Image>()->sprite();
        return s && s->texture ? s->texture->path : std::string();
    }
    // Joins the names of the ticked boxes, so comparing with one name proves that exactly that box
    // is ticked: two ticks would read "EnglishKorea", none an empty string.
    std::string ticked() const {
        std::string out;
        for (const char* box : {"Indonesia", "English", "Korea"})
            if (sprite(std::string(SETTING) + box + "/Check") == "IMG/UI/CHECK_ON") out += box;
        return out;
    }
};

// A language to choose and what the panel and the column should then show.
struct LanguageCase {
    const char* choice;
    const char* title;
    const char* font; // the title's face
    bool partner;
    const char* continueCaption;
};

class SettingsLanguage : public Settings, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SettingsLanguage, AChoiceTicksItsBoxSwitchesTheFaceAndIsSavedAtOnce) {
    const LanguageCase& c = GetParam();
    // Starts from a language other than the one chosen, so the tap is a real change: English is
    // chosen from Indonesian, the other two from English.
    open(std::string(c.choice) == "English" ? "Indonesia" : "English");
    tap(std::string(SETTING) + c.choice);
    EXPECT_EQ(ticked(), c.choice);
    EXPECT_EQ(text(std::string(SETTING) + "Title"), c.title);
    EXPECT_EQ(at(std::string(SETTING) + "Title")->getComponent<Label>()->font()->path, c.font);
    EXPECT_EQ(shown(std::string(SETTING) + "Partner"), c.partner);
    // The choice has to reach three places: the record in play, the separate "lang" key, and the
    // saved record under "tavik".
    EXPECT_EQ(record().Language, c.choice);
    EXPECT_EQ(prefs.get("lang").value_or(""), c.choice);
    // Looks for text such as "Language":"Korea", so it depends on the record being written without
    // spaces around the colon.
    EXPECT_NE(prefs.get("tavik").value_or("").find(std::string("\"Language\":\"") + c.choice + "\""),
              std::string::npos);
    // Back to the column: it shows in the new language.
    rt->back();
    // The way back to the column takes time, so the captions are read only after it has finished.
    rt->runSeconds(1.6);
    EXPECT_FALSE(shown(std::string(MENU) + "panelSetting"));
    EXPECT_EQ(text(std::string(MENU) + "panelMainMenu/Continue/Text"), c.continueCaption);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SettingsLanguage,
    ::testing::Values(LanguageCase{"Korea", "환경 설정", "Fonts/hangul", false, "계속하기"},
                      LanguageCase{"Indonesia", "Pengaturan", "Fonts/display", true, "Melanjutkan"},
                      LanguageCase{"English", "Setting", "Fonts/display", false, "Continue"}),
    [](const auto& info) { return std::string(info.param.choice); });

TEST_F(Settings, TheGamesServiceButtonSignsOutAndInAgain) {
    open();
    const std::string google = std::string(SETTING) + "Google";
    // The game may or may not be signed in when the menu opens. Both starts are accepted and
    // brought to the signed-in state, so the rest has one known beginning.
    const bool signedIn = rt->games().authenticated();
    ASSERT_EQ(text(google + "/Text"), signedIn ? "Sign Out" : "Sign In");
    if (!signedIn) {
        tap(google);
        // Signing in finishes some frames after the tap, so it is awaited; the frames after it let
        // the caption follow.
        ASSERT_TRUE(rt->runUntil([&] { return rt->games().authenticated(); }, 120));
        rt->runFrames(2);
    }
    EXPECT_EQ(text(google + "/Text"), "Sign Out");
    tap(google);
    rt->runFrames(5);
    EXPECT_FALSE(rt->games().authenticated());
    EXPECT_EQ(text(google + "/Text"), "Sign In");
    // Achievements need a signed-in player, so their button follows the sign-in state both ways.
    EXPECT_FALSE(interactable(std::string(SETTING) + "Achievements"));
    EXPECT_EQ(record().isLogin, 2); // an explicit sign-out: the menu no longer signs in by itself
    tap(google);
    ASSERT_TRUE(rt->runUntil([&] { return rt->games().authenticated(); }, 120));
    rt->runFrames(2);
    EXPECT_EQ(text(google + "/Text"), "Sign Out");
    EXPECT_TRUE(interactable(std::string(SETTING) + "Achievements"));
}

TEST_F(Settings, TheSignOutCaptionSaysSignOutInEachLanguageNotDeleteTheAccount) {
    for (const auto& [language, signOut] : std::map<std::string, std::string>{
             {"English", "Sign Out"}, {"Indonesia", "Keluar"}, {"Korea", "로그아웃"}}) {
        // Each language boots again through open(), so its caption is read from a panel opened in
        // that language.
        SCOPED_TRACE(language);
        open(language);
        const std::string google = std::string(SETTING) + "Google";
        // The sign-out caption appears only while signed in, so a round that starts signed out
        // signs in first.
        if (!rt->games().authenticated()) {
            tap(google);
            ASSERT_TRUE(rt->runUntil([&] { return rt->games().authenticated(); }, 120));
            rt->runFrames(2);
        }
        EXPECT_EQ(text(google + "/Text"), signOut);
    }
}

TEST_F(Settings, MusicPausedBeforeShowsAsOffAndTheSwitchTurnsItBack) {
    // open() is not used here, because the music must be paused between the boot and the opening
    // of the panel, which shows the state it finds.
    storeRecord([](SaveData&) {});
    boot();
    ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 700));
    SoundManager::PauseBackgroundMusic(); // as the pause menu of play leaves it
    tap(std::string(MENU) + "panelMainMenu/Settings");
    rt->runFrames(2);
    EXPECT_EQ(sprite(std::string(SETTING) + "SoundOff/Check"), "IMG/UI/CHECK_ON");
    EXPECT_EQ(sprite(std::string(SETTING) + "SoundOn/Check"), "IMG/UI/CHECK_OFF");
    tap(std::string(SETTING) + "SoundOn");
    EXPECT_EQ(sprite(std::string(SETTING) + "SoundOn/Check"), "IMG/UI/CHECK_ON");
    // The flag is static and would outlast this game, so the switch must clear it as well as start
    // the music.
    EXPECT_FALSE(SoundManager::GlobalPauseBGM);
    EXPECT_TRUE(SoundManager::IsBackgroundMusicPlaying());
}

TEST_F(Menus, TheFirstRunLanguagePanelAsksInAllThreeLanguages) {
    // No record is stored first, unlike in the other tests here, and the language panel comes up
    // without a tap.
    boot(); // a fresh install: no language yet
    ASSERT_TRUE(shown(std::string(MENU) + "panelLanguage"));
    EXPECT_EQ(at(std::string(MENU) + "panelLanguage/Panel/Title")->getComponent<Label>()->text(),
              "Bahasa · Language · 언어");
}

} // namespace
} // namespace tavik
