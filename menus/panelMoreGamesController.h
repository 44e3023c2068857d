#pragma once
// The more-games panel (panel "panelMoreGames" of the main menu): its title, the all-games and
// credits buttons and the news line's greeting (until a news answer replaces it) and their face by
// language; each game's button passes that game's address (set on the button in the scene) to
// clickGames, which opens it in the system browser. Only http and https addresses are opened:
// the device refuses anything else, so a scene cannot make the button start a program or open
// a file. The panel also leads to the credits, which lie above it while they run. The back key
// goes back to the button column (not while the credits are up).
#include <string>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Label.h"
#include "platform/Material.h"

namespace tavik {

class MainMenuController;

class panelMoreGamesController : public Component {
public:
    static void describe(TypeBuilder<panelMoreGamesController>& t);
    void clickGames(const std::string& url);
    void changeFont(const std::string& fontType);

    CompRef<Label> txtJudul, txtAllGames, txtCredits, txtNews;
    CompRef<MainMenuController> mainMenuController;
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;

protected:
    void activated() override;
    void tick() override;
};

} // namespace tavik
