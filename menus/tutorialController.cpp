/*
 * Shows a four-page tutorial as a small state machine: currentState is the page, the buttons
 * change it, and checkState turns it into visible panels, buttons and text. On activation the page
 * texts and faces are loaded for the recorded language; prepare then resets to page 0, from
 * beforeFirstTick the first time and from activated on later showings. The texts must be loaded
 * before showPage runs, since it copies from tutorText and puts the player's name in. endTutorial
 * restores the dialogue box, closes the panel and tells the game controller.
 */
#include "menus/tutorialController.h"

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"
#include "menus/MenuSupport.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "record/Constants.h"

namespace tavik {

namespace {
struct Page {
    std::string_view english, indonesia, korea;
};

// Indexed by page number, in the order checkState shows them. The array length is PAGES, so an
// extra entry fails to compile, but a missing one would give a page with empty text. The name
// placeholder must be spelt as in Constants::REPLACED_NAME_WORD, or showPage leaves it standing.
constexpr std::array<Page, tutorialController::PAGES> PAGE_TEXTS{{
    {"Hello [namaplayer], I am your Principal. Before you start the game, I'll explain about this "
     "game first.",
     "Halo [namaplayer], Saya Ibu Kepala Sekolah. Sebelum kamu memulai permainan, saya akan menjelaskan "
     "tentang permainan ini terlebih dahulu.",
     "안녕하세요, [namaplayer] 학생. 저는 이 학교의 교장입니다. 시작하기 전, 게임에 대해 먼저 "
     "설명해드리겠습니다."},
    {"To win this game, you should keep the <b>Status Bar</b> stable.\n\n"
     "The way it is to not let them drop to 0 or more than 100 points.",
     "Untuk memenangkan permainan ini, kamu harus menjaga <b>Status Bar</b> tetap stabil.\n\n"
     "Caranya adalah tidak membiarkan mereka hingga sampai titik 0 ataupun 100.",
     "이 게임에서 승리하기 위해서는 <b>상태 바</b>를 안정적으로 유지해야 합니다.\n\n"
     "0점 아래로 떨어뜨리거나 100점이 넘지 않게 하세요."},
    {"Don't forget there will be an exam at the end of each semester, academic status <b>must be above 75 "
     "points!</b>",
     "Jangan Lupa akan ada ujian setiap akhir semester, status akademis <b>harus diatas point 75!</b>",
     "각 학기 말에는 시험이 있습니다. 학업지수는 <b>75점 이상을 유지해야 합니다!</b>"},
    {"That was my explanation, understand?", "Sekian penjelasan dari saya, apakah kamu sudah mengerti ?",
     "설명은 여기까지입니다. 이해가 되셨나요 ?"},
}};

// Searching resumes after the inserted text, so a name that itself contains the placeholder is not
// expanded again and the loop ends. Replacing "a" by "aa" in "ba" gives "baa", and the next search
// starts at 3, the end. The searched word must not be empty, because an empty one is found at
// every position.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

void setFace(RichLabel* label, const FontPtr& font, const MaterialPtr& material) {
    // Without a font the material is left alone too, so a label does not get a material meant for
    // another face.
    if (!label || !font) return;
    label->setFont(font);
    if (material) label->setFontMaterial(material);
}
} // namespace

void tutorialController::describe(TypeBuilder<tutorialController>& t) {
    t.field("currentState", &tutorialController::currentState).field("tutorBG", &tutorialController::tutorBG);
    t.field("txtBig", &tutorialController::txtBig)
        .field("txtBig2", &tutorialController::txtBig2)
        .field("txtSmall", &tutorialController::txtSmall);
    t.field("txtBtnNext", &tutorialController::txtBtnNext)
        .field("txtBtnNext2", &tutorialController::txtBtnNext2);
    t.field("txtBtnStart", &tutorialController::txtBtnStart)
        .field("txtBtnRepeat", &tutorialController::txtBtnRepeat);
    t.field("txtBtnSkip", &tutorialController::txtBtnSkip)
        .field("txtBtnDone", &tutorialController::txtBtnDone);
    t.field("txtTutorial", &tutorialController::txtTutorial);
    t.field("bigPanel", &tutorialController::bigPanel).field("bigPanel2", &tutorialController::bigPanel2);
    t.field("smallPanel", &tutorialController::smallPanel)
        .field("panelDialogBox", &tutorialController::panelDialogBox);
    t.field("skipButton", &tutorialController::skipButton)
        .field("startButton", &tutorialController::startButton);
    t.field("nextButton", &tutorialController::nextButton)
        .field("nextButtonBig", &tutorialController::nextButtonBig);
    t.field("repeatButton", &tutorialController::repeatButton)
        .field("doneButton", &tutorialController::doneButton);
    t.field("romanFont", &tutorialController::romanFont)
        .field("oswaldFont", &tutorialController::oswaldFont)
        .field("hangulFont", &tutorialController::hangulFont);
    t.field("romanFontSDF", &tutorialController::romanFontSDF)
        .field("oswaldFontSDF", &tutorialController::oswaldFontSDF)
        .field("hangulFontSDF", &tutorialController::hangulFontSDF);
    t.operation("nextTutorialButton", &tutorialController::nextTutorialButton);
    t.operation("startTutorialButton", &tutorialController::startTutorialButton);
    t.operation("skipTutorialButton", &tutorialController::skipTutorialButton);
    t.operation("checkState", &tutorialController::checkState);
    t.operation("endTutorial", &tutorialController::endTutorial);
    t.operation("changeFont", &tutorialController::changeFont);
}

void tutorialController::activated() {
    // Cleared first so that a record without a language shows empty pages and not the text of an
    // earlier showing.
    tutorText = {};
    auto lang = ScreenLanguage::localize(recordLanguage(), [this](const std::string& f) { changeFont(f); });
    if (lang) {
        for (std::size_t i = 0; i < tutorText.size(); ++i) {
            const Page& p = PAGE_TEXTS[i];
            tutorText[i] = ScreenLanguage::pick(*lang, p.english, p.indonesia, p.korea);
        }
        ScreenLanguage::setText(txtBtnNext.get(), *lang, "Next", "Lanjut", "다음");
        ScreenLanguage::setText(txtBtnNext2.get(), *lang, "Next", "Lanjut", "다음");
        ScreenLanguage::setText(txtBtnStart.get(), *lang, "Start", "Mulai", "시작하기");
        ScreenLanguage::setText(txtBtnRepeat.get(), *lang, "Repeat", "Ulangi", "반복하기");
        ScreenLanguage::setText(txtBtnSkip.get(), *lang, "Skip", "Lewati", "건너뛰기");
        ScreenLanguage::setText(txtTutorial.get(), *lang, "Tutorial", "Tutorial", "튜토리얼");
        ScreenLanguage::setText(txtBtnDone.get(), *lang, "Done", "Selesai", "완료");
    }
    // beforeFirstTick comes once per scene: a panel shown again starts over at page 0 at once.
    if (prepared_) prepare();
}

void tutorialController::beforeFirstTick() {
    prepare();
}

void tutorialController::prepare() {
    // Set here so that from the next activation on, activated calls this itself; on the first one
    // beforeFirstTick does.
    prepared_ = true;
    show(panelDialogBox, false);
    if (Image* bg = tutorBG.get()) bg->node().setActive(true);
    show(bigPanel, true);
    show(smallPanel, false);
    show(nextButtonBig, false);
    currentState = 0;
    checkState();
}

void tutorialController::changeFont(const std::string& fontType) {
    auto font = ScreenLanguage::parseFont(fontType);
    if (!font) return;
    const bool hangul = *font == ScreenLanguage::Font::Hangul;
    const FontPtr& text = hangul ? hangulFont : romanFont;
    const MaterialPtr& textMaterial = hangul ? hangulFontSDF : romanFontSDF;
    // Body text and captions have separate Roman faces and share the Hangul one. Font and material
    // are picked by the same test so that they stay a pair.
    const FontPtr& caption = hangul ? hangulFont : oswaldFont;
    const MaterialPtr& captionMaterial = hangul ? hangulFontSDF : oswaldFontSDF;
    for (RichLabel* l : {txtBig.get(), txtBig2.get()})
        setFace(l, text, textMaterial);
    for (RichLabel* l : {txtBtnNext.get(), txtBtnNext2.get(), txtBtnStart.get(), txtBtnRepeat.get(),
                         txtBtnSkip.get(), txtBtnDone.get(), txtTutorial.get()})
        setFace(l, caption, captionMaterial);
}

// From page 3 this goes to 4, which equals PAGES and makes checkState end the tutorial; a further
// press gives 5, which checkState ignores.
void tutorialController::nextTutorialButton() {
    currentState += 1;
    checkState();
}

void tutorialController::startTutorialButton() {
    currentState = 0;
    checkState();
}

void tutorialController::skipTutorialButton() {
    endTutorial();
}

void tutorialController::checkState() {
    switch (currentState) {
    case 0:
        show(bigPanel, true);
        show(smallPanel, false);
        show(skipButton, true);
        show(startButton, true);
        show(nextButton, false);
        show(repeatButton, false);
        show(doneButton, false);
        showPage(txtBig, 0);
        break;
    case 1:
        show(bigPanel, true);
        show(smallPanel, false);
        show(nextButton, true);
        show(skipButton, false);
        show(startButton, false);
        show(repeatButton, false);
        show(doneButton, false);
        showPage(txtBig, 1);
        break;
    // Pages 2 and 3 change only what differs from the page before. Skip and start stay hidden
    // because page 1 hid them, so going straight from page 0 to page 3 would leave them showing
    // next to repeat and done.
    case 2:
        show(bigPanel, false);
        show(bigPanel2, true);
        showPage(txtBig2, 2);
        break;
    case 3:
        show(bigPanel, true);
        show(bigPanel2, false);
        show(nextButton, false);
        show(repeatButton, true);
        show(doneButton, true);
        showPage(txtBig, 3);
        break;
    case PAGES:
        endTutorial();
        break;
    default:
        break;
    }
}

void tutorialController::endTutorial() {
    if (Image* bg = tutorBG.get()) bg->node().setActive(false);
    show(panelDialogBox, true);
    // The node above bigPanel is switched off, not bigPanel itself; a bigPanel without a parent is
    // left as it is.
    if (Node* panel = world().get(bigPanel); panel && panel->parent()) panel->parent()->setActive(false);
    // Told last, when the dialogue box is already back and the panel is closed.
    if (GameController* g = GameController::Instance()) g->endTutorial();
}

void tutorialController::show(NodeHandle handle, bool shown) {
    if (Node* n = world().get(handle)) n->setActive(shown);
}

void tutorialController::showPage(const CompRef<RichLabel>& label, int page) {
    RichLabel* l = label.get();
    if (!l) return;
    // Works on a copy, so the placeholder stays in tutorText and the page can be filled again
    // after a repeat. The page must be 0 to PAGES - 1, as the index is not checked.
    std::string text = tutorText[static_cast<std::size_t>(page)];
    GameController* g = GameController::Instance();
    if (g && g->SaveData())
        replaceAll(text, Constants::REPLACED_NAME_WORD, g->SaveData()->CurrentSaveData.Name);
    l->setText(std::move(text));
}

} // namespace tavik
