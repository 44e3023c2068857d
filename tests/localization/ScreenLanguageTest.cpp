// The rule every screen follows when it becomes active.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "localization/ScreenLanguage.h"
#include "platform/Services.h"

namespace tavik {
namespace {

using Id = ScreenLanguage::Id;

// Checks how a stored language name turns into a font and a set of texts. The name is matched
// exactly; a known one sends a font type to the callback and returns the language's id, while an
// unknown or empty one returns nothing and leaves the font alone. The font types handed out are
// the same two strings that parseFont accepts, and the id is what pick uses to choose among three
// texts.
struct RuleCase {
    const char* language;
    std::optional<Id> texts; // the language whose texts the screen sets; none: it leaves them
    const char* fontType;    // what changeFont receives; null: it is not called
};

class ScreenRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ScreenRule, SwitchesTheFontThenNamesTheTextsToSet) {
    const RuleCase& c = GetParam();
    std::vector<std::string> fonts;
    // Collecting the calls in a list also checks their number: a known language must switch the
    // font exactly once.
    auto texts = ScreenLanguage::localize(c.language, [&](const std::string& f) { fonts.push_back(f); });
    EXPECT_EQ(texts, c.texts);
    if (c.fontType)
        EXPECT_EQ(fonts, std::vector<std::string>{c.fontType});
    else
        EXPECT_TRUE(fonts.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenRule,
                         ::testing::Values(RuleCase{"English", Id::English, "roman"},
                                           RuleCase{"Indonesia", Id::Indonesia, "roman"},
                                           RuleCase{"Korea", Id::Korea, "hangul"},
                                           RuleCase{"", std::nullopt, nullptr}, // null: the scene's texts
                                           RuleCase{"korea", std::nullopt, nullptr}, // exact, case-sensitive
                                           RuleCase{"Indonesian", std::nullopt, nullptr},
                                           RuleCase{"English ", std::nullopt, nullptr}));

// Like the language names, font types are case-sensitive: "Roman" and "HANGUL" give no font.
TEST(ScreenLanguageFonts, OnlyTheTwoFontTypesMeanAnything) {
    EXPECT_EQ(ScreenLanguage::parseFont("roman"), ScreenLanguage::Font::Roman);
    EXPECT_EQ(ScreenLanguage::parseFont("hangul"), ScreenLanguage::Font::Hangul);
    for (const char* other : {"", "Roman", "HANGUL", "latin"})
        EXPECT_EQ(ScreenLanguage::parseFont(other), std::nullopt) << other;
}

TEST(ScreenLanguageStored, TheLoadingScreenReadsTheLangKeyAndAMissingKeyIsEmpty) {
    ScopedTestServices test;
    // Read before anything is set, so the result comes from the missing key and not from an
    // earlier value.
    EXPECT_EQ(ScreenLanguage::stored(), "");
    test.prefs.set("lang", "Korea");
    EXPECT_EQ(ScreenLanguage::stored(), "Korea");
}

// The texts go in as English, Indonesian, Korean. All three differ, so two swapped arguments would
// fail here.
TEST(ScreenLanguagePick, TakesTheTextOfTheLanguage) {
    EXPECT_EQ(ScreenLanguage::pick(Id::English, "Exit", "Keluar", "나가기"), "Exit");
    EXPECT_EQ(ScreenLanguage::pick(Id::Indonesia, "Exit", "Keluar", "나가기"), "Keluar");
    EXPECT_EQ(ScreenLanguage::pick(Id::Korea, "Exit", "Keluar", "나가기"), "나가기");
}

} // namespace
} // namespace tavik
