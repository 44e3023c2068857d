#include "menus/panelBahasaController.h"

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"

namespace tavik {

void panelBahasaController::activated() {
    // A first start knows no language yet: the title asks in all three.
    GameController* g = GameController::Instance();
    const auto lang =
        ScreenLanguage::parse(g && g->SaveData() ? g->SaveData()->CurrentSaveData.Language : "");
    if (Label* l = txtJudul.get())
        l->setText(lang ? ScreenLanguage::pick(*lang, "CHOOSE LANGUAGE", "PILIH BAHASA", "언어 선택")
                        : std::string(FIRST_START_TITLE));
}

} // namespace tavik
