/*
 * Fills the exit dialog from the record each time it opens and carries out the player's answer.
 * activated hands changeFont to the localizer, then writes the captions and a question that
 * depends on two names from the record. exitNow flushes the preferences before it quits, and tick
 * sends the back key to cancel.
 */
#include "menus/panelExitController.h"

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"
#include "menus/MainMenuController.h"
#include "menus/MenuSupport.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"

namespace tavik {

void panelExitController::describe(TypeBuilder<panelExitController>& t) {
    t.field("txtTitle", &panelExitController::txtTitle).field("txtText", &panelExitController::txtText);
    t.field("txtBtnCancel", &panelExitController::txtBtnCancel)
        .field("txtBtnExit", &panelExitController::txtBtnExit);
    t.field("mainMenuController", &panelExitController::mainMenuController);
    t.field("romanFont", &panelExitController::romanFont)
        .field("hangulFont", &panelExitController::hangulFont);
    t.field("romanFontSDF", &panelExitController::romanFontSDF)
        .field("hangulFontSDF", &panelExitController::hangulFontSDF);
    t.operation("exitNow", &panelExitController::exitNow);
}

void panelExitController::changeFont(const std::string& fontType) {
    setFace(fontType, romanFont, hangulFont,
            {txtTitle.get(), txtText.get(), txtBtnCancel.get(), txtBtnExit.get()});
}

void panelExitController::activated() {
    auto lang = ScreenLanguage::localize(recordLanguage(), [this](const std::string& f) { changeFont(f); });
    // Without a language the dialog keeps the texts it already has.
    if (!lang) return;
    // Both names stay empty without a record. Two empty names are equal, so the question is then
    // the general one that names nobody.
    std::string person, friendName;
    if (GameController* game = GameController::Instance(); game && game->SaveData()) {
        person = game->SaveData()->GetPersonInterest();
        friendName = game->SaveData()->bestFriendName();
    }
    ScreenLanguage::setText(txtTitle.get(), *lang, "Exit", "Keluar", "나가기");
    if (Label* text = txtText.get()) {
        // The two names are compared as text. If the first is Rika and the second is not, the
        // question asks about leaving Rika; if both are the same, the general wording is used.
        if (person == friendName)
            text->setText(ScreenLanguage::pick(*lang, "Are you sure want to back to your Tavik Life ?",
                                               "Apa anda ingin kembali ke kehidupan Tavik lagi ?",
                                               "다시 Tavik 속 인생으로 돌아갈까요?"));
        else
            text->setText(ScreenLanguage::pick(*lang, "Are you sure want to leave " + person + " alone ?",
                                               "Apa anda yakin mau meninggalkan " + person + " ?",
                                               "혼자 " + person + "를 떠나실 건가요? "));
    }
    ScreenLanguage::setText(txtBtnCancel.get(), *lang, "Cancel", "Cancel", "취소");
    ScreenLanguage::setText(txtBtnExit.get(), *lang, "Exit", "Keluar", "나가기");
}

void panelExitController::exitNow() {
    // The record and settings reach the disk before the window goes: a quit never loses the
    // last tap's save, even on a platform that kills the process right after.
    if (PreferenceStore* prefs = services().prefs) prefs->flush();
    // Without a device the request only leaves a warning in the log, and the dialog stays open.
    if (Device* device = services().device)
        device->quit();
    else
        log::warning("exit asked for with no device to quit");
}

void panelExitController::cancel() {
    // The menu comes from a scene field here, not from a search up the node tree; if it is not
    // set, the panel just hides itself.
    if (MainMenuController* menu = mainMenuController.get())
        menu->closePanelCloseGames();
    else
        node().setActive(false);
}

void panelExitController::tick() {
    const Input* in = services().input;
    if (in && in->backPressed) cancel();
}

} // namespace tavik
