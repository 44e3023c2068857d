/*
 * Captions the pause panel and lets the back key close it through an Animator that sits above it.
 * activated finds that Animator and stores it, then reads the language from the record, and tick
 * works from the stored pointer. The panel does not switch its own node off; playing the default
 * state is all it does to close.
 */
#include "menus/panelInGameSettingController.h"

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"
#include "menus/MenuSupport.h"
#include "platform/Animator.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "presentation/InGameMenuController.h"

namespace tavik {

void panelInGameSettingController::describe(TypeBuilder<panelInGameSettingController>& t) {
    t.field("titleText", &panelInGameSettingController::titleText)
        .field("suaraText", &panelInGameSettingController::suaraText);
    t.field("btnSoundOn", &panelInGameSettingController::btnSoundOn)
        .field("btnSoundOff", &panelInGameSettingController::btnSoundOff);
    t.field("btnContinue", &panelInGameSettingController::btnContinue)
        .field("btnMenu", &panelInGameSettingController::btnMenu);
    t.field("btnShare", &panelInGameSettingController::btnShare);
    t.field("btnZarvo", &panelInGameSettingController::btnZarvo);
    t.field("romanFont", &panelInGameSettingController::romanFont)
        .field("hangulFont", &panelInGameSettingController::hangulFont);
    t.field("romanFontSDF", &panelInGameSettingController::romanFontSDF)
        .field("hangulFontSDF", &panelInGameSettingController::hangulFontSDF);
}

void panelInGameSettingController::activated() {
    // Done before the early returns below, so the back key still works when there is no record or
    // language for the captions.
    _animator = threeLevelsUp<Animator>(node());
    GameController* g = GameController::Instance();
    if (!g || !g->SaveData()) return;
    auto lang = ScreenLanguage::localize(g->SaveData()->CurrentSaveData.Language,
                                         [this](const std::string& f) { changeFont(f); });
    if (!lang) return;
    ScreenLanguage::setText(titleText.get(), *lang, "SETTING", "PENGATURAN", "환경 설정");
    ScreenLanguage::setText(suaraText.get(), *lang, "Sound", "Suara", "소리");
    ScreenLanguage::setText(btnSoundOn.get(), *lang, "On", "Nyalakan", "켜기");
    ScreenLanguage::setText(btnSoundOff.get(), *lang, "Off", "Matikan", "끄기");
    ScreenLanguage::setText(btnContinue.get(), *lang, "Continue", "Lanjutkan", "계속하기");
    ScreenLanguage::setText(btnMenu.get(), *lang, "Main Menu", "Menu Utama", "메인 메뉴");
    ScreenLanguage::setText(btnShare.get(), *lang, "Share", "Bagikan", "공유하기");
    // The comparison hides as well as shows: after a change from Indonesian to English the button
    // goes off at the next activation. Without a language this line is not reached and the button
    // keeps its state.
    if (Node* partner = world().get(btnZarvo)) partner->setActive(*lang == ScreenLanguage::Id::Indonesia);
}

void panelInGameSettingController::changeFont(const std::string& fontType) {
    setFace(fontType, romanFont, hangulFont,
            {titleText.get(), suaraText.get(), btnSoundOn.get(), btnSoundOff.get(), btnContinue.get(),
             btnMenu.get(), btnShare.get()});
}

void panelInGameSettingController::tick() {
    const Input* input = services().input;
    // _animator is null before the first activation and when no Animator was found above; the key
    // is then ignored.
    if (input && input->backPressed && _animator) _animator->play(InGameMenuController::STATE_DEFAULT);
}

} // namespace tavik
