/*
 * Keeps a settings panel in step with state held elsewhere: the music pause flag, the saved
 * language and the store service's sign-in state. Before the first tick the panel is drawn by
 * showSound and changeLanguageMainMenu, the same methods that later serve its buttons. A language
 * change is stored first, then applied to faces through changeFont and to captions. Signing in or
 * out takes two steps: buttonGoogleClick sends the request and callBackSignUpGoogle handles its
 * result, using the captions that the last language change left in the fields.
 */
#include "menus/settingController.h"

#include "audio/SoundManager.h"
#include "core/GameController.h"
#include "localization/ScreenLanguage.h"
#include "menus/MainMenuController.h"
#include "menus/MenuSupport.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "services/mobileStoreSocialController.h"

namespace tavik {

// The strings are the registered names, so scene data that refers to a field or operation depends
// on them and not on the C++ member names. callBackSignUpGoogle is not registered as an operation;
// here it is reached through the closure that buttonGoogleClick hands to the service.
void settingController::describe(TypeBuilder<settingController>& t) {
    t.field("title", &settingController::title).field("txtSuara", &settingController::txtSuara);
    t.field("suaraOn", &settingController::suaraOn).field("suaraOff", &settingController::suaraOff);
    t.field("txtBahasa", &settingController::txtBahasa)
        .field("bahasaEnglish", &settingController::bahasaEnglish);
    t.field("bahasaIndonesia", &settingController::bahasaIndonesia);
    t.field("txtButtonGoogle", &settingController::txtButtonGoogle)
        .field("txtBtnCredits", &settingController::txtBtnCredits);
    t.field("checkSoundOnImg", &settingController::checkSoundOnImg)
        .field("checkSoundOffImg", &settingController::checkSoundOffImg);
    t.field("checkIndoImg", &settingController::checkIndoImg)
        .field("checkEnglishImg", &settingController::checkEnglishImg)
        .field("checkKoreaImg", &settingController::checkKoreaImg);
    t.field("checkImg", &settingController::checkImg).field("bannerZarvo", &settingController::bannerZarvo);
    t.field("btnAchievement", &settingController::btnAchievement);
    t.field("margotFont", &settingController::margotFont)
        .field("titiliumFont", &settingController::titiliumFont)
        .field("hangulFont", &settingController::hangulFont);
    t.field("margotFontSDF", &settingController::margotFontSDF)
        .field("titiliumFontSDF", &settingController::titiliumFontSDF)
        .field("hangulFontSDF", &settingController::hangulFontSDF);
    t.field("googleSignInText", &settingController::googleSignInText)
        .field("googleSignOutText", &settingController::googleSignOutText);
    t.operation("changeLanguageMainMenu", &settingController::changeLanguageMainMenu);
    t.operation("soundOn", &settingController::soundOn).operation("soundOff", &settingController::soundOff);
    t.operation("buttonGoogleClick", &settingController::buttonGoogleClick);
}

void settingController::beforeFirstTick() {
    // The flag means paused, hence the negation: a paused state gives showSound(false), which
    // ticks the "off" box.
    showSound(!SoundManager::GlobalPauseBGM);
    GameController* g = GameController::Instance();
    // Applying the saved language this way also writes the save once more. Without a controller or
    // save data the labels keep the texts they had.
    if (g && g->SaveData()) changeLanguageMainMenu(g->SaveData()->CurrentSaveData.Language);
}

void settingController::tick() {
    const Input* input = services().input;
    if (!input || !input->backPressed) return;
    // Closing is left to the menu; when the lookup finds none, the key has no effect here.
    if (MainMenuController* menu = threeLevelsUp<MainMenuController>(node())) menu->closePanelSetting();
}

// The choice is stored before it is resolved, so a code that localize does not recognise is still
// saved, while the captions, boxes and banner stay as they were. The sign-in button's caption is
// refreshed in either case.
void settingController::changeLanguageMainMenu(const std::string& lang) {
    GameController* g = GameController::Instance();
    if (!g || !g->SaveData()) return;
    SaveDataHelper& holder = *g->SaveData();
    holder.CurrentSaveData.Language = lang;
    holder.Save(); // also the "lang" key
    auto id = ScreenLanguage::localize(lang, [this](const std::string& f) { changeFont(f); });
    if (id) {
        using L = ScreenLanguage;
        L::setText(title.get(), *id, "Setting", "Pengaturan", "환경 설정");
        L::setText(txtSuara.get(), *id, "Sound", "Suara", "소리");
        L::setText(suaraOn.get(), *id, "On", "Nyalakan", "켜기");
        L::setText(suaraOff.get(), *id, "Off", "Matikan", "끄기");
        L::setText(txtBahasa.get(), *id, "Language", "Bahasa", "언어");
        L::setText(bahasaEnglish.get(), *id, "English", "Inggris", "English");
        L::setText(bahasaIndonesia.get(), *id, "Indonesia", "Indonesia", "Indonesia");
        L::setText(txtBtnCredits.get(), *id, "Credits", "Pembuat", "만든 사람들");
        // Kept in fields because callBackSignUpGoogle needs them again when a result arrives. They
        // must be renewed before the button's caption is set below, or it would show the previous
        // language.
        googleSignInText = L::pick(*id, "Sign In", "Masuk", "가입하기");
        googleSignOutText = L::pick(*id, "Sign Out", "Keluar", "로그아웃");
        // Both sprites must exist, since indexes 0 and 1 are used. With Korean chosen, the Korean
        // box gets checkImg[1] and the other two get checkImg[0].
        if (checkImg.size() >= 2) {
            const std::pair<Image*, ScreenLanguage::Id> boxes[] = {{checkEnglishImg.get(), L::Id::English},
                                                                   {checkIndoImg.get(), L::Id::Indonesia},
                                                                   {checkKoreaImg.get(), L::Id::Korea}};
            for (const auto& [box, which] : boxes)
                if (box) box->setSprite(checkImg[which == *id ? 1 : 0]);
        }
        if (Node* banner = world().get(bannerZarvo)) banner->setActive(*id == L::Id::Indonesia);
    }
    const mobileStoreSocialController* facade = mobileStoreSocialController::Instance();
    // A missing service counts as signed out, so the button then offers to sign in.
    if (Label* l = txtButtonGoogle.get())
        l->setText(facade && facade->authenticated() ? googleSignOutText : googleSignInText);
}

void settingController::changeFont(const std::string& fontType) {
    auto font = ScreenLanguage::parseFont(fontType);
    if (!font) return;
    const bool hangul = *font == ScreenLanguage::Font::Hangul;
    // Under Hangul the face passed in is ignored and hangulFont is used instead. A null face
    // leaves the label with the one it has.
    auto put = [&](const CompRef<Label>& ref, const FontPtr& roman) {
        const FontPtr& face = hangul ? hangulFont : roman;
        if (Label* l = ref.get(); l && face) l->setFont(face);
    };
    // The display face for the title and the two buttons, the body face for the rest; the two
    // language names keep their face under Hangul (they are written in Latin letters).
    for (const CompRef<Label>* ref : {&title, &txtButtonGoogle, &txtBtnCredits})
        put(*ref, margotFont);
    for (const CompRef<Label>* ref : {&txtSuara, &suaraOn, &suaraOff, &txtBahasa})
        put(*ref, titiliumFont);
    if (!hangul)
        for (const CompRef<Label>* ref : {&bahasaEnglish, &bahasaIndonesia})
            put(*ref, titiliumFont);
}

// Only draws the two boxes, as opposites: true ticks the first and clears the second. The music
// itself is changed by the callers.
void settingController::showSound(bool on) {
    if (checkImg.size() < 2) return;
    if (Image* i = checkSoundOnImg.get()) i->setSprite(checkImg[on ? 1 : 0]);
    if (Image* i = checkSoundOffImg.get()) i->setSprite(checkImg[on ? 0 : 1]);
}

void settingController::soundOn() {
    showSound(true);
    SoundManager::ResumeBackgroundMusic();
}

void settingController::soundOff() {
    showSound(false);
    SoundManager::PauseBackgroundMusic();
}

// Adds to the label without a separator, so one sign-in may read "btn google check auth:
// Falsecallback True- auth:True". Does nothing when the scene has no such node or label.
void settingController::appendDebug(const std::string& text) {
    if (Node* n = world().findByName("debugText", true))
        if (Label* l = n->getComponent<Label>()) l->setText(l->text() + text);
}

void settingController::buttonGoogleClick() {
    mobileStoreSocialController* facade = mobileStoreSocialController::Instance();
    if (!facade) return;
    // Read once before the request, so the debug line and the choice between signing in and out
    // rest on the same answer.
    const bool signedIn = facade->authenticated();
    if (Node* n = world().findByName("debugText", true))
        if (Label* l = n->getComponent<Label>())
            l->setText(std::string("btn google check auth: ") + (signedIn ? "True" : "False"));
    // The closure holds a component reference and resolves it only when the result arrives; a null
    // one drops the result instead of calling into a panel that is gone.
    auto done = [self = CompRef<settingController>::of(*this)](bool check) {
        if (settingController* s = self.get()) s->callBackSignUpGoogle(check);
    };
    if (signedIn)
        facade->SignOut(done);
    else
        facade->SignIn(done);
}

// The caption follows the service's state at this moment, not the check argument, so a failed
// sign-out still shows the sign-out text if the player remains signed in.
void settingController::callBackSignUpGoogle(bool check) {
    const mobileStoreSocialController* facade = mobileStoreSocialController::Instance();
    const bool signedIn = facade && facade->authenticated();
    appendDebug(std::string("callback ") + (check ? "True" : "False") +
                "- auth:" + (signedIn ? "True" : "False"));
    if (Label* l = txtButtonGoogle.get()) l->setText(signedIn ? googleSignOutText : googleSignInText);
    if (Button* b = btnAchievement.get()) b->setInteractable(check);
}

} // namespace tavik
