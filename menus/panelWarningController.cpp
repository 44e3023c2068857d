/*
 * Drives two menu dialogs, a warning and a level choice, which share one back-key test and close
 * by switching their own node off. The warning gets its language from localize and passes
 * changeFont to it as the callback that sets the faces. The level choice picks between two
 * languages itself and leaves the fonts alone. Both rewrite their captions on activation, so a
 * language changed while they were closed shows at the next opening.
 */
#include "menus/panelWarningController.h"

#include "localization/ScreenLanguage.h"
#include "menus/MenuSupport.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Services.h"

namespace tavik {

namespace {
// Without an input service the key counts as not pressed.
bool backPressed() {
    const Input* in = services().input;
    return in && in->backPressed;
}
} // namespace

void panelWarningController::describe(TypeBuilder<panelWarningController>& t) {
    t.field("txtJudul", &panelWarningController::txtJudul).field("txtDesc", &panelWarningController::txtDesc);
    t.field("txtOk", &panelWarningController::txtOk).field("txtCancel", &panelWarningController::txtCancel);
    t.field("margotFont", &panelWarningController::margotFont)
        .field("titiliumFont", &panelWarningController::titiliumFont);
    t.field("hangulFont", &panelWarningController::hangulFont);
    t.field("margotFontSDF", &panelWarningController::margotFontSDF)
        .field("titiliumFontSDF", &panelWarningController::titiliumFontSDF);
    t.field("hangulFontSDF", &panelWarningController::hangulFontSDF);
    t.operation("close", &panelWarningController::close);
}

void panelWarningController::close() {
    node().setActive(false);
}

void panelWarningController::changeFont(const std::string& fontType) {
    auto font = ScreenLanguage::parseFont(fontType);
    // An unrecognised font name leaves all four labels in their present face.
    if (!font) return;
    if (*font == ScreenLanguage::Font::Hangul) {
        setFace(fontType, nullptr, hangulFont, {txtJudul.get(), txtDesc.get(), txtOk.get(), txtCancel.get()});
    } else {
        // Roman text needs two calls because the heading and buttons use one face and the
        // description another, whereas the Hangul branch puts a single face on all four labels.
        // The slot for the script not in use is passed as null.
        setFace(fontType, margotFont, nullptr, {txtJudul.get(), txtOk.get(), txtCancel.get()});
        setFace(fontType, titiliumFont, nullptr, {txtDesc.get()});
    }
}

void panelWarningController::activated() {
    auto lang = ScreenLanguage::localize(recordLanguage(), [this](const std::string& f) { changeFont(f); });
    if (!lang) return;
    ScreenLanguage::setText(txtJudul.get(), *lang, "WARNING!!", "PERINGATAN!!", "경고!");
    ScreenLanguage::setText(txtDesc.get(), *lang,
                            "Starting new game will replace the progress of previous game session",
                            "Memulai game baru akan menghapus progres game lama yang sedang berjalan",
                            "새 게임을 시작하면 이전 게임 세션의 진행사항은 덮어씌워집니다");
    ScreenLanguage::setText(txtOk.get(), *lang, "OK", "Mengerti", "확인");
    ScreenLanguage::setText(txtCancel.get(), *lang, "Cancel", "Batalkan", "취소");
}

void panelWarningController::tick() {
    if (backPressed()) close();
}

void panelNewGameController::describe(TypeBuilder<panelNewGameController>& t) {
    t.field("txtJudul", &panelNewGameController::txtJudul)
        .field("txtCeritaUtama", &panelNewGameController::txtCeritaUtama);
    t.field("txtCeritaTambahan", &panelNewGameController::txtCeritaTambahan);
    t.operation("closePanel", &panelNewGameController::closePanel);
}

void panelNewGameController::closePanel() {
    node().setActive(false);
}

void panelNewGameController::activated() {
    // This panel has English and Indonesian only; everything else reads Indonesian.
    const bool english = recordLanguage() == ScreenLanguage::ENGLISH;
    // Each label is tested on its own, so one missing from the scene does not stop the others from
    // being set.
    if (Label* l = txtJudul.get()) l->setText(english ? "CHOOSE LEVEL" : "PILIH LEVEL");
    if (Label* l = txtCeritaUtama.get()) l->setText(english ? "Main Story" : "Cerita Utama");
    if (Label* l = txtCeritaTambahan.get()) l->setText(english ? "Additional Story" : "Cerita Tambahan");
}

void panelNewGameController::tick() {
    if (backPressed()) closePanel();
}

} // namespace tavik
