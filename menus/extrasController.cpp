/*
 * Switches the extras screen among five page nodes and decides what can be opened on them. Unlocks
 * flow from the save record: mask picks a girl's string, checkCGOn reads one character of it and
 * checkChar combines her four. beforeFirstTick fetches the save pointer and sets the list buttons
 * from those checks, while activated writes the captions and fills the biography texts that
 * openBio reads later. CG numbers run from 0 to 15, girl times four plus slot; openGallery(int)
 * keeps the girl in galleryNo, which openCG needs to find the animator state. tick steps back
 * through the pages, and closeExtras leaves through the main menu's fade.
 */
#include "menus/extrasController.h"

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"
#include "menus/ExtrasBiodata.h"
#include "menus/MainMenuController.h"
#include "menus/MenuSupport.h"
#include "menus/cgextrascontroller.h"
#include "platform/Animator.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/TapArea.h"
#include "platform/World.h"
#include "record/Constants.h"
#include "record/SaveDataHelper.h"

namespace tavik {

namespace {
// The search resumes behind the inserted text, so a replacement that contains the searched word is
// not expanded again and the loop ends: with "ab" for "a", "aa" becomes "abab". An empty search
// word is refused because it would match at every position.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// An index outside the list gives null, just as an empty reference does, so callers can walk lists
// of unequal length and test one pointer.
template <typename T> T* item(const std::vector<CompRef<T>>& refs, int i) {
    return i >= 0 && i < static_cast<int>(refs.size()) ? refs[i].get() : nullptr;
}

// The same bounds check for plain values. The result points into the vector, so it must not be
// kept across a change of that vector.
template <typename T> const T* item(const std::vector<T>& values, int i) {
    return i >= 0 && i < static_cast<int>(values.size()) ? &values[i] : nullptr;
}
} // namespace

void extrasController::describe(TypeBuilder<extrasController>& t) {
    t.field("hal1", &extrasController::hal1).field("halGallery", &extrasController::halGallery);
    t.field("halGalleryDetail", &extrasController::halGalleryDetail)
        .field("halBiodata", &extrasController::halBiodata);
    t.field("halBiodataDetail", &extrasController::halBiodataDetail);
    t.field("btnGallery", &extrasController::btnGallery).field("btnBiodata", &extrasController::btnBiodata);
    t.field("txtBtnGallery", &extrasController::txtBtnGallery)
        .field("txtBtnBiodata", &extrasController::txtBtnBiodata);
    t.field("btnGalleryOn", &extrasController::btnGalleryOn)
        .field("btnGalleryOff", &extrasController::btnGalleryOff);
    t.field("btnBiodataOn", &extrasController::btnBiodataOn)
        .field("btnBiodataOff", &extrasController::btnBiodataOff);
    t.field("txtNameEng", &extrasController::txtNameEng).field("txtNameInd", &extrasController::txtNameInd);
    t.field("txtNameKor", &extrasController::txtNameKor);
    t.field("imgBiodataBody", &extrasController::imgBiodataBody)
        .field("chibiBiodata", &extrasController::chibiBiodata);
    t.field("charBiodata", &extrasController::charBiodata)
        .field("contentBiodata", &extrasController::contentBiodata);
    t.field("txtName", &extrasController::txtName).field("txtDesc", &extrasController::txtDesc);
    t.field("cgThumbnailImg", &extrasController::cgThumbnailImg)
        .field("cgThumbnailImgBlank", &extrasController::cgThumbnailImgBlank);
    t.field("cgThumbnail", &extrasController::cgThumbnail)
        .field("cgThumbnailButton", &extrasController::cgThumbnailButton);
    t.field("cgextras", &extrasController::cgextras);
    t.field("btnGalleryOpenPage", &extrasController::btnGalleryOpenPage)
        .field("btnBiodataOpenPage", &extrasController::btnBiodataOpenPage);
    t.field("txtBtnGalleryOpenPage", &extrasController::txtBtnGalleryOpenPage)
        .field("txtbtnBiodataOpenPage", &extrasController::txtbtnBiodataOpenPage);
    t.field("tapToContinue", &extrasController::tapToContinue);
    t.field("romanFont", &extrasController::romanFont).field("hangulFont", &extrasController::hangulFont);
    t.field("romanFontSDF", &extrasController::romanFontSDF)
        .field("hangulFontSDF", &extrasController::hangulFontSDF);
    t.operation("openExtras", &extrasController::openExtras);
    // An overloaded name has no single address, so each cast picks one: the list page without an
    // argument, one girl's page with an int.
    t.operation("openGallery", static_cast<void (extrasController::*)()>(&extrasController::openGallery));
    t.operation("openGallery", static_cast<void (extrasController::*)(int)>(&extrasController::openGallery));
    t.operation("openBiodata", &extrasController::openBiodata);
    t.operation("openBio", &extrasController::openBio);
    t.operation("openCG", &extrasController::openCG);
    t.operation("closeExtras", &extrasController::closeExtras);
    t.operation("hideExtras", &extrasController::hideExtras);
    t.operation("waitToAllowClickCGDetail", &extrasController::waitToAllowClickCGDetail);
    t.operation("changeFont", &extrasController::changeFont);
}

void extrasController::setActive(NodeHandle handle, bool on) const {
    if (Node* n = world().get(handle)) n->setActive(on);
}

// A handle that finds no node counts as not shown, which lets tick pass over a page that is
// absent.
bool extrasController::active(NodeHandle handle) const {
    Node* n = world().get(handle);
    return n && n->activeSelf();
}

// Compares each page handle with the wanted one, so showing a page and hiding the other four is
// one pass. A handle that is none of the five hides them all.
void extrasController::showOnly(NodeHandle page) {
    for (NodeHandle h : {hal1, halGallery, halGalleryDetail, halBiodata, halBiodataDetail})
        setActive(h, h == page);
}

// ---- the masks ----

std::string extrasController::mask(int character) const {
    if (!SaveData) return "";
    const auto& d = SaveData->CurrentSaveData;
    switch (character) {
    case 0:
        return d.mitaEvent;
    case 1:
        return d.rikaEvent;
    case 2:
        return d.agnesEvent;
    case 3:
        return d.lenaEvent;
    }
    return "";
}

bool extrasController::checkChar(int test) const {
    // Unlocked: one of her CGs is. For a whole mask that is "not empty and not 0000"; a short or
    // broken mask opens nothing, so her page never shows only sealed thumbnails.
    if (test < 0 || test >= CHARACTERS) return false;
    // For girl 2 this tests CGs 8 to 11 and stops at the first open one.
    for (int k = 0; k < CGS_PER_CHARACTER; ++k)
        if (checkCGOn(test * CGS_PER_CHARACTER + k)) return true;
    return false;
}

// The mask is read from its right end. CG 6 belongs to girl 6 / 4 = 1, slot 6 % 4 = 2, so the
// character at 4 - 1 - 2 = 1 decides, and "0100" opens it. A mask shorter than four characters
// counts as locked, which also keeps the index inside the string.
bool extrasController::checkCGOn(int test) const {
    if (test < 0 || test >= CHARACTERS * CGS_PER_CHARACTER) return false;
    const std::string m = mask(test / CGS_PER_CHARACTER);
    if (m.size() < CGS_PER_CHARACTER) return false;
    return m[CGS_PER_CHARACTER - 1 - test % CGS_PER_CHARACTER] == '1';
}

// States count from 1 while CG numbers count from 0: 6 gives girl 1 and 6 % 4 + 1 = 3, so
// "rika_3". The names must stay in the order of the cases in mask, or an unlocked thumbnail would
// play another girl's picture.
std::string extrasController::cgState(int cg) {
    static const char* const girls[CHARACTERS] = {"mita", "rika", "agnes", "lena"};
    if (cg < 0 || cg >= CHARACTERS * CGS_PER_CHARACTER) return "";
    return std::string(girls[cg / CGS_PER_CHARACTER]) + "_" + std::to_string(cg % CGS_PER_CHARACTER + 1);
}

// ---- lifecycle ----

void extrasController::beforeFirstTick() {
    if (Node* n = world().findByName("debugText", true)) debugText = n->getComponent<Label>();
    setActive(hal1, true);
    setActive(halGallery, false);
    setActive(halBiodata, false);
    setActive(halGalleryDetail, false);
    GameController* g = GameController::Instance();
    // Must be set before the button loop, since checkChar reads the masks through this pointer.
    // While it is null, every girl counts as locked.
    SaveData = g ? g->SaveData() : nullptr;
    // This asks whether girl 0 has a mask at all, not whether a CG is open: "0000" already enables
    // both page buttons, though her own list buttons stay locked.
    const bool started = SaveData && !SaveData->CurrentSaveData.mitaEvent.empty();
    if (Button* b = btnGalleryOpenPage.get()) b->setInteractable(started);
    if (Button* b = btnBiodataOpenPage.get()) b->setInteractable(started);
    // One unlock result drives both lists: the gallery list sets the length and the biography list
    // follows by index. A missing picture leaves that button's face as it was.
    for (int i = 0; i < static_cast<int>(btnGallery.size()); ++i) {
        const bool unlocked = checkChar(i);
        const auto* on = unlocked ? &btnGalleryOn : &btnGalleryOff;
        const auto* bioOn = unlocked ? &btnBiodataOn : &btnBiodataOff;
        if (Button* b = item(btnGallery, i)) {
            b->setInteractable(unlocked);
            if (const SpritePtr* s = item(*on, i))
                if (Image* face = b->node().getComponent<Image>()) face->setSprite(*s);
        }
        if (Button* b = item(btnBiodata, i)) {
            b->setInteractable(unlocked);
            if (const SpritePtr* s = item(*bioOn, i))
                if (Image* face = b->node().getComponent<Image>()) face->setSprite(*s);
        }
    }
    // The masks are printed as mita, lena, rika, agnes, which differs from the index order used by
    // mask.
    if (debugText && SaveData) {
        const auto& d = SaveData->CurrentSaveData;
        debugText->setText(d.mitaEvent + "-\n" + d.lenaEvent + "-\n" + d.rikaEvent + "-\n" + d.agnesEvent +
                           "-\n");
    }
}

// If localize yields no language, the early return leaves the captions and biography texts as they
// were.
void extrasController::activated() {
    closing_ = false;
    auto lang = ScreenLanguage::localize(recordLanguage(), [this](const std::string& f) { changeFont(f); });
    if (!lang) return;
    ScreenLanguage::setText(txtBtnGalleryOpenPage.get(), *lang, "Gallery", "Galeri", "갤러리");
    ScreenLanguage::setText(txtbtnBiodataOpenPage.get(), *lang, "Biodata", "Biodata", "인물 소개");
    ScreenLanguage::setText(tapToContinue.get(), *lang, "Tap to continue", "Ketuk untuk melanjutkan",
                            "터치하여 계속하기");
    static const char* const roman[CHARACTERS] = {"Paramita", "Rika", "Agnes", "Lena"};
    static const char* const hangul[CHARACTERS] = {"심채빈", "박윤숙", "박순덕", "윤수정"};
    for (int i = 0; i < CHARACTERS; ++i) {
        ScreenLanguage::setText(item(txtBtnGallery, i), *lang, roman[i], roman[i], hangul[i]);
        ScreenLanguage::setText(item(txtBtnBiodata, i), *lang, roman[i], roman[i], hangul[i]);
    }
    // Just the current language's list is refilled. openBio picks its list by the record's
    // language too, so it finds the texts stored here.
    std::vector<std::string>& texts = *lang == ScreenLanguage::Id::English     ? txtBiodataEng
                                      : *lang == ScreenLanguage::Id::Indonesia ? txtBiodataInd
                                                                               : txtBiodataKor;
    texts = ExtrasBiodata::texts(*lang);
}

void extrasController::changeFont(const std::string& fontType) {
    std::initializer_list<Label*> fixed = {txtBtnGalleryOpenPage.get(), txtbtnBiodataOpenPage.get(),
                                           txtName.get(), txtDesc.get(), tapToContinue.get()};
    setFace(fontType, romanFont, hangulFont, fixed);
    // These two lists have no fixed length, so their labels get the face one by one.
    for (const auto* list : {&txtBtnGallery, &txtBtnBiodata})
        for (const auto& ref : *list)
            setFace(fontType, romanFont, hangulFont, {ref.get()});
}

void extrasController::tick() {
    const Input* in = services().input;
    if (!in || !in->backPressed) return;
    // While the main menu's fade covers or uncovers the screen, the key waits for it: a second
    // fade over a running one would leave the overlay half-way.
    if (MainMenuController* menu = threeLevelsUp<MainMenuController>(node()))
        if (Image* fader = menu->faderImage.get(); fader && fader->node().activeSelf()) return;
    // A close that has begun ignores further presses, so the key cannot start closeExtras twice.
    if (closing_) return;
    // An open viewer closes first, as its last picture would.
    if (cgextrascontroller* viewer = cgextras.get(); viewer && viewer->node().activeSelf()) {
        viewer->closeCG();
        return;
    }
    // The page on show decides the step: the start page leaves the screen, either list goes back
    // to the start page, and a detail page goes back to its own list.
    if (active(hal1))
        closeExtras();
    else if (active(halGallery) || active(halBiodata))
        openExtras();
    else if (active(halGalleryDetail))
        openGallery();
    else if (active(halBiodataDetail))
        openBiodata();
}

// ---- pages ----

void extrasController::openExtras() {
    showOnly(hal1);
}

void extrasController::openGallery() {
    setActive(halGallery, true);
    setActive(hal1, false);
    setActive(halBiodata, false);
    setActive(halGalleryDetail, false);
}

void extrasController::openBiodata() {
    showOnly(halBiodata);
}

// Reads the masks afresh at each opening. The girl is remembered because a thumbnail passes just
// its slot to openCG.
void extrasController::openGallery(int i) {
    showOnly(halGalleryDetail);
    galleryNo = i;
    for (int j = 0; j < static_cast<int>(cgThumbnail.size()); ++j) {
        // Pictures of all girls share one list, so the slot becomes a CG number first: girl 2,
        // slot 1 gives 9, the picture at index 9 and the state "agnes_2".
        const int n = i * CGS_PER_CHARACTER + j;
        const bool on = checkCGOn(n);
        if (Image* slot = item(cgThumbnail, j)) {
            // An unlocked CG without a picture in the list shows the blank one but can still be
            // clicked.
            const SpritePtr* picture = on ? item(cgThumbnailImg, n) : &cgThumbnailImgBlank;
            slot->setSprite(picture ? *picture : cgThumbnailImgBlank);
        }
        if (Button* b = item(cgThumbnailButton, j)) b->setInteractable(on);
    }
    allowToClickCGDetail = true;
}

void extrasController::openBio(int i) {
    // Puts the content back at its origin, so a page does not open at the position the last one
    // was left in.
    if (Node* content = world().get(contentBiodata)) content->setPosition({0, 0, 0});
    showOnly(halBiodataDetail);
    if (Image* body = imgBiodataBody.get())
        if (const SpritePtr* s = item(charBiodata, i)) body->setSprite(*s);
    // All figures go off first, because the one from the previous biography may still be on. An
    // index outside the list then leaves none showing.
    for (NodeHandle h : chibiBiodata)
        setActive(h, false);
    if (const NodeHandle* chibi = item(chibiBiodata, i)) {
        setActive(*chibi, true);
        if (Node* n = world().get(*chibi))
            if (Animator* a = n->getComponent<Animator>()) a->setSpeed(0.5f);
    }
    Label* desc = txtDesc.get();
    if (auto lang = ScreenLanguage::parse(recordLanguage())) {
        const auto& texts = ScreenLanguage::pick(*lang, txtBiodataEng, txtBiodataInd, txtBiodataKor);
        // The name is copied from the list button's caption, so it is in the language that
        // activated last wrote.
        if (Label* name = txtName.get())
            if (Label* caption = item(txtBtnBiodata, i)) name->setText(caption->text());
        if (desc)
            if (const std::string* text = item(texts, i)) desc->setText(*text);
    }
    // The placeholders are replaced in the label's text, not in the stored list. The list keeps
    // its placeholders, so the next opening picks up a changed player or school name.
    if (desc && SaveData) {
        std::string text = desc->text();
        replaceAll(text, Constants::REPLACED_NAME_WORD, SaveData->CurrentSaveData.Name);
        replaceAll(text, Constants::REPLACED_SCHOOL_NAME_WORD, SaveData->CurrentSaveData.SchoolName);
        desc->setText(text);
    }
}

// The flag drops at the first accepted tap, so a second tap cannot restart the viewer. It rises
// again through waitToAllowClickCGDetail or when a girl's gallery page is opened.
void extrasController::openCG(int i) {
    if (!allowToClickCGDetail) return;
    allowToClickCGDetail = false;
    cgextrascontroller* viewer = cgextras.get();
    if (Label* hint = tapToContinue.get()) hint->node().setActive(true);
    if (!viewer) return;
    viewer->node().setActive(true);
    if (TapArea* area = viewer->tapArea()) area->setEnabled(true);
    // With galleryNo 3, slot 0 gives CG 12 and the state "lena_1". A number outside 0 to 15 gives
    // an empty name, and nothing is played.
    const std::string state = cgState(galleryNo * CGS_PER_CHARACTER + i);
    if (!state.empty())
        if (Animator* a = viewer->animator()) a->play(state);
}

// Thumbnails accept taps again half a second after this call, not at once.
void extrasController::waitToAllowClickCGDetail() {
    delayedCall(CG_DETAIL_DELAY, [this] { allowToClickCGDetail = true; });
}

// ---- closing ----

void extrasController::closeExtras() {
    // Without a main menu there is nothing to fade with, so the screen hides at once.
    MainMenuController* menu = threeLevelsUp<MainMenuController>(node());
    if (!menu) return hideExtras();
    closing_ = true;
    // The callback runs later, during the fade, so it holds a reference it can test instead of a
    // bare this; if the component is gone by then, nothing is hidden.
    CompRef<extrasController> self = CompRef<extrasController>::of(*this);
    menu->fadingBlack(
        [self] {
            if (extrasController* extras = self.get()) extras->hideExtras();
        },
        nullptr, FADE, FADE);
}

// The start page is restored before the screen's own node goes off, so the next opening begins
// there whatever page was left. Clearing closing_ lets the back key work again.
void extrasController::hideExtras() {
    setActive(hal1, true);
    for (NodeHandle h : {halGallery, halGalleryDetail, halBiodata, halBiodataDetail})
        setActive(h, false);
    closing_ = false;
    node().setActive(false);
}

} // namespace tavik
