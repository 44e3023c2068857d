/*
 * Looks up the language through the game singleton and puts one of two faces on a list of labels,
 * where a missing game, record, face or label means nothing to do.
 */
#include "menus/MenuSupport.h"

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"

namespace tavik {

std::string recordLanguage() {
    GameController* game = GameController::Instance();
    return game && game->SaveData() ? game->SaveData()->CurrentSaveData.Language : std::string();
}

void setFace(const std::string& fontType, const FontPtr& roman, const FontPtr& hangul,
             std::initializer_list<Label*> labels) {
    auto font = ScreenLanguage::parseFont(fontType);
    if (!font) return;
    // Any parsed font other than Hangul takes the roman face.
    const FontPtr& face = *font == ScreenLanguage::Font::Hangul ? hangul : roman;
    if (!face) return;
    for (Label* label : labels)
        if (label) label->setFont(face);
}

} // namespace tavik
