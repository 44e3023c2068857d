#pragma once
// The main menu's button column: its five captions and their face by the player's language,
// each time it becomes active.
#include <string>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Label.h"
#include "platform/Material.h"

namespace tavik {

class panelMainMenuController : public Component {
public:
    static void describe(TypeBuilder<panelMainMenuController>& t);
    void changeFont(const std::string& fontType);

    CompRef<Label> txtContinue, txtNewGame, txtGallery, txtMoreGames, txtExit;
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;

protected:
    void activated() override;
};

} // namespace tavik
