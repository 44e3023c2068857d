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

void panelMainMenuController::changeFont(const std::string& fontType) {
    setFace(fontType, romanFont, hangulFont,
            {txtContinue.get(), txtNewGame.get(), txtGallery.get(), txtMoreGames.get(), txtExit.get()});
}

void panelMainMenuController::activated() {
    auto lang = ScreenLanguage::localize(recordLanguage(), [this](const std::string& f) { changeFont(f); });
    if (!lang) return;
    auto set = [&](const CompRef<Label>& ref, std::string_view en, std::string_view id, std::string_view ko) {
        if (Label* l = ref.get()) l->setText(ScreenLanguage::pick(*lang, en, id, ko));
    };
    set(txtContinue, "Continue", "Melanjutkan", "계속하기");
    set(txtNewGame, "New Game", "Mulai Baru", "새 게임");
    set(txtGallery, "Extra", "Extra", "기타");
    set(txtMoreGames, "More Games", "Games Lainnya", "다른 게임");
    set(txtExit, "Exit", "Keluar", "나가기");
}

} // namespace tavik
