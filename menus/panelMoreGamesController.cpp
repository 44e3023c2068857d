/*
 * Captions the more-games panel, opens game addresses and handles its back key. activated reads
 * the record's language, and localize hands the face to changeFont before the captions are
 * written. tick leaves through the main menu found in a scene reference, which also tells it
 * whether the credits are up.
 */
#include "menus/panelMoreGamesController.h"

#include "localization/ScreenLanguage.h"
#include "menus/MainMenuController.h"
#include "menus/MenuSupport.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace tavik {

void panelMoreGamesController::describe(TypeBuilder<panelMoreGamesController>& t) {
    t.field("txtJudul", &panelMoreGamesController::txtJudul)
        .field("txtAllGames", &panelMoreGamesController::txtAllGames)
        .field("txtCredits", &panelMoreGamesController::txtCredits)
        .field("txtNews", &panelMoreGamesController::txtNews)
        .field("mainMenuController", &panelMoreGamesController::mainMenuController);
    t.field("romanFont", &panelMoreGamesController::romanFont)
        .field("hangulFont", &panelMoreGamesController::hangulFont);
    t.field("romanFontSDF", &panelMoreGamesController::romanFontSDF)
        .field("hangulFontSDF", &panelMoreGamesController::hangulFontSDF);
    t.operation("clickGames", &panelMoreGamesController::clickGames);
}

void panelMoreGamesController::changeFont(const std::string& fontType) {
    setFace(fontType, romanFont, hangulFont, {txtJudul.get(), txtAllGames.get(), txtCredits.get()});
}

void panelMoreGamesController::activated() {
    auto lang = ScreenLanguage::localize(recordLanguage(), [this](const std::string& f) { changeFont(f); });
    // With no language found, the captions stay as they are and no greeting is written.
    if (!lang) return;
    ScreenLanguage::setText(txtJudul.get(), *lang, "MORE GAMES", "GAMES LAINNYA", "다른 게임");
    ScreenLanguage::setText(txtAllGames.get(), *lang, "All games", "Semua games", "모든 게임");
    ScreenLanguage::setText(txtCredits.get(), *lang, "Credits", "Kredit", "만든 사람들");
    // The news request starts after this (the news line is a child): an answer replaces the greeting.
    ScreenLanguage::setText(txtNews.get(), *lang, "Have fun in Tavik!", "Selamat bermain di Tavik!",
                            "Tavik에서 즐거운 시간 보내세요!");
}

// The address comes from the button that was pressed. If the platform offers no device service,
// the click does nothing.
void panelMoreGamesController::clickGames(const std::string& url) {
    if (Device* device = services().device) device->openUrl(url); // http and https only
}

void panelMoreGamesController::tick() {
    const Input* in = services().input;
    if (!in || !in->backPressed) return;
    // The credits check needs the menu, since the handle of that panel is stored there. If the
    // credits node is missing, the key closes this panel as usual; without a menu, the panel
    // switches off its own node.
    if (MainMenuController* menu = mainMenuController.get()) {
        // The credits open from this panel and lie above it while they run: the key is theirs.
        if (Node* credits = world().get(menu->panelCredits); credits && credits->activeSelf()) return;
        menu->closePanelMoreGames();
    } else
        node().setActive(false);
}

} // namespace tavik
