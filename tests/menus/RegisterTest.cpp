// The registration form in both of its modes, played through taps: the node name decides the
// mode, an empty name is refused with the error where the player looks, choosing female blocks
// submitting, a double tap registers once, the random name comes from the player's language,
// and the profile editor stores a new name that the status page then shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "menus/MenuRegisterController.h"
#include "platform/Dropdown.h"
#include "platform/InputField.h"
#include "platform/Label.h"
#include "tests/menus/MenuFixture.h"

namespace tavik {
namespace {

using testing::Menus;
using GC = GameController;

// Reaches the form by two roads: the Registration fixture goes from the menu through New Game into
// the registration scene, and the last test opens the same controller as the profile panel inside
// the menu. Input goes through taps, the input field and the dropdown, and results are read from
// labels, from the saved record and from the game's state. Registration ends in play, while the
// profile editor stays in the menu. Pointers into the scene belong to the current runtime, so
// toForm() fetches the controller anew after each boot.
constexpr const char* FORM = "Root/Form/";

class Registration : public Menus {
protected:
    // From a stored language through New Game to the registration form.
    void toForm(const std::string& language) {
        // storeRecord has already marked the language as chosen, so the form comes up in this
        // language without the language panel. The stored record holds no run that New Game would
        // warn about.
        storeRecord([&](SaveData& d) { d.Language = language; });
        boot();
        ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 700));
        tap(std::string(MENU) + "panelMainMenu/NewGame");
        ASSERT_TRUE(untilState(GC::STATE_REGISTER));
        // The form's state begins under the loading screen, and taps wait until that is gone.
        ASSERT_TRUE(rt->runUntil([&] { return !game->loadingRoot()->activeInHierarchy(); }, 600));
        form = at("Root")->getComponent<MenuRegisterController>();
        ASSERT_NE(form, nullptr);
    }
    // The path must lead to a node with a label, as neither step is checked for null.
    std::string label(const std::string& path) { return at(path)->getComponent<Label>()->text(); }
    InputField& name(const std::string& base = FORM) {
        return *at(base + "NameInput")->getComponent<InputField>();
    }
    MenuRegisterController* form = nullptr;
};

TEST_F(Registration, AnEmptyNameIsRefusedWithTheErrorUnderTheField) {
    toForm("English");
    EXPECT_TRUE(form->registrationMode());
    EXPECT_EQ(label(std::string(FORM) + "Title"), "Student Registration Form");
    tap(std::string(FORM) + "Submit");
    EXPECT_EQ(label(std::string(FORM) + "Error"), "Name must be filled");
    // The error sits right under the name field, on the form and on the screen.
    const RectF error = at(std::string(FORM) + "Error")->canvasRect();
    const RectF field = at(std::string(FORM) + "NameInput")->canvasRect();
    // Rectangles are measured from their lower edge with y growing upwards. With the field at 400,
    // the top of the error must lie below 401 and its lower edge above 280; it must also not drop
    // below 0, the edge of the canvas.
    EXPECT_LT(error.y + error.height, field.y + 1);
    EXPECT_GT(error.y, field.y - 120);
    EXPECT_GE(error.y, 0);
    // Submitting changes the state over several frames, so a wrongly accepted empty name would
    // show only after some time.
    rt->runFrames(30);
    EXPECT_EQ(game->stateManager_currentState, GC::STATE_REGISTER);
}

TEST_F(Registration, FemaleBlocksSubmittingAndMaleRegistersOnceIntoPlay) {
    toForm("Indonesia");
    tap(std::string(FORM) + "NameInput");
    name().insert("Budi");
    tap(std::string(FORM) + "Female");
    EXPECT_FALSE(interactable(std::string(FORM) + "Submit"));
    EXPECT_TRUE(shown(std::string(FORM) + "Female/Mark"));
    EXPECT_FALSE(shown(std::string(FORM) + "Male/Mark"));
    // The name is filled in already, so the blocked button is the only thing left that can hold
    // this submit back.
    tap(std::string(FORM) + "Submit");
    rt->runFrames(10);
    EXPECT_EQ(game->stateManager_currentState, GC::STATE_REGISTER);
    tap(std::string(FORM) + "Male");
    EXPECT_TRUE(interactable(std::string(FORM) + "Submit"));
    // A month from the dropdown, then a double tap on submit.
    at(std::string(FORM) + "Month")->getComponent<Dropdown>()->setValue(5);
    tap(std::string(FORM) + "Submit");
    // tap() fails on a node it cannot find, so the form must still stand after the first tap, and
    // the second one must not disturb the way into play.
    tap(std::string(FORM) + "Submit");
    ASSERT_TRUE(untilState(GC::STATE_GAMEPLAY));
    EXPECT_EQ(record().Name, "Budi");
    EXPECT_EQ(record().Gender, "COWOK");
    EXPECT_EQ(record().SchoolName, "Sekolah Menengah Keatas");
    EXPECT_EQ(record().birthmonth, "5");
}

TEST_F(Registration, TheNameIsCappedInCodePoints) {
    toForm("Korea");
    tap(std::string(FORM) + "NameInput");
    name().insert("가나다라마바사아자차카타파하가나다라마바사");
    // 21 syllables go in and the first 16 stay. In UTF-8 each of them takes three bytes, so a
    // limit counted in bytes would cut far earlier and could split a character.
    EXPECT_EQ(name().text(), "가나다라마바사아자차카타파하가나")
        << MenuRegisterController::NAME_LIMIT << " code points";
    EXPECT_EQ(label(std::string(FORM) + "School/Name"), "문호");
    EXPECT_TRUE(shown(std::string(FORM) + "MonthKorea"));
    EXPECT_FALSE(shown(std::string(FORM) + "Month"));
}

TEST_F(Registration, TheRandomNameComesFromThePlayersLanguage) {
    // Holds pointers to the controller's own lists, so nothing is copied and the draws are
    // compared with the very names the form uses.
    const std::map<std::string, const std::vector<std::string>*> lists{
        {"English", &MenuRegisterController::engName()},
        {"Indonesia", &MenuRegisterController::indoName()},
        {"Korea", &MenuRegisterController::korName()}};
    for (const auto& [language, names] : lists) {
        SCOPED_TRACE(language);
        // Boots a new session for each language, which replaces the runtime and the form of the
        // round before.
        toForm(language);
        std::map<std::string, int> seen;
        for (int i = 0; i < 300; ++i) {
            tap(std::string(FORM) + "RandomName");
            const std::string drawn = name().text();
            ASSERT_NE(std::find(names->begin(), names->end(), drawn), names->end()) << drawn;
            ++seen[drawn];
        }
        // A draw stuck on a few names would pass the check above, so 300 draws must give more than
        // 10 different ones. This stands before the lookups below, which would add a missing name
        // to the map.
        EXPECT_GT(seen.size(), 10u);
        if (language == "Korea") {
            EXPECT_GT(seen["건우"], seen["도윤"]) << "건우 stands twice in the list";
        }
    }
}

TEST_F(Registration, TheBackKeyReturnsToTheMainMenu) {
    toForm("English");
    rt->back();
    EXPECT_TRUE(untilState(GC::STATE_MAINMENU));
}

// Uses the plain menu fixture, because this form is a panel of the main menu and no change of
// state leads to it.
TEST_F(Menus, TheProfileEditorStoresANewNameThatTheStatusPageShows) {
    storeRecord([](SaveData& d) {
        d.Name = "Budi";
        d.Gender = "COWOK";
        d.Semester = 1;
        d.birthmonth = "5";
    });
    boot();
    ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 700));
    tapAndFade(std::string(MENU) + "panelMainMenu/Profile");
    const std::string form = std::string(MENU) + "panelProfile/Form/";
    ASSERT_TRUE(shown(std::string(MENU) + "panelProfile"));
    EXPECT_FALSE(
        at(std::string(MENU) + "panelProfile")->getComponent<MenuRegisterController>()->registrationMode());
    InputField& field = *at(form + "NameInput")->getComponent<InputField>();
    EXPECT_EQ(field.text(), "Budi");
    // The month is stored as the text 5 and has to come back as the dropdown's value 5.
    EXPECT_EQ(at(form + "Month")->getComponent<Dropdown>()->value(), 5);
    field.setText("Bima");
    tapAndFade(form + "Submit");
    EXPECT_FALSE(shown(std::string(MENU) + "panelProfile"));
    EXPECT_EQ(game->stateManager_currentState, GC::STATE_MAINMENU) << "the profile stores without leaving";
    EXPECT_EQ(record().Name, "Bima");
    // Opens the status page only after the change, so the name on it shows that the page follows
    // the edited record.
    tapAndFade(std::string(MENU) + "panelMainMenu/Continue");
    EXPECT_EQ(at(std::string(MENU) + "panelStatus/Card/Name")->getComponent<Label>()->text(), "Bima");
}

} // namespace
} // namespace tavik
