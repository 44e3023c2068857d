// The extras screen played through taps and the back key: which girls and CGs the record's
// gallery masks unlock, sealed thumbnails, the full-screen viewer and its steps, the
// biographies in each language, and the way back out page by page.
#include <gtest/gtest.h>

#include <map>

#include <array>
#include <string>

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "tests/menus/MenuFixture.h"

namespace tavik {
namespace {

using testing::Menus;

// Drives the extras screen from stored masks to what the scene shows. A test calls openExtras
// first, which writes a record, boots the game on it and walks through the main menu, so what
// follows can use node paths under E. From there taps and the back key change pages, and the
// helpers read the result back from the nodes: the texture path of an image, the text of a label,
// the state name of the animator. The viewer limits how soon a tap counts, so the simulated
// seconds between two taps are part of what is tested.
const std::string E = "UI_MainMenu/Canvas/Panels/panelExtras/";
const std::string VIEWER = E + "CGViewer";
// Same order as the masks in openExtras (mitaEvent, rikaEvent, agnesEvent, lenaEvent), so one
// index picks both a girl's mask and the name used in her node and sprite paths.
const std::array<const char*, 4> GIRLS = {"MITA", "RIKA", "AGNES", "LENA"};

class Extras : public Menus {
protected:
    // A stored run with these masks, the menu's column, then Extra.
    void openExtras(const std::array<std::string, 4>& masks, const std::string& language = "English") {
        // The record has to be in the store before boot, which starts a fresh session on it. A
        // second call in one test therefore begins again from the new masks and language.
        storeRecord([&](SaveData& d) {
            d.Name = "Budi";
            d.SchoolName = "Harapan Bangsa";
            d.Gender = "COWOK";
            d.Language = language;
            d.mitaEvent = masks[0];
            d.rikaEvent = masks[1];
            d.agnesEvent = masks[2];
            d.lenaEvent = masks[3];
        });
        boot();
        ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 700));
        tapAndFade(std::string(MENU) + "panelMainMenu/Extra");
        ASSERT_TRUE(shown(E + "hal1"));
    }
    // A missing node, image, sprite or texture gives "(none)", so a comparison fails with a
    // readable value instead of following a null pointer.
    std::string sprite(const std::string& path) const {
        Node* n = at(path);
        Image* i = n ? n->getComponent<Image>() : nullptr;
        return i && i->sprite() && i->sprite()->texture ? i->sprite()->texture->path : "(none)";
    }
    std::string text(const std::string& path) const {
        Node* n = at(path);
        Label* l = n ? n->getComponent<Label>() : nullptr;
        return l ? l->text() : "(no label)";
    }
    // A state is named by the girl in lower case and the picture's number, such as lena_4, with a
    // suffix for the later phases: _wait, _detail, _out.
    std::string viewerState() const {
        Node* n = at(VIEWER);
        return n ? std::string(n->getComponent<Animator>()->currentState()) : "";
    }
    void tapViewer() { tap(VIEWER + "/Black"); }
};

// girl must be 0 to 3, an index into GIRLS. The others get "0000", which is locked but not empty:
// with four empty masks the start page's two choices would not answer.
std::array<std::string, 4> onlyGirl(int girl, const std::string& mask) {
    std::array<std::string, 4> masks = {"0000", "0000", "0000", "0000"};
    masks[girl] = mask;
    return masks;
}

// mask and slots run in opposite directions: thumbnail n reads character 4 - n of the mask,
// counted from 0. In "0101" thumbnail 1 reads character 3 and thumbnail 3 reads character 1, both
// '1', so slots is "1010".
struct MaskCase {
    int girl;
    const char* mask;
    const char* slots; // per thumbnail 1..4: '1' unlocked
};

class ExtrasMasks : public Extras, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(ExtrasMasks, TheMaskUnlocksTheGirlAndHerThumbnailsWithTheLastCharacterForCgOne) {
    const MaskCase& c = GetParam();
    openExtras(onlyGirl(c.girl, c.mask));
    const std::string girl = GIRLS[c.girl];
    // One open picture is enough to open the girl. This is taken from slots and not from the mask,
    // because "01" holds a '1' and still unlocks nothing.
    const bool unlocked = std::string(c.slots) != "0000";
    tap(E + "hal1/Gallery");
    ASSERT_TRUE(shown(E + "halGallery"));
    // interactable reads the button itself, not whether its page is showing, so the biography list
    // can be checked while the gallery is open.
    for (const char* list : {"halGallery/", "halBiodata/"}) {
        EXPECT_EQ(interactable(E + list + girl), unlocked) << list;
        EXPECT_EQ(sprite(E + list + girl), unlocked ? "IMG/UI/EXTRAS_" + girl : "IMG/UI/EXTRAS_LOCKED")
            << list;
    }
    tap(E + "halGallery/" + girl);
    if (!unlocked) {
        EXPECT_TRUE(shown(E + "halGallery")) << "a locked girl's page does not open";
        EXPECT_FALSE(shown(E + "halGalleryDetail"));
        return;
    }
    ASSERT_TRUE(shown(E + "halGalleryDetail"));
    for (int j = 0; j < 4; ++j) {
        const std::string slot = E + "halGalleryDetail/Slot" + std::to_string(j);
        const bool on = c.slots[j] == '1';
        EXPECT_EQ(sprite(slot),
                  on ? "IMG/UI/THUMB_" + girl + "_" + std::to_string(j + 1) : "IMG/UI/THUMB_LOCKED")
            << "thumbnail " << j + 1;
        EXPECT_EQ(interactable(slot), on) << "thumbnail " << j + 1;
        // Only sealed thumbnails are tapped here; an open one would bring up the viewer over the
        // page and spoil the checks of the slots after it.
        if (on) continue;
        tap(slot);
        rt->runFrames(5);
        EXPECT_FALSE(shown(VIEWER)) << "a sealed thumbnail opens nothing";
    }
}

// The rows cover no picture, either end of the mask alone, both alternating patterns, all four,
// and a mask of two characters, which counts as locked.
INSTANTIATE_TEST_SUITE_P(Masks, ExtrasMasks,
                         ::testing::Values(MaskCase{1, "0000", "0000"}, MaskCase{0, "0001", "1000"},
                                           MaskCase{2, "1000", "0001"}, MaskCase{1, "0101", "1010"},
                                           MaskCase{3, "1010", "0101"}, MaskCase{3, "1111", "1111"},
                                           MaskCase{2, "01", "0000"}),
                         [](const auto& info) {
                             // The test's name is the girl and her mask, as in RIKA_0101. Names
                             // must be unique within the suite, so the same girl and mask cannot
                             // be listed twice.
                             return std::string(GIRLS[info.param.girl]) + "_" +
                                    (*info.param.mask ? info.param.mask : "none");
                         });

TEST_F(Extras, BeforeAnyRunTheTwoChoicesStayShut) {
    // Empty masks differ from "0000": a record with "0000" for all four girls still opens the
    // gallery, with each girl locked, while four empty ones keep both choices shut.
    openExtras({"", "", "", ""});
    EXPECT_FALSE(interactable(E + "hal1/Gallery"));
    EXPECT_FALSE(interactable(E + "hal1/Biodata"));
    tap(E + "hal1/Gallery");
    EXPECT_TRUE(shown(E + "hal1"));
    EXPECT_FALSE(shown(E + "halGallery"));
}

TEST_F(Extras, TheViewersTapLineSpeaksThePlayersLanguage) {
    for (const auto& [language, line] :
         std::map<std::string, std::string>{{"English", "Tap to continue"},
                                            {"Indonesia", "Ketuk untuk melanjutkan"},
                                            {"Korea", "터치하여 계속하기"}}) {
        SCOPED_TRACE(language);
        // Each language gets its own boot, so the text is checked as built for that record and not
        // after a switch in a running session.
        openExtras(onlyGirl(1, "0101"), language);
        tap(E + "hal1/Gallery");
        tap(E + "halGallery/RIKA");
        tap(E + "halGalleryDetail/Slot2");
        ASSERT_TRUE(shown(VIEWER));
        EXPECT_EQ(text(VIEWER + "/TapToContinue"), line);
    }
}

TEST_F(Extras, AThumbnailOpensItsPictureFullScreenAndTapsWalkTheSequence) {
    openExtras(onlyGirl(1, "0101"));
    tap(E + "hal1/Gallery");
    tap(E + "halGallery/RIKA");
    // Slots count from 0 and pictures from 1, so Slot2 is RIKA_3, which character 1 of "0101"
    // unlocks.
    tap(E + "halGalleryDetail/Slot2");
    ASSERT_TRUE(shown(VIEWER));
    const RectF full = at(VIEWER)->canvasRect(), canvas = at("UI_MainMenu/Canvas")->canvasRect();
    EXPECT_EQ(full.width, canvas.width);
    EXPECT_EQ(full.height, canvas.height);
    EXPECT_EQ(sprite(VIEWER + "/Picture"), "IMG/CG/RIKA_3");
    EXPECT_TRUE(shown(VIEWER + "/TapToContinue"));
    EXPECT_EQ(text(VIEWER + "/TapToContinue"), "Tap to continue");
    // Long enough for the intro to end by itself; a tap before that would skip it and the waiting
    // state would not be seen.
    rt->runSeconds(1.5);
    EXPECT_EQ(viewerState(), "rika_3_wait") << "the picture has settled and waits";
    EXPECT_FLOAT_EQ(at(VIEWER + "/Picture")->getComponent<Image>()->alpha(), 1.0f);

    tapViewer();
    EXPECT_FALSE(shown(VIEWER + "/TapToContinue")) << "the first tap hides the hint";
    rt->runFrames(2);
    EXPECT_EQ(viewerState(), "rika_3_detail");
    rt->runSeconds(0.3);
    tapViewer(); // too soon: taps rest for two seconds after one
    rt->runSeconds(1.6);
    EXPECT_EQ(viewerState(), "rika_3_detail");
    EXPECT_GT(at(VIEWER + "/Picture")->rect().scale.x, 1.3f) << "zoomed in";
    // This brings the time since the first tap from about 1.9 to about 2.2 seconds, just past the
    // rest, so the next tap counts and starts the way out.
    rt->runSeconds(0.3);
    tapViewer();
    rt->runFrames(2);
    EXPECT_EQ(viewerState(), "rika_3_out");
    ASSERT_TRUE(rt->runUntil([&] { return !shown(VIEWER); }, 120));
    // The picture has to be back at its resting height once the viewer is closed, or the next one
    // opened would start out of place.
    EXPECT_EQ(at(VIEWER + "/Picture")->rect().position.y, 0.0f);
    EXPECT_TRUE(shown(E + "halGalleryDetail"));

    // Thumbnails answer again half a second after the viewer closed.
    tap(E + "halGalleryDetail/Slot0");
    rt->runFrames(2);
    EXPECT_FALSE(shown(VIEWER));
    rt->runSeconds(0.6);
    tap(E + "halGalleryDetail/Slot0");
    ASSERT_TRUE(shown(VIEWER));
    EXPECT_EQ(sprite(VIEWER + "/Picture"), "IMG/CG/RIKA_1");
    rt->runSeconds(0.2);
    tapViewer(); // the intro moves on at once
    rt->runFrames(2);
    EXPECT_EQ(viewerState(), "rika_1_detail");
}

TEST_F(Extras, TheLastLenaPictureThrowsConfettiAndTheBackKeyClosesTheViewer) {
    // The first character of the mask stands for the fourth picture, so "1000" opens Slot3 and
    // nothing else.
    openExtras(onlyGirl(3, "1000"));
    tap(E + "hal1/Gallery");
    tap(E + "halGallery/LENA");
    tap(E + "halGalleryDetail/Slot3");
    ASSERT_TRUE(shown(VIEWER));
    rt->runSeconds(1);
    EXPECT_TRUE(shown(VIEWER + "/Confetti"));
    rt->back();
    rt->runFrames(2);
    EXPECT_FALSE(shown(VIEWER));
    EXPECT_TRUE(shown(E + "halGalleryDetail")) << "the back key closes the viewer first";
    // Waits out the half second in which thumbnails do not answer after the viewer closes.
    rt->runSeconds(0.6);
    tap(E + "halGalleryDetail/Slot3");
    ASSERT_TRUE(shown(VIEWER));
    EXPECT_FALSE(shown(VIEWER + "/Confetti")) << "the confetti waits for its moment again";
    // The state without a suffix shows that the sequence starts from its beginning and does not
    // resume where the back key cut it off.
    EXPECT_EQ(viewerState(), "lena_4");
}

// firstLines is compared as a prefix, so the rest of a biography can change without touching the
// table; face is the path of the font its text must use.
struct BioCase {
    const char* language;
    const char* name;
    const char* firstLines;
    const char* galleryCaption;
    const char* face;
};

class ExtrasBio : public Extras, public ::testing::WithParamInterface<BioCase> {};

TEST_P(ExtrasBio, ABiographyOpensWithItsDateAndHobbyAndNamesThePlayer) {
    const BioCase& c = GetParam();
    // Only AGNES has a picture, so hers is the biography that opens, and MITA serves as the locked
    // one.
    openExtras(onlyGirl(2, "0001"), c.language);
    EXPECT_EQ(text(E + "hal1/Gallery/Text"), c.galleryCaption);
    tap(E + "hal1/Biodata");
    ASSERT_TRUE(shown(E + "halBiodata"));
    EXPECT_FALSE(interactable(E + "halBiodata/MITA"));
    tap(E + "halBiodata/AGNES");
    ASSERT_TRUE(shown(E + "halBiodataDetail"));
    const std::string page = E + "halBiodataDetail/";
    EXPECT_EQ(text(page + "Name"), c.name);
    const std::string desc = text(page + "Card/Viewport/Content/Text");
    EXPECT_EQ(desc.substr(0, std::string(c.firstLines).size()), c.firstLines);
    EXPECT_EQ(desc.find("[nama"), std::string::npos);
    // Korean is held only to having no mark left over; the other two must also contain both names
    // from the stored record.
    if (std::string(c.language) != "Korea") {
        EXPECT_NE(desc.find("Budi"), std::string::npos) << "the player's name in place of its mark";
        EXPECT_NE(desc.find("Harapan Bangsa"), std::string::npos) << "the school's name in place of its mark";
    }
    EXPECT_EQ(at(page + "Card/Viewport/Content/Text")->getComponent<Label>()->font()->path, c.face);
    EXPECT_EQ(sprite(page + "Body"), "IMG/UI/BIO_AGNES");
    EXPECT_TRUE(shown(page + "Chibi/AGNES"));
    EXPECT_FALSE(shown(page + "Chibi/MITA"));
}

// Korean differs in more than its text: the girl has another name there and the label needs the
// hangul font. The language names the test, so it can have one row only.
INSTANTIATE_TEST_SUITE_P(
    Languages, ExtrasBio,
    ::testing::Values(BioCase{"English", "Agnes", "Birth Date : 2 April\nHobby : Travelling, Cooking\n\n",
                              "Gallery", "Fonts/main"},
                      BioCase{"Indonesia", "Agnes", "Tanggal Lahir : 2 April\nHobby : Jalan-jalan, Masak\n\n",
                              "Galeri", "Fonts/main"},
                      BioCase{"Korea", "박순덕", "생일 : 2일 4월\n취미 : 여행하기, 요리하기\n\n", "갤러리",
                              "Fonts/hangul"}),
    [](const auto& info) { return std::string(info.param.language); });

TEST_F(Extras, TheBackKeyStepsBackPageByPageAndThenOutToTheMenu) {
    openExtras(onlyGirl(0, "0011"));
    auto back = [&] {
        rt->back();
        rt->runFrames(2);
    };
    tap(E + "hal1/Gallery");
    tap(E + "halGallery/MITA");
    ASSERT_TRUE(shown(E + "halGalleryDetail"));
    back();
    EXPECT_TRUE(shown(E + "halGallery"));
    EXPECT_FALSE(shown(E + "halGalleryDetail"));
    back();
    EXPECT_TRUE(shown(E + "hal1"));
    tap(E + "hal1/Biodata");
    tap(E + "halBiodata/MITA");
    ASSERT_TRUE(shown(E + "halBiodataDetail"));
    // The detail page returns to the list it was opened from, here the biographies and not the
    // gallery used earlier.
    back();
    EXPECT_TRUE(shown(E + "halBiodata"));
    back();
    EXPECT_TRUE(shown(E + "hal1"));
    // From the start page it fades out; a second press during the fade changes nothing.
    back();
    // If this press reached the menu, the exit panel would open and hide the button column, and
    // the check for panelMainMenu below would fail.
    back();
    rt->runSeconds(1.6);
    EXPECT_FALSE(shown(std::string(MENU) + "panelExtras"));
    EXPECT_TRUE(shown(std::string(MENU) + "panelMainMenu"));
    EXPECT_FALSE(shown("UI_MainMenu/Canvas/Fader"));
    back();
    EXPECT_TRUE(shown(std::string(MENU) + "panelClose")) << "the menu has the key again";
    // Opened again, the screen starts on its first page.
    tap(std::string(MENU) + "panelClose/Panel/Cancel");
    // The exit panel had to be cancelled first, since the column with Extra is hidden while that
    // panel is open.
    tapAndFade(std::string(MENU) + "panelMainMenu/Extra");
    EXPECT_TRUE(shown(E + "hal1"));
}

} // namespace
} // namespace tavik
