/*
 * Fills the rate prompt on activation and turns each answer into a change of the live record. The
 * three answers follow one path: change CurrentSaveData, then call saveAndClose(), which writes
 * the record and hides the node. That order matters, since a change made after the save would stay
 * in memory only. closeButton() bypasses this path, and tick() maps the back key to it.
 */
#include "menus/alertBoxController.h"

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"
#include "menus/MenuSupport.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Services.h"

namespace tavik {

namespace {
// Null when there is no game, so each caller tests the result before touching the record.
SaveDataHelper* record() {
    GameController* game = GameController::Instance();
    return game ? game->SaveData() : nullptr;
}
} // namespace

void alertBoxController::describe(TypeBuilder<alertBoxController>& t) {
    t.field("imgPlace", &alertBoxController::imgPlace)
        .field("spriteRateUs", &alertBoxController::spriteRateUs);
    t.field("txtTitleRate", &alertBoxController::txtTitleRate)
        .field("txtBtnNo", &alertBoxController::txtBtnNo);
    t.field("txtBtnRate", &alertBoxController::txtBtnRate)
        .field("txtBtnLater", &alertBoxController::txtBtnLater);
    t.field("romanFont", &alertBoxController::romanFont).field("hangulFont", &alertBoxController::hangulFont);
    t.field("romanFontSDF", &alertBoxController::romanFontSDF)
        .field("hangulFontSDF", &alertBoxController::hangulFontSDF);
    t.field("storeUrl", &alertBoxController::storeUrl);
    t.operation("goRate", &alertBoxController::goRate);
    t.operation("noRate", &alertBoxController::noRate);
    t.operation("laterRate", &alertBoxController::laterRate);
    t.operation("closeButton", &alertBoxController::closeButton);
}

void alertBoxController::changeFont(const std::string& fontType) {
    setFace(fontType, romanFont, hangulFont,
            {txtTitleRate.get(), txtBtnNo.get(), txtBtnRate.get(), txtBtnLater.get()});
}

void alertBoxController::activated() {
    if (Image* place = imgPlace.get(); place && !spriteRateUs.empty()) {
        RandomSource* random = services().random;
        // The result is used directly as an index, so range() has to leave its upper bound out:
        // three pictures need 0, 1 or 2. Without a random source the first picture is shown.
        int i = random ? random->range(0, static_cast<int>(spriteRateUs.size())) : 0;
        place->setSprite(spriteRateUs[static_cast<std::size_t>(i)]);
    }
    auto lang = ScreenLanguage::localize(recordLanguage(), [this](const std::string& f) { changeFont(f); });
    // With an unrecognised language the captions keep the text they already have.
    if (!lang) return;
    // The texts are passed in the order English, Indonesian, Korean.
    ScreenLanguage::setText(txtTitleRate.get(), *lang, "Rate", "Rate", "등급");
    ScreenLanguage::setText(txtBtnNo.get(), *lang, "No", "Tidak", "아니");
    ScreenLanguage::setText(txtBtnRate.get(), *lang, "Rate", "Rate", "등급");
    ScreenLanguage::setText(txtBtnLater.get(), *lang, "Later", "Nanti", "후에");
}

void alertBoxController::goRate() {
    if (SaveDataHelper* r = record()) r->CurrentSaveData.rateDone = true;
    saveAndClose();
    // Opened last, so the answer is already stored and the prompt hidden when the player leaves
    // for the store.
    if (Device* device = services().device) device->openUrl(storeUrl); // http and https only
}

void alertBoxController::noRate() {
    if (SaveDataHelper* r = record()) r->CurrentSaveData.rateDone = true;
    saveAndClose();
}

// rateDone is left alone here; only the date is changed. Without a device there is no date to
// store, but the prompt still saves and closes.
void alertBoxController::laterRate() {
    Device* device = services().device;
    if (SaveDataHelper* r = record(); r && device) r->CurrentSaveData.lastOpenRate = device->shortDate();
    saveAndClose();
}

void alertBoxController::closeButton() {
    node().setActive(false);
}

void alertBoxController::saveAndClose() {
    // Without a record nothing is written, yet the panel is still hidden below.
    if (SaveDataHelper* r = record()) r->Save();
    node().setActive(false);
}

void alertBoxController::tick() {
    const Input* in = services().input;
    if (in && in->backPressed) closeButton();
}

} // namespace tavik
