/*
 * Writes the button captions for the recorded language on each activation, so a language changed
 * while the panel was off shows when it comes back.
 */
#include "menus/panelMainMenuController.h"

#include "localization/ScreenLanguage.h"
#include "menus/MenuSupport.h"

namespace tavik {

void panelMainMenuController::describe(TypeBuilder<panelMainMenuController>& t) {
    t.field("txtContinue", &panelMainMenuController::txtContinue)
        .field("txtNewGame", &panelMainMenuController::txtNewGame);
    t.field("txtGallery", &panelMainMenuController::txtGallery)
        .field("txtMoreGames", &panelMainMenuController::txtMoreGames);
    t.field("txtExit", &panelMainMenuController::txtExit);
    t.field("romanFont", &panelMainMenuController::romanFont)
        .field("hangulFont", &panelMainMenuController::hangulFont);
    t.field("romanFontSDF", &panelMainMenuController::romanFontSDF)
        .field("hangulFontSDF", &panelMainMenuController::hangulFontSDF);
}

// activated passes this to the localizer as a callback, which supplies the font type. A new
// caption has to be added to this list as well as to the texts in activated, or it would keep its
// old face.
void panelMainMenuController::changeFont(const std::string& fontType) {
    setFace(fontType, romanFont, hangulFont,
            {txtContinue.get(), txtNewGame.get(), txtGallery.get(), txtMoreGames.get(), txtExit.get()});
}

void panelMainMenuController::activated() {
    auto lang = ScreenLanguage::localize(recordLanguage(), [this](const std::string& f) { changeFont(f); });
    // With no language to go by, the captions keep the text they had.
    if (!lang) return;
    ScreenLanguage::setText(txtContinue.get(), *lang, "Continue", "Melanjutkan", "계속하기");
    ScreenLanguage::setText(txtNewGame.get(), *lang, "New Game", "Mulai Baru", "새 게임");
    ScreenLanguage::setText(txtGallery.get(), *lang, "Extra", "Extra", "기타");
    ScreenLanguage::setText(txtMoreGames.get(), *lang, "More Games", "Games Lainnya", "다른 게임");
    ScreenLanguage::setText(txtExit.get(), *lang, "Exit", "Keluar", "나가기");
}

} // namespace tavik
