/*
 * Runs the main menu from its opening scroll to the panels behind its buttons. beforeFirstTick
 * loads the record and either starts the scroll task or shows the language panel, in which case
 * ChangeLanguage starts the scroll. The scroll finishes in endScroll, by itself or through a tap,
 * and that step shows the buttons and begins the sign-in. Panel methods switch nodes at once
 * through swap, or under the overlay through fadingBlack, fadingWhite and callBackWhite in that
 * order. Starting or continuing a run is handed to GameController, with the chosen semester left
 * in the shared record.
 */
#include "menus/MainMenuController.h"

#include "audio/SoundManager.h"
#include "core/GameController.h"
#include "devtools/DeveloperMode.h"
#include "platform/Animator.h"
#include "platform/Device.h"
#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/TweenRunner.h"
#include "platform/World.h"
#include "services/mobileStoreSocialController.h"

namespace tavik {

// Ties each text name to a member, fields first and then operations. The strings are separate from
// the C++ identifiers, so renaming a member does not rename its entry, and changing a string
// breaks whatever looks it up by the old one.
void MainMenuController::describe(TypeBuilder<MainMenuController>& t) {
    t.field("_continueButton", &MainMenuController::_continueButton)
        .field("bgScroll", &MainMenuController::bgScroll);
    t.field("canvasMain", &MainMenuController::canvasMain)
        .field("panelMainMenu", &MainMenuController::panelMainMenu);
    t.field("panelNewGame", &MainMenuController::panelNewGame)
        .field("panelLanguage", &MainMenuController::panelLanguage);
    t.field("panelExtras", &MainMenuController::panelExtras)
        .field("panelProfile", &MainMenuController::panelProfile);
    t.field("panelWarningNew", &MainMenuController::panelWarningNew);
    t.field("panelStatus", &MainMenuController::panelStatus)
        .field("panelSetting", &MainMenuController::panelSetting);
    t.field("panelCredits", &MainMenuController::panelCredits);
    t.field("panelMoreGames", &MainMenuController::panelMoreGames)
        .field("panelClose", &MainMenuController::panelClose);
    t.field("imgLoading", &MainMenuController::imgLoading)
        .field("btnProfile", &MainMenuController::btnProfile);
    t.field("btnAchievement", &MainMenuController::btnAchievement)
        .field("faderImage", &MainMenuController::faderImage);
    t.operation("openLanguage", &MainMenuController::openLanguage);
    t.operation("ChangeLanguage", &MainMenuController::ChangeLanguage);
    t.operation("closeChangeLanguage", &MainMenuController::closeChangeLanguage);
    t.operation("NewGame", &MainMenuController::NewGame);
    t.operation("NewGameCheat", &MainMenuController::NewGameCheat);
    t.operation("warningNewYes", &MainMenuController::warningNewYes);
    t.operation("ContinueGame", &MainMenuController::ContinueGame);
    t.operation("openPanelContinueGame", &MainMenuController::openPanelContinueGame);
    t.operation("closePanelContinueGame", &MainMenuController::closePanelContinueGame);
    t.operation("openPanelProfile", &MainMenuController::openPanelProfile);
    t.operation("openPanelExtras", &MainMenuController::openPanelExtras);
    t.operation("openPanelCredits", &MainMenuController::openPanelCredits);
    t.operation("closePanelCredits", &MainMenuController::closePanelCredits);
    t.operation("openPanelSetting", &MainMenuController::openPanelSetting);
    t.operation("closePanelSetting", &MainMenuController::closePanelSetting);
    t.operation("openPanelMoreGames", &MainMenuController::openPanelMoreGames);
    t.operation("closePanelMoreGames", &MainMenuController::closePanelMoreGames);
    t.operation("openPanelCloseGames", &MainMenuController::openPanelCloseGames);
    t.operation("closePanelCloseGames", &MainMenuController::closePanelCloseGames);
    t.operation("showAchievement", &MainMenuController::showAchievement);
    t.operation("openWeb", &MainMenuController::openWeb);
}

// All three tests must hold. A record named "Jomblo Hakiki" counts as having no registered player,
// just like an empty name, and a GameOverState other than 0 means the run already has its result.
bool MainMenuController::resumable(const SaveData& record) {
    return !record.Name.empty() && record.Name != PLACEHOLDER_NAME && record.GameOverState == 0;
}

GameController* MainMenuController::game() const {
    return GameController::Instance();
}

// A handle that no longer resolves, or was never set in the scene, is skipped, so callers pass
// panel handles without checking them.
void MainMenuController::setActive(NodeHandle handle, bool on) {
    if (Node* n = world().get(handle)) n->setActive(on);
}

// Reads the node's own switch, not that of its parents; a missing node counts as closed.
bool MainMenuController::active(NodeHandle handle) const {
    Node* n = world().get(handle);
    return n && n->activeSelf();
}

// ---- opening, the scroll ----

void MainMenuController::beforeFirstTick() {
    if (Node* n = world().findByName("debugText", true)) {
        debugText = n->getComponent<Label>();
        // The diagnostics (sign-in state, the extras' unlock codes) are the developer's alone.
        n->setActive(DeveloperMode::enabled());
    }
    boxColl = node().getComponent<TapArea>();
    if (boxColl) boxColl->addListener([this] { onTap(); });
    v3up = {0, 1, 0};
    // The picture is placed before the GameController check, so it stands at its start height even
    // when the method returns early.
    if (Node* bg = world().get(bgScroll)) bg->setPosition({0, SCROLL_START, 0});
    GameController* g = game();
    if (!g) return;
    SaveDataHelper& holder = *g->SaveData();
    // The record must be loaded before resumable looks at it and before languageDone picks the
    // branch below.
    holder.Load();
    const bool canContinue = resumable(holder.CurrentSaveData);
    if (Button* b = btnProfile.get()) b->setInteractable(canContinue);
    if (Button* b = _continueButton.get()) b->setInteractable(canContinue);
    setActive(canvasMain, true);
    setActive(panelMainMenu, false);
    // With a language already chosen the scroll starts now. On a first run the picture waits at -6
    // behind the language panel, and ChangeLanguage starts both the music and the scroll.
    if (holder.CurrentSaveData.languageDone) {
        SoundManager::PlayBackgroundMusic(MENU_MUSIC, true, false);
        scroll_ = startTask(scrollTask());
    } else {
        setActive(panelLanguage, true);
    }
}

// Moves the picture a little each frame until it reaches SCROLL_END. At 60 frames a second one
// step is 1.65 / 60 = 0.0275 units, so the 16 units from -6 to 10 take about 582 frames.
Task MainMenuController::scrollTask() {
    while (true) {
        // Looked up again on every pass, because the node may have gone while the task was waiting
        // for the next frame.
        Node* bg = world().get(bgScroll);
        if (!bg) co_return;
        Vec3 p = bg->rect().position;
        if (p.y < SCROLL_END) {
            const FrameClock* clock = services().clock;
            // Scaling by the frame's time keeps the speed the same at any frame rate; without a
            // clock a sixtieth of a second stands in.
            const float dt = static_cast<float>(clock ? clock->deltaTime : 1.0 / 60.0);
            bg->setPosition({p.x + v3up.x * SCROLL_SPEED * dt, p.y + v3up.y * SCROLL_SPEED * dt, p.z});
            co_await waitFrame();
            continue;
        }
        // The last step can overshoot, so the picture is set exactly on its end position.
        bg->setPosition({0, SCROLL_END, 0});
        endScroll();
        co_return;
    }
}

void MainMenuController::endScroll() {
    GameController* g = game();
    // From here on onTap accepts taps, so a later menu in the same session can have its scroll cut
    // short.
    if (g) g->justOpen = false;
    if (Image* overlay = imgLoading.get()) overlay->setAlpha(0);
    // After a tap the scroll task is still waiting for its frame. With the picture already at
    // SCROLL_END, its next pass finds nothing left to move and the task ends.
    if (Node* bg = world().get(bgScroll)) bg->setPosition({0, SCROLL_END, 0});
    mobileStoreSocialController* facade = mobileStoreSocialController::Instance();
    if (facade) facade->init();
    const int isLogin = g ? g->SaveData()->CurrentSaveData.isLogin : 0;
    // Sign-in is requested while the stored isLogin is 0 or 1; a higher value skips it. Without a
    // GameController the value reads as 0.
    if (facade && isLogin <= 1) {
        // The answer may arrive after the menu has been destroyed, so the callback holds a
        // reference it can test instead of a bare this.
        CompRef<MainMenuController> self = CompRef<MainMenuController>::of(*this);
        facade->SignIn([self](bool check) {
            if (MainMenuController* menu = self.get()) menu->callBackSignUpGoogle(check);
        });
    }
    // Shows the stored login value and the service's state, for example "1-0" for isLogin 1 and
    // not authenticated.
    if (debugText)
        debugText->setText(std::to_string(g ? g->SaveData()->CurrentSaveData.isLogin : 0) + "-" +
                           (facade && facade->authenticated() ? "1" : "0"));
    setActive(canvasMain, true);
    setActive(panelMainMenu, true);
    if (g)
        if (Animator* a = g->stateMainMenu_animator.get()) a->play("Base.UI_MainMenu_Default");
}

// Cuts the scroll short. The tap area is switched off afterwards, so later taps on it stop at the
// first check.
void MainMenuController::onTap() {
    GameController* g = game();
    if (!boxColl || !boxColl->enabled()) return;
    if (g && g->justOpen) return; // the first menu of a start always plays its whole scroll
    if (!scrolling()) return;
    endScroll();
    boxColl->setEnabled(false);
}

// The achievements button can be pressed only after a successful sign-in; a refused one greys it
// out.
void MainMenuController::callBackSignUpGoogle(bool check) {
    if (Button* b = btnAchievement.get()) b->setInteractable(check);
    GameController* g = game();
    if (debugText && g) debugText->setText(std::to_string(g->SaveData()->CurrentSaveData.isLogin));
}

// ---- the back key ----

void MainMenuController::tick() {
    // The back key counts only when none of the ten panels is open. Once panelClose is showing, it
    // is itself one of them, so a second press does not open it again.
    const Input* in = services().input;
    if (!in || !in->backPressed) return;
    for (NodeHandle panel : {panelNewGame, panelLanguage, panelExtras, panelProfile, panelWarningNew,
                             panelStatus, panelSetting, panelCredits, panelMoreGames, panelClose})
        if (active(panel)) return; // an open panel handles the key itself
    openPanelCloseGames();
}

// ---- language, new game, continue ----

void MainMenuController::openLanguage() {
    setActive(panelLanguage, true);
}

// The text goes into the record as given, so it has to be one of ScreenLanguage's exact
// identifiers for the screens to follow it.
void MainMenuController::ChangeLanguage(const std::string& language) {
    setActive(panelLanguage, false);
    GameController* g = game();
    if (!g) return;
    SaveData& d = g->SaveData()->CurrentSaveData;
    d.Language = language;
    d.languageDone = true;
    g->SaveData()->Save();
    SoundManager::PlayBackgroundMusic(MENU_MUSIC, true, false);
    // On a first run this plays the whole scroll from -6. When the language is changed later the
    // picture already stands at 10, so the task goes straight to endScroll, which shows the main
    // menu again.
    if (!scrolling()) scroll_ = startTask(scrollTask());
}

// Leaves the language panel for the new-game panel without touching the record.
void MainMenuController::closeChangeLanguage() {
    setActive(panelNewGame, true);
    setActive(panelLanguage, false);
}

void MainMenuController::NewGame() {
    newGameDecision(0);
}

void MainMenuController::NewGameCheat(int semester) {
    newGameDecision(semester);
}

// Semester 0 is the ordinary new game; NewGameCheat passes another value.
void MainMenuController::newGameDecision(int semester) {
    GameController* g = game();
    if (!g) return;
    SaveDataHelper& holder = *g->SaveData();
    // Stored before the warning appears, because warningNewYes takes no argument and starts the
    // run with whatever semester the record holds.
    holder.CurrentSaveData.cheatSemester = semester;
    if (holder.IsSaveExist() && resumable(holder.CurrentSaveData)) {
        setActive(panelWarningNew, true);
        return;
    }
    g->StateMainMenu_NewGame();
}

void MainMenuController::warningNewYes() {
    setActive(panelNewGame, false);
    setActive(panelWarningNew, false);
    if (GameController* g = game()) g->StateMainMenu_NewGame();
}

void MainMenuController::ContinueGame() {
    GameController* g = game();
    if (!g) return;
    // A semester left by a new game that was declined at the warning must not carry over into the
    // continued run.
    g->SaveData()->CurrentSaveData.cheatSemester = 0;
    g->StateMainMenu_LoadGame();
}

// ---- panels ----

void MainMenuController::swap(NodeHandle off, NodeHandle on) {
    setActive(off, false);
    setActive(on, true);
}

// The callback may capture this, as the panel methods below do: fadingBlack runs it either at once
// or after checking that the menu still exists.
void MainMenuController::fadeSwap(std::function<void()> atCover, float black, float white) {
    fadingBlack(std::move(atCover), nullptr, black, white);
}

void MainMenuController::openPanelContinueGame() {
    fadeSwap([this] { swap(panelMainMenu, panelStatus); });
}
void MainMenuController::closePanelContinueGame() {
    fadeSwap([this] { swap(panelStatus, panelMainMenu); });
}
// The main menu stays active underneath, as with the extras and credits, so leaving the panel
// needs no swap back.
void MainMenuController::openPanelProfile() {
    fadeSwap([this] { setActive(panelProfile, true); });
}
void MainMenuController::openPanelExtras() {
    fadeSwap([this] { setActive(panelExtras, true); });
}
void MainMenuController::openPanelCredits() {
    fadeSwap([this] { setActive(panelCredits, true); }, 0.75f, 0.5f);
}
// Goes back by asking GameController for the main menu, once the credits are hidden under the full
// overlay.
void MainMenuController::closePanelCredits() {
    fadeSwap([this] {
        setActive(panelCredits, false);
        if (GameController* g = game()) g->StateGameplay_LoadMainMenu();
    });
}
// Settings, more games and the close panel switch at once, without the fade.
void MainMenuController::openPanelSetting() {
    swap(panelMainMenu, panelSetting);
}
void MainMenuController::closePanelSetting() {
    swap(panelSetting, panelMainMenu);
}
void MainMenuController::openPanelMoreGames() {
    swap(panelMainMenu, panelMoreGames);
}
void MainMenuController::closePanelMoreGames() {
    swap(panelMoreGames, panelMainMenu);
}
void MainMenuController::openPanelCloseGames() {
    swap(panelMainMenu, panelClose);
}
void MainMenuController::closePanelCloseGames() {
    swap(panelClose, panelMainMenu);
}

void MainMenuController::showAchievement() {
    if (mobileStoreSocialController* facade = mobileStoreSocialController::Instance())
        facade->showAchievementUI();
}

void MainMenuController::openWeb(const std::string& web) {
    if (Device* device = services().device) device->openUrl(web);
}

// ---- the fade ----

void MainMenuController::fadingBlack(std::function<void()> callbackBlack, std::function<void()> callbackWhite,
                                     float durationFadeBlack, float durationFadeWhite) {
    // Fades the overlay in, runs callbackBlack at full cover, fades it out and then runs
    // callbackWhite. Either callback may be empty.
    Image* fader = faderImage.get();
    if (!fader) {
        // No overlay in the scene: the swap happens at once.
        if (callbackBlack) callbackBlack();
        if (callbackWhite) callbackWhite();
        return;
    }
    // callBackWhite leaves the overlay's node inactive after each fade, so it has to be switched
    // on before the next one.
    fader->node().setActive(true);
    CompRef<MainMenuController> self = CompRef<MainMenuController>::of(*this);
    // The lambda is mutable so that it can move the stored callbacks on to fadingWhite. If the
    // menu is gone by then, neither callback runs.
    world().tweens().alpha(*fader, 1, durationFadeBlack,
                           [self, callbackBlack = std::move(callbackBlack),
                            callbackWhite = std::move(callbackWhite), durationFadeWhite]() mutable {
                               if (MainMenuController* menu = self.get())
                                   menu->fadingWhite(std::move(callbackBlack), std::move(callbackWhite),
                                                     durationFadeWhite);
                           });
}

void MainMenuController::fadingWhite(std::function<void()> callbackBlack, std::function<void()> callbackWhite,
                                     float duration) {
    // The overlay is opaque at this moment, so the change of panels is not seen. The fader is
    // fetched only afterwards, since the callback may have changed the scene.
    if (callbackBlack) callbackBlack();
    Image* fader = faderImage.get();
    if (!fader) return callBackWhite(callbackWhite);
    CompRef<MainMenuController> self = CompRef<MainMenuController>::of(*this);
    world().tweens().alpha(*fader, 0, duration, [self, callbackWhite = std::move(callbackWhite)] {
        if (MainMenuController* menu = self.get()) menu->callBackWhite(callbackWhite);
    });
}

// The overlay's node is switched off last, so that the transparent image does not stay active over
// the menu.
void MainMenuController::callBackWhite(const std::function<void()>& callback) {
    if (callback) callback();
    if (Image* fader = faderImage.get()) fader->node().setActive(false);
}

} // namespace tavik
