/*
 * Fills the exam panel from the record's language each time the component is activated.
 * ScreenLanguage::localize yields the language and is given changeFont as its callback for the
 * font; the captions and the picture are then set from that language. If there is no game
 * controller, record or known language, everything stays as it was.
 */
#include "presentation/panelExamNNextSemesterController.h"

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"

namespace tavik {

void panelExamNNextSemesterController::describe(TypeBuilder<panelExamNNextSemesterController>& t) {
    t.field("txtUjianDilaksanakan", &panelExamNNextSemesterController::txtUjianDilaksanakan)
        .field("imgWin", &panelExamNNextSemesterController::imgWin)
        .field("imgWinSprite", &panelExamNNextSemesterController::imgWinSprite);
    t.field("txtNextSemester", &panelExamNNextSemesterController::txtNextSemester)
        .field("txtGraduation", &panelExamNNextSemesterController::txtGraduation);
    t.field("romanFont", &panelExamNNextSemesterController::romanFont)
        .field("hangulFont", &panelExamNNextSemesterController::hangulFont);
    t.field("romanFontSDF", &panelExamNNextSemesterController::romanFontSDF)
        .field("hangulFontSDF", &panelExamNNextSemesterController::hangulFontSDF);
}

void panelExamNNextSemesterController::activated() {
    GameController* g = GameController::Instance();
    if (!g || !g->SaveData()) return;
    auto lang = ScreenLanguage::localize(g->SaveData()->CurrentSaveData.Language,
                                         [this](const std::string& f) { changeFont(f); });
    if (!lang) return;
    ScreenLanguage::setText(txtUjianDilaksanakan.get(), *lang, "EXAM IS COMMENCING...",
                            "UJIAN SEDANG DILAKSANAKAN...", "시험이 진행 중입니다...");
    ScreenLanguage::setText(txtNextSemester.get(), *lang, "A new semester!", "Semester baru!", "새 학기!");
    ScreenLanguage::setText(txtGraduation.get(), *lang, "Congratulations, you graduated!",
                            "Selamat, kamu lulus!", "축하합니다, 졸업입니다!");
    // English takes entry 1, the other languages entry 0. The size test below leaves the present
    // sprite in place when the list is too short, for instance one picture and English.
    const std::size_t picture = *lang == ScreenLanguage::Id::English ? 1 : 0;
    if (Image* image = imgWin.get(); image && picture < imgWinSprite.size())
        image->setSprite(imgWinSprite[picture]);
}

void panelExamNNextSemesterController::changeFont(const std::string& fontType) {
    auto font = ScreenLanguage::parseFont(fontType);
    if (!font) return;
    // Any font other than Hangul takes the roman face. An unknown font name or an unset face
    // changes nothing, so the labels keep a usable font.
    const FontPtr& face = *font == ScreenLanguage::Font::Hangul ? hangulFont : romanFont;
    if (!face) return;
    // A new caption has to join this list to change font with the others; unset labels are passed
    // over.
    for (const CompRef<Label>* ref : {&txtUjianDilaksanakan, &txtNextSemester, &txtGraduation})
        if (Label* l = ref->get()) l->setFont(face);
}

} // namespace tavik
