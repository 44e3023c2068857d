#pragma once
// The rate prompt of the in-game screen (its panel "PanelRate"; the game flow decides when it
// shows). When it becomes active it shows one of its pictures at random and sets its captions
// and face by language. Rate marks the prompt done, saves and opens the game's page in the app
// store (the store address is a scene setting, http or https); No marks it done and saves;
// Later stores today's short date, so the prompt waits for another day, and saves. Close and
// the back key hide it and store nothing.
#include <string>
#include <vector>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Material.h"

namespace tavik {

class alertBoxController : public Component {
public:
    static void describe(TypeBuilder<alertBoxController>& t);
    void goRate();
    void noRate();
    void laterRate();
    void closeButton();
    void changeFont(const std::string& fontType);

    CompRef<Image> imgPlace;
    std::vector<SpritePtr> spriteRateUs;
    CompRef<Label> txtTitleRate, txtBtnNo, txtBtnRate, txtBtnLater;
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;
    std::string storeUrl;

protected:
    void activated() override;
    void tick() override;

private:
    void saveAndClose();
};

} // namespace tavik
