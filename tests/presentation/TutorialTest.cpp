// The first-semester tutorial played through taps: the principal's four pages in the player's
// language and face, skip, a full read across both panels, repeat, and play after it.
#include <gtest/gtest.h>

#include "platform/RichLabel.h"
#include "tests/presentation/InGameFixture.h"

namespace tavik {
namespace {

using testing::InGame;
using testing::InGameOptions;
using GC = GameController;

// A std::string, unlike the plain literals elsewhere, so that in() can join paths to it with +.
const std::string TUTORIAL = "InGameMenu/PanelTutorial";
const std::string DIALOG_BOX = "InGameMenu/InGamePanel/DialogBox";

// Reads the tutorial panel by path. The helpers return text even for missing parts, so tests can
// compare whole strings without checking pointers first.
class Tutorial : public InGame {
protected:
    // A new run of "Budi" up to the tutorial's first page.
    void open(const std::string& language) {
        start(InGameOptions{.language = language});
        // Waits for both conditions because the page tests expect the dialog box to be hidden for
        // as long as the principal speaks.
        ASSERT_TRUE(rt->runUntil([&] { return shown(TUTORIAL) && !shown(DIALOG_BOX); }, 600));
    }
    // A node of the tutorial panel at a path below it.
    static std::string in(const std::string& path) { return TUTORIAL + "/" + path; }
    // Null when the node is missing or carries no RichLabel; textOf() and faceOf() turn that into
    // a message naming the path.
    const RichLabel* label(const std::string& path) const {
        Node* n = at(in(path));
        return n ? n->getComponent<RichLabel>() : nullptr;
    }
    std::string textOf(const std::string& path) const {
        const RichLabel* l = label(path);
        return l ? l->text() : "(no label at " + path + ")";
    }
    // Compares faces by the font's path. A label without a font gives the same placeholder as a
    // missing label.
    std::string faceOf(const std::string& path) const {
        const RichLabel* l = label(path);
        return l && l->font() ? l->font()->path : "(no face at " + path + ")";
    }
    // The text of the panel on screen.
    std::string pageText() const {
        // The principal's words move between two panels. BigPanel is the fallback, so a match here
        // does not by itself prove that a panel is on screen.
        return textOf(shown(in("BigPanel2")) ? "BigPanel2/Text" : "BigPanel/Text");
    }
    // The tutorial's buttons on screen, in scene order.
    std::string buttonsShown() const {
        // Builds one string, such as "BigPanel/SkipButton BigPanel/StartButton", so a single
        // comparison catches a missing button and an extra one alike. NextButtonBig is in the list
        // although no test expects it: if it showed up, the comparison would fail.
        std::string out;
        for (const char* b :
             {"BigPanel/SkipButton", "BigPanel/StartButton", "BigPanel/NextButton", "BigPanel/RepeatButton",
              "BigPanel/DoneButton", "BigPanel2/NextButton", "NextButtonBig"})
            if (shown(in(b))) out += std::string(out.empty() ? "" : " ") + b;
        return out;
    }
};

// Holds the name the run is registered under, so it also shows that the name was filled in. The
// Indonesian language case uses the same text.
constexpr const char* HALO = "Halo Budi, Saya Ibu Kepala Sekolah. Sebelum kamu memulai permainan, saya akan "
                             "menjelaskan tentang permainan ini terlebih dahulu.";

TEST_F(Tutorial, SkipOnTheFirstPageStartsPlayAtOnce) {
    open("Indonesia");
    EXPECT_EQ(pageText(), HALO);
    EXPECT_EQ(buttonsShown(), "BigPanel/SkipButton BigPanel/StartButton");
    EXPECT_TRUE(shown(in("TutorBG")));
    EXPECT_FALSE(shown(in("SmallPanel")));
    // Under the tutorial the captions already tell the record's day, not a placeholder.
    EXPECT_EQ(box->daysText->text(), "Hari 1");
    EXPECT_EQ(box->semesterText->text(), "Semester 1");

    // The back key pauses over the tutorial and closes the pause again; the page stays as it
    // is, and the run waits for it.
    rt->back();
    rt->runFrames(2);
    EXPECT_TRUE(shown("InGameMenu/PanelPause"));
    rt->back();
    rt->runFrames(2);
    EXPECT_FALSE(shown("InGameMenu/PanelPause"));
    EXPECT_TRUE(shown(TUTORIAL));
    EXPECT_EQ(pageText(), HALO);
    // Pausing and resuming must not move the tutorial on: the state is still the one that waits
    // for a button.
    EXPECT_EQ(game->stateGameplay_state, GC::STATE_GAMEPLAY_TUTORIAL_WAIT);

    tap(in("BigPanel/SkipButton"));
    EXPECT_FALSE(shown(TUTORIAL));
    EXPECT_TRUE(shown(DIALOG_BOX));
    EXPECT_NE(game->stateGameplay_state, GC::STATE_GAMEPLAY_TUTORIAL_WAIT);
    ASSERT_TRUE(untilPresented());
    // An event in the record shows that play really began, beyond the panel having closed.
    EXPECT_FALSE(record().CurrentEventID.empty());
}

TEST_F(Tutorial, AFullReadGoesThroughBothPanelsAndRepeatLeadsBack) {
    open("Indonesia");
    // One row is one tap and what must be on screen after it. Rows depend on their order, since
    // each starts from the page the row before it left.
    struct Step {
        const char* tap; // "" for the page as it opens
        const char* text;
        const char* buttons;
    };
    // The bold tags are part of the expected text, as text() gives the label's markup and not its
    // drawn form.
    constexpr const char* page1 =
        "Untuk memenangkan permainan ini, kamu harus menjaga <b>Status Bar</b> tetap "
        "stabil.\n\n"
        "Caranya adalah tidak membiarkan mereka hingga sampai titik 0 ataupun 100.";
    constexpr const char* page2 =
        "Jangan Lupa akan ada ujian setiap akhir semester, status akademis <b>harus diatas point 75!</b>";
    constexpr const char* page3 = "Sekian penjelasan dari saya, apakah kamu sudah mengerti ?";
    // Greeting, page 1, page 2, page 3, then the same four again through RepeatButton. The second
    // round shows that going back resets the buttons and switches between the panels just as the
    // first did.
    const Step steps[] = {
        {"", HALO, "BigPanel/SkipButton BigPanel/StartButton"},
        {"BigPanel/StartButton", page1, "BigPanel/NextButton"},
        {"BigPanel/NextButton", page2, "BigPanel2/NextButton"},
        {"BigPanel2/NextButton", page3, "BigPanel/RepeatButton BigPanel/DoneButton"},
        {"BigPanel/RepeatButton", HALO, "BigPanel/SkipButton BigPanel/StartButton"},
        {"BigPanel/StartButton", page1, "BigPanel/NextButton"},
        {"BigPanel/NextButton", page2, "BigPanel2/NextButton"},
        {"BigPanel2/NextButton", page3, "BigPanel/RepeatButton BigPanel/DoneButton"},
    };
    for (const Step& s : steps) {
        // Tests the first character: the opening row has an empty string, whose first character is
        // the terminator, so nothing is tapped and the page is checked as it opened.
        if (*s.tap) tap(in(s.tap));
        EXPECT_EQ(pageText(), s.text) << "after " << s.tap;
        EXPECT_EQ(buttonsShown(), s.buttons) << "after " << s.tap;
        // Still waiting after each row, the last page included; only DoneButton, tapped after the
        // loop, ends the tutorial.
        EXPECT_EQ(game->stateGameplay_state, GC::STATE_GAMEPLAY_TUTORIAL_WAIT);
        EXPECT_FALSE(shown(DIALOG_BOX));
    }
    tap(in("BigPanel/DoneButton"));
    EXPECT_FALSE(shown(TUTORIAL));
    ASSERT_TRUE(untilPresented());
    EXPECT_TRUE(shown(DIALOG_BOX));
    EXPECT_FALSE(record().CurrentEventID.empty());
}

// Body text and captions have separate faces because they differ in English and Indonesian, while
// Korean uses the hangul font for both.
struct LanguageCase {
    const char* language;
    const char* greeting;
    const char* skip;
    const char* title;
    const char* textFace;
    const char* captionFace;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.language;
}

class TutorialLanguage : public Tutorial, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(TutorialLanguage, TheFirstPageGreetsThePlayerInTheirLanguageAndFace) {
    const LanguageCase& c = GetParam();
    open(c.language);
    EXPECT_EQ(pageText(), c.greeting);
    EXPECT_EQ(textOf("BigPanel/SkipButton/Text"), c.skip);
    EXPECT_EQ(textOf("Title"), c.title);
    // BigPanel2 is not on screen yet, but its label is checked too: the face has to be set on
    // hidden labels before their page comes up.
    for (const char* text : {"BigPanel/Text", "BigPanel2/Text"})
        EXPECT_EQ(faceOf(text), c.textFace);
    // Covers buttons of later pages as well, for the same reason. The caption is added to the
    // message because the loop would otherwise not tell which one failed.
    for (const char* caption :
         {"Title", "BigPanel/SkipButton/Text", "BigPanel/StartButton/Text", "BigPanel/NextButton/Text",
          "BigPanel/RepeatButton/Text", "BigPanel/DoneButton/Text", "BigPanel2/NextButton/Text"})
        EXPECT_EQ(faceOf(caption), c.captionFace) << caption;
}

// The last argument names each case after its language instead of a number. GoogleTest wants such
// names unique and made of letters, digits and underscores, which a new language entry has to
// respect.
INSTANTIATE_TEST_SUITE_P(
    Languages, TutorialLanguage,
    ::testing::Values(
        LanguageCase{
            "English",
            "Hello Budi, I am your Principal. Before you start the game, I'll explain about this game "
            "first.",
            "Skip", "Tutorial", "Fonts/main", "Fonts/condensed-bold"},
        LanguageCase{"Indonesia", HALO, "Lewati", "Tutorial", "Fonts/main", "Fonts/condensed-bold"},
        LanguageCase{"Korea",
                     "안녕하세요, Budi 학생. 저는 이 학교의 교장입니다. 시작하기 전, 게임에 대해 먼저 "
                     "설명해드리겠습니다.",
                     "건너뛰기", "튜토리얼", "Fonts/hangul", "Fonts/hangul"}),
    [](const auto& info) { return std::string(info.param.language); });

} // namespace
} // namespace tavik
