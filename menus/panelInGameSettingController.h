#pragma once
// The captions of the pause menu inside play (its buttons belong to the in-game menu), and the
// back key that closes it: the in-game menu's animation controller, three levels up, goes back
// to its default state.
#include <string>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Label.h"
#include "platform/Material.h"
#include "platform/NodeHandle.h"

namespace tavik {

class Animator;

class panelInGameSettingController : public Component {
public:
    static void describe(TypeBuilder<panelInGameSettingController>& t);
    void changeFont(const std::string& fontType);

    CompRef<Label> titleText, suaraText, btnSoundOn, btnSoundOff, btnContinue, btnMenu;
    CompRef<Label> btnShare; // the share button's caption, as the result screen's
    NodeHandle btnZarvo;     // the partner button, Indonesian only
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;

protected:
    void activated() override;
    void tick() override;

private:
    Animator* _animator = nullptr;
};

} // namespace tavik
