/*
 * Sets the popup's two texts when it is activated and lets its button close it again. The language
 * comes from the current record, and changeFont is handed to ScreenLanguage::localize as the
 * callback that puts the matching face on both labels.
 */
#include "presentation/prepareUjianControllerScript.h"

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"
#include "platform/Node.h"

namespace tavik {

void prepareUjianControllerScript::describe(TypeBuilder<prepareUjianControllerScript>& t) {
    t.field("descText", &prepareUjianControllerScript::descText)
        .field("OkText", &prepareUjianControllerScript::OkText);
    t.field("romanFont", &prepareUjianControllerScript::romanFont)
        .field("hangulFont", &prepareUjianControllerScript::hangulFont);
    t.field("romanFontSDF", &prepareUjianControllerScript::romanFontSDF)
        .field("hangulFontSDF", &prepareUjianControllerScript::hangulFontSDF);
    t.operation("closeButton", &prepareUjianControllerScript::closeButton);
}

void prepareUjianControllerScript::activated() {
    GameController* g = GameController::Instance();
    if (!g || !g->SaveData()) return;
    auto lang = ScreenLanguage::localize(g->SaveData()->CurrentSaveData.Language,
                                         [this](const std::string& f) { changeFont(f); });
    // Without a known language the labels keep the texts they already have.
    if (!lang) return;
    ScreenLanguage::setText(OkText.get(), *lang, "Ok", "Ok", "확인");
    ScreenLanguage::setText(descText.get(), *lang, "Warning\nExam will be held\n7 Days from today",
                            "Peringatan\nUjian akan diadakan\n7 Hari dari sekarang",
                            "경고!\n시험이 오늘로부터 7일\n후에 치러질 예정입니다");
}

void prepareUjianControllerScript::changeFont(const std::string& fontType) {
    auto font = ScreenLanguage::parseFont(fontType);
    if (!font) return;
    // Any font other than Hangul takes the roman face; if that face is unset, the labels keep
    // their present one.
    const FontPtr& face = *font == ScreenLanguage::Font::Hangul ? hangulFont : romanFont;
    if (!face) return;
    for (const CompRef<Label>* ref : {&descText, &OkText})
        if (Label* l = ref->get()) l->setFont(face);
}

void prepareUjianControllerScript::closeButton() {
    // The node is only switched off, not destroyed, so it can be raised again, and activated then
    // sets the texts anew.
    node().setActive(false);
}

} // namespace tavik
