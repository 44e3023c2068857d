#pragma once
// The student's registration form, which is also the profile editor: on a node named "Root"
// (scene "UI_Register") submitting registers the run and starts play; anywhere else (the main
// menu's profile panel) it stores the changes and the panel fades out. Name, gender (choosing
// female blocks submitting: only the male route can be registered, and the form says so), birth
// month and the school line; an empty name, the closed route and a name field that is full show
// their note in the player's language on the error line under the name.
#include <string>
#include <vector>

#include "menus/SchoolLine.h"
#include "platform/Button.h"
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Dropdown.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Label.h"
#include "platform/Material.h"
#include "platform/Sprite.h"
#include "record/NameRule.h"

namespace tavik {

class MenuRegisterController : public Component {
public:
    static void describe(TypeBuilder<MenuRegisterController>& t);

    // The longest name the banner and the status page hold, in code points.
    static constexpr int NAME_LIMIT = NameRule::LIMIT;
    // The options of the standard birth-month dropdown (the Korean one keeps its scene options).
    static const std::vector<std::string>& englishMonths();
    static const std::vector<std::string>& indonesianMonths();
    static const std::vector<std::string>& indoName();
    static const std::vector<std::string>& engName();
    static const std::vector<std::string>& korName();

    const std::string& PlayerName() const;
    bool registrationMode() const { return sceneName == "Root"; }

    void changeGender(int gender);
    void setBirthMonth(int value) { birthMonthValue = value; }
    void randomName();
    void SaveRegister();
    void updateRegister();
    void closeRegister();
    void backToMainMenu();
    void changeFont(const std::string& fontType);

    // ---- scene fields ----
    CompRef<InputField> _playerName;
    CompRef<Label> _ErrorField, regNoLabel, regNoText, nameLabel, genreLabel, birthMonth, SMALabel,
        schoolName, RegFormLabel, maleGUI, femaleGUI, submitBtn, backBtn;
    CompRef<Image> imgFoto;
    std::vector<NodeHandle> imgCircle;
    std::vector<SpritePtr> pasPhoto;
    CompRef<Dropdown> birthMonthDropDown, birthMonthDropDownKorea;
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;

    bool _successRegister = false;
    int birthMonthValue = 0;
    int genderInput = 1;
    std::string ERROR_INPUTNAME_MESSAGE;
    std::string sceneName;

protected:
    void created() override;
    void activated() override;
    void beforeFirstTick() override;
    void tick() override;

private:
    bool nameMissing();
    void showNote(const std::string& note);
    void clearNote(const std::string& note); // only when the error line shows that note
    std::string routeClosedMessage_, nameFullMessage_;
    SchoolLine schoolLine_;
    void fadeOut();
    Button* submitButton() const;
};

} // namespace tavik
