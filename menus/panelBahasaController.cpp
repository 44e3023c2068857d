/*
 * Rewrites the title on each activation; a missing game controller or record counts as a language
 * other than English.
 */
#include "menus/panelBahasaController.h"

#include "core/GameController.h"

namespace tavik {

void panelBahasaController::activated() {
    GameController* g = GameController::Instance();
    const bool english = g && g->SaveData() && g->SaveData()->CurrentSaveData.Language == "English";
    if (Label* l = txtJudul.get()) l->setText(english ? "CHOOSE LANGUAGE" : "PILIH BAHASA");
}

} // namespace tavik
