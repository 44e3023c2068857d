#pragma once
// The main menu's settings panel: music on or off, the interface language (three choices,
// applied and saved at once, the panel relabelling itself in the new language and face), the
// games service's sign-in and sign-out, the credits and achievements buttons, and the partner
// banner shown in Indonesian only. The back key closes it.
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Material.h"
#include "platform/NodeHandle.h"
#include "platform/Sprite.h"

namespace tavik {

class settingController : public Component {
public:
    static void describe(TypeBuilder<settingController>& t);

    void changeLanguageMainMenu(const std::string& lang);
    void soundOn();
    void soundOff();
    void buttonGoogleClick();
    void callBackSignUpGoogle(bool check);
    void changeFont(const std::string& fontType);

    // ---- scene fields ----
    CompRef<Label> title, txtSuara, suaraOn, suaraOff, txtBahasa, bahasaEnglish, bahasaIndonesia;
    CompRef<Label> txtButtonGoogle, txtBtnCredits;
    CompRef<Image> checkSoundOnImg, checkSoundOffImg, checkIndoImg, checkEnglishImg, checkKoreaImg;
    std::vector<SpritePtr> checkImg; // [0] an empty box, [1] a ticked one
    NodeHandle bannerZarvo;
    CompRef<Button> btnAchievement;
    FontPtr margotFont, titiliumFont, hangulFont;
    MaterialPtr margotFontSDF, titiliumFontSDF, hangulFontSDF;
    std::string googleSignInText, googleSignOutText;

protected:
    void beforeFirstTick() override;
    void tick() override;

private:
    void showSound(bool on);
    void appendDebug(const std::string& text);
};

} // namespace tavik
