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

// A plain C string, so it has to be wrapped in std::string before a node name can be added to it.
constexpr const char* FORM = "Root/Form/";

// toForm() comes first in each test of this fixture; before it there is no form and the helpers
// have no nodes to look up.
class Registration : public Menus {
protected:
    // From a stored language through New Game to the registration form.
    void toForm(const std::string& language) {
        storeRecord([&](SaveData& d) { d.Language = language; });
        boot();
        ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 700));
        tap(std::string(MENU) + "panelMainMenu/NewGame");
        ASSERT_TRUE(untilState(GC::STATE_REGISTER));
        // Reaching the register state does not yet mean the loading screen is gone. Its root must
        // be inactive as well, or the first taps could land on it.
        ASSERT_TRUE(rt->runUntil([&] { return !game->loadingRoot()->activeInHierarchy(); }, 600));
        // Looked up again on each call, because the loops below boot several times and a form from
        // an earlier boot is no longer valid.
        form = at("Root")->getComponent<MenuRegisterController>();
        ASSERT_NE(form, nullptr);
    }
    // Unlike text() in the exit tests this checks nothing: the path must name an existing node
    // that has a label.
    std::string label(const std::string& path) { return at(path)->getComponent<Label>()->text(); }
    // The school line as it reads on the screen: its two labels from left to right.
    std::string schoolLine() {
        // The two labels trade places with the language: Korean puts the school's name first, "문호
        // 고등학교", Indonesian last, "Sekolah Menengah Keatas Munho".
        Node* name = at(std::string(FORM) + "School/SMA");
        Node* stored = at(std::string(FORM) + "School/Name");
        // Only the two local pointers are swapped, by the left edges of the labels; the form
        // itself stays as it is.
        if (name->canvasRect().x > stored->canvasRect().x) std::swap(name, stored);
        return name->getComponent<Label>()->text() + " " + stored->getComponent<Label>()->text();
    }
    // The base must end in a slash. The field is fetched at each call, so no reference outlives a
    // reboot.
    InputField& name(const std::string& base = FORM) {
        return *at(base + "NameInput")->getComponent<InputField>();
    }
    // Belongs to the scene, not to the fixture; null until toForm() has succeeded.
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
    // With y growing upward, the error's top edge is y + height and the field's bottom edge is
    // field.y, with one unit of tolerance. For a field at 400, the error's top must stay below 401
    // and, by the next check, its bottom above 280.
    EXPECT_LT(error.y + error.height, field.y + 1);
    EXPECT_GT(error.y, field.y - 120);
    // The message must not drop below the lower edge of the canvas.
    EXPECT_GE(error.y, 0);
    // Leaves time for a change of state that must not come.
    rt->runFrames(30);
    EXPECT_EQ(game->stateManager_currentState, GC::STATE_REGISTER);
}

TEST_F(Registration, FemaleBlocksSubmittingAndMaleRegistersOnceIntoPlay) {
    toForm("Indonesia");
    tap(std::string(FORM) + "NameInput");
    // The text goes straight into the field, as typing would once the tap has given it the focus.
    name().insert("Budi");
    tap(std::string(FORM) + "Female");
    EXPECT_FALSE(interactable(std::string(FORM) + "Submit"));
    EXPECT_TRUE(shown(std::string(FORM) + "Female/Mark"));
    EXPECT_FALSE(shown(std::string(FORM) + "Male/Mark"));
    // A tap on the greyed button must do nothing, even though the name is already filled in.
    tap(std::string(FORM) + "Submit");
    rt->runFrames(10);
    EXPECT_EQ(game->stateManager_currentState, GC::STATE_REGISTER);
    tap(std::string(FORM) + "Male");
    EXPECT_TRUE(interactable(std::string(FORM) + "Submit"));
    // A month from the dropdown, then a double tap on submit.
    at(std::string(FORM) + "Month")->getComponent<Dropdown>()->setValue(5);
    tap(std::string(FORM) + "Submit");
    // The second tap comes before the change of state is awaited, so the form has to cope with it
    // while the first is under way.
    tap(std::string(FORM) + "Submit");
    ASSERT_TRUE(untilState(GC::STATE_GAMEPLAY));
    EXPECT_EQ(record().Name, "Budi");
    EXPECT_EQ(record().Gender, "COWOK");
    EXPECT_EQ(record().SchoolName, "Sekolah Menengah Keatas") << "the kind of school is what is stored";
    EXPECT_EQ(record().birthmonth, "5");
}

TEST_F(Registration, TheNameIsCappedInCodePoints) {
    toForm("Korea");
    tap(std::string(FORM) + "NameInput");
    // These are 21 code points, 14 and then the first 7 again, and 16 are kept. At three bytes
    // each in UTF-8, a limit counted in bytes would stop after only 5.
    name().insert("가나다라마바사아자차카타파하가나다라마바사");
    EXPECT_EQ(name().text(), "가나다라마바사아자차카타파하가나")
        << MenuRegisterController::NAME_LIMIT << " code points";
    EXPECT_EQ(schoolLine(), "문호 고등학교");
    // Korean has a month dropdown of its own, and just one of the two is shown.
    EXPECT_TRUE(shown(std::string(FORM) + "MonthKorea"));
    EXPECT_FALSE(shown(std::string(FORM) + "Month"));
}

// Each language reads its own form: its months, a plain gender caption, the school line in its
// own order, and the note that says why Submit greys out for the closed route.
TEST_F(Registration, TheFormSpeaksEachLanguageAndSaysWhyFemaleCannotBeSubmitted) {
    struct Case {
        std::string language, gender, school, firstMonth, lastMonth, routeClosed, nameMissing;
    };
    for (const Case& c : {Case{"English", "Gender :", "Munho High School", "January", "December",
                               "This route is not open yet", "Name must be filled"},
                          Case{"Indonesia", "Jenis Kelamin :", "Sekolah Menengah Keatas Munho", "Januari",
                               "Desember", "Jalur ini belum dibuka", "Nama tidak boleh kosong"},
                          Case{"Korea", "성별 :", "문호 고등학교", "1월", "12월",
                               "아직 열리지 않은 이야기입니다", "이름을 입력해 주세요"}}) {
        SCOPED_TRACE(c.language);
        // Boots again for each language, so no note or choice is left over from the previous
        // round.
        toForm(c.language);
        EXPECT_EQ(label(std::string(FORM) + "GenreLabel"), c.gender);
        EXPECT_EQ(schoolLine(), c.school);
        const std::string month = c.language == "Korea" ? "MonthKorea" : "Month";
        ASSERT_TRUE(shown(std::string(FORM) + month));
        // A reference into the dropdown, good only until the next boot, so it stays inside the
        // round.
        const std::vector<std::string>& months =
            at(std::string(FORM) + month)->getComponent<Dropdown>()->options();
        ASSERT_EQ(months.size(), 12u);
        EXPECT_EQ(months.front(), c.firstMonth);
        EXPECT_EQ(months.back(), c.lastMonth);
        tap(std::string(FORM) + "Submit");
        EXPECT_EQ(label(std::string(FORM) + "Error"), c.nameMissing);
        // The name error and the note on the closed route share one label: choosing Female
        // replaces the first with the second.
        tap(std::string(FORM) + "Female");
        EXPECT_FALSE(interactable(std::string(FORM) + "Submit"));
        EXPECT_EQ(label(std::string(FORM) + "Error"), c.routeClosed);
        // The name is still empty here, yet the label becomes blank: the name error comes from a
        // submit, not from the choice of gender.
        tap(std::string(FORM) + "Male");
        EXPECT_TRUE(interactable(std::string(FORM) + "Submit"));
        EXPECT_EQ(label(std::string(FORM) + "Error"), "") << "the note goes with the closed route";
    }
}

// A full name field says why it stops; Ctrl+A and Delete edit it; pasted bad bytes neither
// pass the limit nor reach the name.
TEST_F(Registration, AFullNameFieldSaysSoAndPastedBadBytesNeverPassTheLimit) {
    toForm("English");
    tap(std::string(FORM) + "NameInput");
    name().insert("Budi");
    EXPECT_EQ(label(std::string(FORM) + "Error"), "");
    // The field already holds 4 of its 16 code points. Of the paste, the 3000 stray bytes and the
    // control characters are dropped without using up room, "Budi" takes 4 more and the remaining
    // 8 go to the x's.
    name().insert(std::string(3000, '\x80') + "Budi\x01\x7f\n" + std::string(20, 'x'));
    EXPECT_EQ(name().text(), "BudiBudixxxxxxxx")
        << "16 code points of what was pasted, the bad bytes dropped";
    EXPECT_EQ(label(std::string(FORM) + "Error"), "16 characters at most");
    // 15 code points remain, so one more would fit and the note must go.
    name().backspace();
    EXPECT_EQ(label(std::string(FORM) + "Error"), "") << "the note goes when there is room again";
    // Only the y fits into the single free place; the z is cut and the note returns.
    name().insert("yz");
    EXPECT_EQ(label(std::string(FORM) + "Error"), "16 characters at most");
    name().selectAll();
    name().insert("Sari");
    EXPECT_EQ(name().text(), "Sari") << "typing replaces the selected text";
    // With the caret at the start, deleting forward takes the S and leaves "ari".
    name().setCaret(0);
    name().deleteForward();
    EXPECT_EQ(name().text(), "ari");
    name().selectAll();
    name().deleteForward();
    EXPECT_EQ(name().text(), "");
    name().insert("\xED\xA0\x80\xC0\xAFRudi\xF4\x90\x80\x80"); // a surrogate, an overlong '/', past U+10FFFF
    EXPECT_EQ(name().text(), "Rudi");
    // Submits what survived the filter, so the stored record is checked as well as the field.
    tap(std::string(FORM) + "Submit");
    ASSERT_TRUE(untilState(GC::STATE_GAMEPLAY));
    EXPECT_EQ(record().Name, "Rudi");
}

TEST_F(Registration, TheRandomNameComesFromThePlayersLanguage) {
    // The lists are held by pointer, so each draw is checked against the form's own names without
    // a copy.
    const std::map<std::string, const std::vector<std::string>*> lists{
        {"English", &MenuRegisterController::engName()},
        {"Indonesia", &MenuRegisterController::indoName()},
        {"Korea", &MenuRegisterController::korName()}};
    for (const auto& [language, names] : lists) {
        SCOPED_TRACE(language);
        toForm(language);
        std::map<std::string, int> seen;
        for (int i = 0; i < 300; ++i) {
            tap(std::string(FORM) + "RandomName");
            const std::string drawn = name().text();
            // The whole text of the field must equal one entry, which also shows that a new draw
            // replaces the previous name and is not added to it.
            ASSERT_NE(std::find(names->begin(), names->end(), drawn), names->end()) << drawn;
            ++seen[drawn];
        }
        // Checked before the Korean comparison, because operator[] there would add entries to the
        // map. With 300 draws, more than 10 different names rule out a choice that is stuck on a
        // few.
        EXPECT_GT(seen.size(), 10u);
        if (language == "Korea") {
            EXPECT_GT(seen["건우"], seen["도윤"]) << "건우 stands twice in the list";
        }
    }
}

TEST_F(Registration, TheBackKeyReturnsToTheMainMenu) {
    toForm("English");
    // No frames are run by hand here; untilState() runs the game until the menu is back.
    rt->back();
    EXPECT_TRUE(untilState(GC::STATE_MAINMENU));
}

// Builds on the plain menu fixture, since the editor is a panel of the main menu and toForm()
// leads to the other mode of the same controller.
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
    // The editor opens filled from the record, unlike the empty registration form; the month comes
    // back from "5" to the value 5.
    EXPECT_EQ(field.text(), "Budi");
    EXPECT_EQ(at(form + "Month")->getComponent<Dropdown>()->value(), 5);
    // Replaces the whole text, where insert() would add to "Budi".
    field.setText("Bima");
    tapAndFade(form + "Submit");
    EXPECT_FALSE(shown(std::string(MENU) + "panelProfile"));
    EXPECT_EQ(game->stateManager_currentState, GC::STATE_MAINMENU) << "the profile stores without leaving";
    EXPECT_EQ(record().Name, "Bima");
    // Continue leads to the status page, which must show the new name without a restart of the
    // game.
    tapAndFade(std::string(MENU) + "panelMainMenu/Continue");
    EXPECT_EQ(at(std::string(MENU) + "panelStatus/Card/Name")->getComponent<Label>()->text(), "Bima");
}

} // namespace
} // namespace tavik
