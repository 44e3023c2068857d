// The loading screen: a random tip each time it becomes active, and the caption and its font
// by the language stored under "lang" (the record may not be loaded yet).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/GameComponents.h"
#include "core/LoadingController.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {
namespace {

// Loads the loading scene by itself, without booting the game, and reads the caption, font and tip
// from its labels. SetUp() gives the controller two fonts of its own and the caption a third, so a
// test can tell which one was applied or that none was. show() sets off the work done on
// activation, so a stored language has to be in the preferences before it is called.
class LoadingScreen : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents(ComponentRegistry::global());
        ASSERT_TRUE(rt.scenes().loadNow("UI_Loading"));
        root = rt.scenes().firstRoot("UI_Loading");
        ASSERT_NE(root, nullptr);
        controller = root->getComponent<LoadingController>();
        ASSERT_NE(controller, nullptr);
        // Only the path is filled in: the tests compare paths or pointers and never draw with
        // these fonts.
        controller->margotFont =
            std::make_shared<Font>(Font{.path = "Fonts/display", .file = {}, .native = {}});
        controller->hangulFont =
            std::make_shared<Font>(Font{.path = "Fonts/hangul", .file = {}, .native = {}});
        sceneFont = std::make_shared<Font>(Font{.path = "Fonts/main", .file = {}, .native = {}});
        caption()->setFont(sceneFont);
    }
    RichLabel* caption() { return controller->txtLoading.get(); }
    Label* tips() { return controller->txtTips.get(); }
    void show() {
        // Switched off first because the root may already be active, and switching on an active
        // node would be no change.
        root->setActive(false);
        root->setActive(true);
    }

    HeadlessRuntime rt{HeadlessOptions{.assetRoot = TAVIK_TEST_DATA, .seed = 4}};
    Node* root = nullptr;
    LoadingController* controller = nullptr;
    FontPtr sceneFont;
};

struct CaptionCase {
    const char* stored; // null: no "lang" key
    const char* caption;
    const char* font;
};

class LoadingCaption : public LoadingScreen, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(LoadingCaption, FollowsTheStoredLanguage) {
    const CaptionCase& c = GetParam();
    // A null case leaves the key unset, which is a different input from the stored empty string.
    if (c.stored) rt.memoryPrefs().set("lang", c.stored);
    show();
    EXPECT_EQ(caption()->text(), c.caption);
    ASSERT_NE(caption()->font(), nullptr);
    EXPECT_EQ(caption()->font()->path, c.font);
}

// The match is exact: "Korea" changes caption and font, while "korea" leaves both as the scene had
// them.
INSTANTIATE_TEST_SUITE_P(
    Languages, LoadingCaption,
    ::testing::Values(CaptionCase{"English", "Loading", "Fonts/display"},
                      CaptionCase{"Indonesia", "Loading", "Fonts/display"},
                      CaptionCase{"Korea", "불러오는 중", "Fonts/hangul"},
                      // a fresh install, an empty language and unknown texts keep the scene's caption
                      CaptionCase{nullptr, "Memuat", "Fonts/main"}, CaptionCase{"", "Memuat", "Fonts/main"},
                      CaptionCase{"korea", "Memuat", "Fonts/main"},
                      CaptionCase{"Deutsch", "Memuat", "Fonts/main"}));

TEST_F(LoadingScreen, EveryShowingDrawsOneOfTheSixTips) {
    auto builtIn = LoadingController::defaultTips();
    ASSERT_EQ(builtIn.size(), 6u);
    EXPECT_EQ(builtIn[1],
              "Pesen minum es teh tawar aja..\n karena yang manis lum tentu setia dan menerima apa adanya..");
    std::set<std::string> seen;
    // With even draws, the chance that 200 showings miss one of six tips is about 6 * (5/6)^200,
    // below one in 10^14.
    for (int i = 0; i < 200; ++i) {
        show();
        ASSERT_NE(std::find(builtIn.begin(), builtIn.end(), tips()->text()), builtIn.end()) << tips()->text();
        seen.insert(tips()->text());
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(LoadingScreen, ChangeFontIgnoresOtherFontTypes) {
    // "Roman" is ignored here though "roman" is accepted below, so the type is matched with its
    // case.
    for (const char* type : {"", "Roman", "latin"}) {
        controller->changeFont(type);
        // Compares the pointers, so even an equal copy of the scene's font would count as a
        // change.
        EXPECT_EQ(caption()->font(), sceneFont) << type;
    }
    controller->changeFont("hangul");
    EXPECT_EQ(caption()->font(), controller->hangulFont);
    controller->changeFont("roman");
    EXPECT_EQ(caption()->font(), controller->margotFont);
}

} // namespace
} // namespace tavik
