#pragma once
// The exit confirmation (panel "panelClose" of the main menu): its captions and face by
// language, and a message that names the person the player would leave behind (the friend gets
// a message of their own). The exit button quits the game once every saved change is on the
// disk; the cancel button and the back key go back to the button column.
#include <string>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Label.h"
#include "platform/Material.h"

namespace tavik {

class MainMenuController;

class panelExitController : public Component {
public:
    static void describe(TypeBuilder<panelExitController>& t);
    void exitNow();
    // The back key: back to the button column.
    void cancel();
    void changeFont(const std::string& fontType);

    CompRef<Label> txtTitle, txtText, txtBtnCancel, txtBtnExit;
    CompRef<MainMenuController> mainMenuController;
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;

protected:
    void activated() override;
    void tick() override;
};

} // namespace tavik
