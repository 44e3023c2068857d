/*
 * Opens the credits with music and a title, then leaves them on a tap or the back key. Both ways
 * out go through skip, which obeys canSkip: activated clears it, allowSkip raises it after a
 * second, and the first accepted skip clears it again.
 */
#include "menus/panelCreditsController.h"

#include "audio/SoundManager.h"
#include "localization/ScreenLanguage.h"
#include "menus/MainMenuController.h"
#include "menus/MenuSupport.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Services.h"

namespace tavik {

void panelCreditsController::describe(TypeBuilder<panelCreditsController>& t) {
    t.field("txtJudul", &panelCreditsController::txtJudul).field("canSkip", &panelCreditsController::canSkip);
    t.operation("skip", &panelCreditsController::skip);
}

void panelCreditsController::activated() {
    canSkip = false;
    SoundManager::PlayBackgroundMusic(CREDITS_MUSIC, true, false);
    if (Label* title = txtJudul.get()) {
        const auto lang = ScreenLanguage::parse(recordLanguage());
        // Without a known language the title falls back to the Indonesian word.
        title->setText(lang ? ScreenLanguage::pick(*lang, "CREDITS", "KREDIT", "만든 사람들") : "KREDIT");
    }
    startTask(allowSkip());
}

Task panelCreditsController::allowSkip() {
    co_await waitSeconds(SKIP_DELAY);
    canSkip = true;
}

void panelCreditsController::skip() {
    if (!canSkip) return;
    canSkip = false; // the fade takes a while: one close per opening
    // With no main menu above, the panel just switches itself off, without a fade.
    if (MainMenuController* menu = threeLevelsUp<MainMenuController>(node()))
        menu->closePanelCredits();
    else
        node().setActive(false);
}

void panelCreditsController::tick() {
    const Input* in = services().input;
    if (in && in->backPressed) skip();
}

} // namespace tavik
