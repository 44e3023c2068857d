/*
 * Fills in and submits the student form, both for registering a new player and for editing the
 * stored one. When the form becomes active it takes labels, fonts, messages and stored values from
 * the record. The name field's callbacks, changeGender and nameMissing share one note label,
 * _ErrorField. SaveRegister and updateRegister stop on an empty name and pass the same four values
 * to GameController; the first goes through once, while the second can be repeated and then hides
 * the form through the main menu's fade. The back key leaves by a different way in each mode.
 */
#include "menus/MenuRegisterController.h"

#include "audio/SoundManager.h"
#include "core/GameController.h"
#include "localization/ScreenLanguage.h"
#include "menus/MainMenuController.h"
#include "menus/MenuSupport.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PlainText.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "services/mobileStoreSocialController.h"

namespace tavik {

// Built on first use and kept for the whole program, so randomName can hold a pointer to it. The
// list must not be empty, because randomName subtracts one from its size; the same goes for the
// two lists below.
const std::vector<std::string>& MenuRegisterController::indoName() {
    static const std::vector<std::string> names{
        "Abdul", "Tono",   "Adi",     "Aditya", "Agung",   "Agus",    "Ahmad", "Andre",    "Doel",
        "Angga", "Ari",    "Arief",   "Aris",   "Bagus",   "Bambang", "Bayu",  "Masduki",  "Sanusi",
        "Budi",  "Sugito", "Cecep",   "Eko",    "Karjono", "Fajar",   "Joko",  "Hadi",     "Hanif",
        "Hari",  "Hendra", "Hidayat", "Indra",  "Wagiman", "Chairul", "Tejo",  "Nugroho",  "Puji",
        "Putra", "Raden",  "Rian",    "Riski",  "Rizki",   "Rudi",    "Paijo", "Setiawan", "Slamet",
        "Surya", "Taufik", "Asep",    "Wahyu",  "Yusuf"};
    return names;
}

const std::vector<std::string>& MenuRegisterController::engName() {
    static const std::vector<std::string> names{
        "Aaron",   "Adam",    "Alan",     "Albert",   "Andrew",  "Anthony",  "Arthur", "Austin",  "Benjamin",
        "Billy",   "Bobby",   "Brandon",  "Brian",    "Bruce",   "Bryan",    "Carl",   "Charles", "Daniel",
        "David",   "Dennis",  "Donald",   "Douglas",  "Dylan",   "Edward",   "Eric",   "Ethan",   "Eugene",
        "Frank",   "Gabriel", "Gary",     "George",   "Gerald",  "Gregory",  "Harold", "Harry",   "Henry",
        "Jack",    "Jacob",   "James",    "Jason",    "Jeffrey", "Jeremy",   "Jerry",  "Jesse",   "Joe",
        "John",    "Johnny",  "Jonathan", "Jordan",   "Jose",    "Joseph",   "Joshua", "Juan",    "Justin",
        "Keith",   "Kenneth", "Kevin",    "Kyle",     "Larry",   "Lawrence", "Logan",  "Louis",   "Mark",
        "Matthew", "Michael", "Nathan",   "Nicholas", "Noah",    "Patrick",  "Paul",   "Peter",   "Philip",
        "Ralph",   "Randy",   "Raymond",  "Richard",  "Robert",  "Roger",    "Ronald", "Roy",     "Russell",
        "Ryan",    "Samuel",  "Scott",    "Sean",     "Stephen", "Steven",   "Terry",  "Thomas",  "Timothy",
        "Tyler",   "Vincent", "Walter",   "Wayne",    "William", "Willie",   "Zachary"};
    return names;
}

const std::vector<std::string>& MenuRegisterController::korName() {
    // "건우" stands twice, so it is drawn twice as often as each other name.
    static const std::vector<std::string> names{"도윤", "하준", "서준", "시우", "민준",
                                                "예준", "주원", "유준", "지호", "준우",
                                                "준서", "현우", "건우", "지훈", "건우"};
    return names;
}

// Ties text names to members. The strings stand apart from the C++ identifiers, so a renamed
// member keeps its entry until the string is changed as well.
void MenuRegisterController::describe(TypeBuilder<MenuRegisterController>& t) {
    t.field("_playerName", &MenuRegisterController::_playerName)
        .field("_ErrorField", &MenuRegisterController::_ErrorField);
    t.field("regNoLabel", &MenuRegisterController::regNoLabel)
        .field("regNoText", &MenuRegisterController::regNoText);
    t.field("nameLabel", &MenuRegisterController::nameLabel)
        .field("genreLabel", &MenuRegisterController::genreLabel);
    t.field("birthMonth", &MenuRegisterController::birthMonth)
        .field("SMALabel", &MenuRegisterController::SMALabel);
    t.field("schoolName", &MenuRegisterController::schoolName)
        .field("RegFormLabel", &MenuRegisterController::RegFormLabel);
    t.field("maleGUI", &MenuRegisterController::maleGUI)
        .field("femaleGUI", &MenuRegisterController::femaleGUI);
    t.field("submitBtn", &MenuRegisterController::submitBtn)
        .field("backBtn", &MenuRegisterController::backBtn);
    t.field("imgFoto", &MenuRegisterController::imgFoto)
        .field("imgCircle", &MenuRegisterController::imgCircle);
    t.field("pasPhoto", &MenuRegisterController::pasPhoto);
    t.field("birthMonthDropDown", &MenuRegisterController::birthMonthDropDown);
    t.field("birthMonthDropDownKorea", &MenuRegisterController::birthMonthDropDownKorea);
    t.field("romanFont", &MenuRegisterController::romanFont)
        .field("hangulFont", &MenuRegisterController::hangulFont);
    t.field("romanFontSDF", &MenuRegisterController::romanFontSDF)
        .field("hangulFontSDF", &MenuRegisterController::hangulFontSDF);
    t.operation("changeGender", &MenuRegisterController::changeGender);
    t.operation("setBirthMonth", &MenuRegisterController::setBirthMonth);
    t.operation("randomName", &MenuRegisterController::randomName);
    t.operation("SaveRegister", &MenuRegisterController::SaveRegister);
    t.operation("updateRegister", &MenuRegisterController::updateRegister);
    t.operation("closeRegister", &MenuRegisterController::closeRegister);
    t.operation("backToMainMenu", &MenuRegisterController::backToMainMenu);
}

// Returns a reference, so a form without a name field needs a lasting empty string to refer to;
// callers then see an empty name.
const std::string& MenuRegisterController::PlayerName() const {
    static const std::string none;
    InputField* field = _playerName.get();
    return field ? field->text() : none;
}

// submitBtn is the caption, not the button. The Button component sits on the caption's parent
// node, and the result is null when any link of that chain is missing.
Button* MenuRegisterController::submitButton() const {
    Label* caption = submitBtn.get();
    Node* parent = caption ? caption->node().parent() : nullptr;
    return parent ? parent->getComponent<Button>() : nullptr;
}

// The position in the list is the dropdown's value, counted from 0: a stored month of 3 selects
// April. Both month lists must keep calendar order, or the same stored number would name different
// months in different languages.
const std::vector<std::string>& MenuRegisterController::englishMonths() {
    static const std::vector<std::string> months{"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
    return months;
}

const std::vector<std::string>& MenuRegisterController::indonesianMonths() {
    static const std::vector<std::string> months{"Januari",   "Februari", "Maret",    "April",
                                                 "Mei",       "Juni",     "Juli",     "Agustus",
                                                 "September", "Oktober",  "November", "Desember"};
    return months;
}

// Connects the name field to the note label. The callbacks test their reference first, since the
// field could call them after the form is gone, and they read nameFullMessage_ when they run, so
// the note follows the current language.
void MenuRegisterController::created() {
    InputField* field = _playerName.get();
    if (!field) return;
    const auto self = CompRef<MenuRegisterController>::of(*this);
    field->onLimitReached([self] {
        if (MenuRegisterController* form = self.get()) form->showNote(form->nameFullMessage_);
    });
    // The note goes once there is room again.
    field->onChanged([self](const std::string& text) {
        // Counts code points, not bytes. A Hangul syllable takes three bytes in UTF-8, so "건우" is
        // 2 characters here although it is 6 bytes long.
        if (MenuRegisterController* form = self.get(); form && PlainText::codePoints(text) < NAME_LIMIT)
            form->clearNote(form->nameFullMessage_);
    });
}

void MenuRegisterController::showNote(const std::string& note) {
    if (Label* l = _ErrorField.get()) l->setText(note);
}

// Removes the note only while that very text is showing. Typing a shorter name therefore clears
// the "at most" note but leaves the closed-route note standing. An empty message, as before any
// language was applied, clears nothing.
void MenuRegisterController::clearNote(const std::string& note) {
    if (Label* l = _ErrorField.get(); l && !note.empty() && l->text() == note) l->setText("");
}

void MenuRegisterController::beforeFirstTick() {
    sceneName = node().name();
    // Only registration starts its own music; when the form edits a stored player, the music is
    // left as it is.
    if (registrationMode()) SoundManager::PlayBackgroundMusic("6", true, true);
}

// Brings the form up to date each time it is shown, so a language or name changed in the meantime
// appears without rebuilding the scene.
void MenuRegisterController::activated() {
    mobileStoreSocialController* facade = mobileStoreSocialController::Instance();
    // Without the social service the registration number reads "000000".
    if (Label* l = regNoText.get()) l->setText(facade ? facade->getIDSocial() : std::string("000000"));
    if (Label* l = _ErrorField.get()) l->setText("");
    GameController* g = GameController::Instance();
    if (!g) return;
    const SaveData& d = g->SaveData()->CurrentSaveData;
    // localize calls changeFont before it returns, so the fitting font is in place before the
    // texts are set. For an empty or unknown language it returns none, and the labels, messages
    // and dropdowns stay as they were.
    auto lang = ScreenLanguage::localize(d.Language, [this](const std::string& f) { changeFont(f); });
    if (lang) {
        ScreenLanguage::setText(regNoLabel.get(), *lang, "Reg No :", "No. Reg :", "등록 번호 :");
        ScreenLanguage::setText(nameLabel.get(), *lang, "Name :", "Nama :", "이름 :");
        ScreenLanguage::setText(genreLabel.get(), *lang, "Gender :", "Jenis Kelamin :", "성별 :");
        ScreenLanguage::setText(birthMonth.get(), *lang, "Birth Month :", "Bulan lahir :", "태어난 달 :");
        // schoolName's text is what a run stores (and what the story says for [namasekolah]).
        ScreenLanguage::setText(schoolName.get(), *lang, "High School", "Sekolah Menengah Keatas", "문호");
        ScreenLanguage::setText(SMALabel.get(), *lang, "Munho", "Munho", "고등학교");
        // The school's name is split over two labels whose order depends on the language. English
        // reads "Munho High School", with SMALabel first; Indonesian "Sekolah Menengah Keatas
        // Munho" and Korean "문호 고등학교" begin with schoolName, so the flag is true for those two.
        schoolLine_.order(SMALabel.get(), schoolName.get(), *lang != ScreenLanguage::Id::English);
        ScreenLanguage::setText(RegFormLabel.get(), *lang, "Student Registration Form",
                                "Formulir Pendaftaran", "학생 등록 신청서");
        ScreenLanguage::setText(maleGUI.get(), *lang, "Male", "Laki-laki", "남성");
        ScreenLanguage::setText(femaleGUI.get(), *lang, "Female", "Perempuan", "여성");
        ScreenLanguage::setText(submitBtn.get(), *lang, "Submit", "Kirim Data", "제출하기");
        ScreenLanguage::setText(backBtn.get(), *lang, "Main Menu", "Batal", "메인 메뉴");
        // The three messages are kept in members because they are shown later, by nameMissing,
        // changeGender and the field's limit callback.
        ERROR_INPUTNAME_MESSAGE = ScreenLanguage::pick(*lang, "Name must be filled",
                                                       "Nama tidak boleh kosong", "이름을 입력해 주세요");
        routeClosedMessage_ = ScreenLanguage::pick(*lang, "This route is not open yet",
                                                   "Jalur ini belum dibuka", "아직 열리지 않은 이야기입니다");
        nameFullMessage_ = ScreenLanguage::pick(*lang, "16 characters at most", "Paling banyak 16 huruf",
                                                "최대 16자까지 입력할 수 있습니다");
        // Korean also lands on the Indonesian list here, but that dropdown is hidden just below
        // and the Korean one is shown instead.
        if (Dropdown* dd = birthMonthDropDown.get())
            dd->setOptions(*lang == ScreenLanguage::Id::English ? englishMonths() : indonesianMonths());
        const bool korean = *lang == ScreenLanguage::Id::Korea;
        if (Dropdown* dd = birthMonthDropDown.get()) dd->node().setActive(!korean);
        if (Dropdown* dd = birthMonthDropDownKorea.get()) dd->node().setActive(korean);
    }
    // The placeholder name counts as no name, as in MainMenuController::resumable, so it is not
    // copied into the field.
    if (!d.Name.empty() && d.Name != MainMenuController::PLACEHOLDER_NAME) {
        if (InputField* field = _playerName.get()) field->setText(d.Name);
        int month = 0;
        try {
            // stoi throws for an empty or non-numeric text and for a number too large for int.
            // Both exceptions derive from std::exception, and month then keeps its 0, the first
            // entry.
            month = std::stoi(d.birthmonth);
        } catch (const std::exception&) {
            log::warning("the stored birth month is no number; the form shows the first month");
        }
        if (Dropdown* dd = birthMonthDropDown.get()) dd->setValue(month);
    }
    genderInput = 1;
}

// The labels go through setFace in one list. The name field is an InputField, not a Label, so it
// gets its font separately below.
void MenuRegisterController::changeFont(const std::string& fontType) {
    setFace(fontType, romanFont, hangulFont,
            {regNoLabel.get(), regNoText.get(), nameLabel.get(), genreLabel.get(), birthMonth.get(),
             SMALabel.get(), RegFormLabel.get(), maleGUI.get(), femaleGUI.get(), submitBtn.get(),
             backBtn.get(), schoolName.get(), _ErrorField.get()});
    auto font = ScreenLanguage::parseFont(fontType);
    // An unknown font type leaves the field alone, and so does a font that the scene has not set.
    if (InputField* field = _playerName.get(); field && font)
        if (const FontPtr& face = *font == ScreenLanguage::Font::Hangul ? hangulFont : romanFont)
            field->setFont(face);
}

// Gender 1 selects photo and mark 0; every other value selects 1. Only gender 1 leaves the submit
// button usable.
void MenuRegisterController::changeGender(int gender) {
    const std::size_t shown = gender == 1 ? 0 : 1;
    // The size check keeps the current photo when the scene lists fewer than two.
    if (Image* photo = imgFoto.get(); photo && shown < pasPhoto.size()) photo->setSprite(pasPhoto[shown]);
    if (Button* submit = submitButton()) submit->setInteractable(gender == 1);
    // Submit greys out for the closed route: the form says why.
    if (gender == 1)
        clearNote(routeClosedMessage_);
    else
        showNote(routeClosedMessage_);
    // Each mark is set on every call, so the earlier choice is switched off in the same pass that
    // switches the new one on.
    for (std::size_t i = 0; i < imgCircle.size(); ++i)
        if (Node* mark = world().get(imgCircle[i])) mark->setActive(i == shown);
    genderInput = gender;
}

void MenuRegisterController::randomName() {
    const std::string language = recordLanguage();
    // Matches the identifiers exactly. With an empty or unknown language there is no list to draw
    // from, and the name stays as it is.
    const std::vector<std::string>* names = language == "English"     ? &engName()
                                            : language == "Indonesia" ? &indoName()
                                            : language == "Korea"     ? &korName()
                                                                      : nullptr;
    if (!names) return;
    RandomSource* random = services().random;
    const float u = random ? random->unit() : 0.0f;
    // Scales a number from 0 to 1 to an index. With the 50 Indonesian names, 0.5 gives 25, "Hadi";
    // a full 1 would give 50, one past the end, and is held at 49, "Yusuf". Without a random
    // source the value is 0 and the first name is taken.
    const std::size_t i =
        std::min(names->size() - 1, static_cast<std::size_t>(u * static_cast<float>(names->size())));
    if (InputField* field = _playerName.get()) field->setText((*names)[i]);
}

// Not a plain test: when the name is empty it also writes the message into the note label.
bool MenuRegisterController::nameMissing() {
    if (!PlayerName().empty()) return false;
    if (Label* l = _ErrorField.get()) l->setText(ERROR_INPUTNAME_MESSAGE);
    return true;
}

void MenuRegisterController::SaveRegister() {
    // The flag is tested first, so a press after a successful registration does not bring up the
    // name note.
    if (_successRegister || nameMissing()) return;
    // Set before the call, so a second press while the game is moving on cannot register the
    // player twice.
    _successRegister = true;
    // The school is read from the label, so the stored name is in the language the form is
    // showing.
    const std::string school = schoolName ? schoolName->text() : std::string();
    if (GameController* g = GameController::Instance())
        g->StateRegister_Register(PlayerName(), school, genderInput, birthMonthValue);
}

// Unlike SaveRegister, this leaves _successRegister unset, so the form can be opened and saved
// again.
void MenuRegisterController::updateRegister() {
    if (_successRegister || nameMissing()) return;
    const std::string school = schoolName ? schoolName->text() : std::string();
    if (GameController* g = GameController::Instance())
        g->stateRegister_Update(PlayerName(), school, genderInput, birthMonthValue);
    fadeOut();
}

// Leaves without passing anything to GameController, so edits in the fields are not stored.
void MenuRegisterController::closeRegister() {
    fadeOut();
}

void MenuRegisterController::fadeOut() {
    // hide may run only at the end of the fade to black. The menu checks that it still exists
    // itself, but not that this form does, so hide carries its own reference.
    CompRef<MenuRegisterController> self = CompRef<MenuRegisterController>::of(*this);
    auto hide = [self] {
        if (MenuRegisterController* form = self.get()) form->node().setActive(false);
    };
    // Under a main menu the form disappears while the overlay is opaque. Without a menu three
    // levels up there is no fade to wait for, and it is hidden at once.
    if (MainMenuController* menu = threeLevelsUp<MainMenuController>(node()))
        menu->fadingBlack(hide, nullptr, 0.75f, 0.75f);
    else
        hide();
}

void MenuRegisterController::backToMainMenu() {
    if (GameController* g = GameController::Instance()) {
        // The character is hidden before the main menu is requested.
        g->hideCharater();
        g->StateGameplay_LoadMainMenu();
    }
}

void MenuRegisterController::tick() {
    const Input* in = services().input;
    if (!in || !in->backPressed) return;
    // During registration there is no menu behind the form to return to, so the back key loads it;
    // the edit form just closes.
    if (registrationMode())
        backToMainMenu();
    else
        closeRegister();
}

} // namespace tavik
