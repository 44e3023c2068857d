// The speaker's banner measured with the window's own faces: the principal's banner in each
// language, and every name of the banner table, fit between the banner's emblem and its dots at
// the banner's own size; a player's long name shrinks to fit.
#include <gtest/gtest.h>

#include "platform/Label.h"
#include "platform/Services.h"
#include "platform/sdl/FontMeasure.h"
#include "presentation/NameBanner.h"
#include "tests/presentation/InGameFixture.h"
#include "tests/story/StoryTestScript.h"

namespace tavik {
namespace {

using storytest::row;
using storytest::script;
using testing::InGame;
using testing::InGameOptions;
using testing::PACKAGED_ASSETS;
using testing::scriptedAssets;
using testing::writeScript;

class NameBannerFit : public InGame {
protected:
    ~NameBannerFit() override { services().textMeasure = previous_; }

    // Into an event of `speaker`, measured with the game's faces from its first frame on.
    void meet(const std::string& language, const std::string& speaker) {
        fonts_ = FontMeasure::open(PACKAGED_ASSETS / "Fonts" / "main.ttf",
                                   {PACKAGED_ASSETS / "Fonts" / "hangul.ttf"});
        ASSERT_NE(fonts_, nullptr);
        root_ = scriptedAssets(language);
        writeScript(root_, language + "/COWOK_SEMESTER_2",
                    script({row({{"EventID", "1.000000"}, {"NextEventID", "2.000000"}, {"Question", "..."}}),
                            row({{"EventID", "2.000000"},
                                 {"DisplayName", speaker},
                                 {"Question", "?"},
                                 {"Answer_1", "1"},
                                 {"Answer_2", "2"}})}));
        start(InGameOptions{.assets = root_, .language = language, .semester = 2});
        previous_ = services().textMeasure;
        services().textMeasure = &fonts_->measure();
        ASSERT_TRUE(untilPresented());
        tapAnswer(0);
        ASSERT_TRUE(rt->runUntil([&] { return game->gameplay_activeEvent().EventID == "2.000000"; }, 600));
        ASSERT_TRUE(untilPresented());
        banner = box->nameBanner.get();
        ASSERT_NE(banner, nullptr);
        ASSERT_TRUE(banner->node().activeInHierarchy());
    }
    // The name's width in the label's face at its size, and the label's width.
    float nameWidth() {
        Label& label = *banner->bannerText();
        TextStyle oneLine = label.style();
        oneLine.wrap = false;
        return fonts_->measure().measure({TextRun{label.text(), false}}, oneLine, 0).x;
    }
    float room() { return banner->bannerText()->node().canvasRect().width; }
    float fontSize() { return banner->bannerText()->fontSize(); }

    NameBanner* banner = nullptr;
    std::unique_ptr<FontMeasure> fonts_;
    const TextMeasure* previous_ = services().textMeasure;
    std::filesystem::path root_;
};

TEST_F(NameBannerFit, ThePrincipalsBannerHoldsItsNameInEveryLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"Indonesia", "Bu Kepala Sekolah"}, {"English", "Principal"}, {"Korea", "교장 선생님"}};
    for (const auto& [language, name] : cases) {
        SCOPED_TRACE(language);
        meet(language, name);
        EXPECT_EQ(banner->bannerText()->text(), name);
        EXPECT_LE(nameWidth(), room());
        EXPECT_FLOAT_EQ(fontSize(), 44); // at the banner's own size
    }
}

TEST_F(NameBannerFit, EveryNameOfTheTableFitsAndALongPlayersNameShrinksToFit) {
    meet("Indonesia", "Bu Kepala Sekolah");
    ASSERT_GT(banner->table().Data.size(), 10u);
    for (const NameBannerData& row : banner->table().Data) {
        if (row.Name == "Self") continue;
        SCOPED_TRACE(row.Name);
        banner->SetBanner(row.Name);
        EXPECT_LE(nameWidth(), room());
        EXPECT_FLOAT_EQ(fontSize(), 44);
    }
    record().Name = "MUHAMMAD WIRAWAN"; // as long as the form takes, in capitals
    banner->SetBanner("Self");
    EXPECT_EQ(banner->bannerText()->text(), "MUHAMMAD WIRAWAN");
    EXPECT_LE(nameWidth(), room());
    EXPECT_LT(fontSize(), 44);
    banner->SetBanner("Principal"); // the next speaker at the banner's own size again
    EXPECT_FLOAT_EQ(fontSize(), 44);
}

} // namespace
} // namespace tavik
