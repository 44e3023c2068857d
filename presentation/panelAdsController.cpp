/*
 * Offers a video advert in exchange for a remedial class and keeps the player informed while one
 * is being fetched. Each activation resets the buttons, picks the texts for the record's language
 * and checks the connection, unless the advert service needs no network. A positive answer starts
 * the advert controller and polls it until a video is loaded or the time runs out; activeAdsTab
 * then shows the outcome. The opening counter ties a connectivity answer to the activation that
 * asked for it.
 */
#include "presentation/panelAdsController.h"

#include <cmath>

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"
#include "menus/MenuSupport.h"
#include "platform/AdvertService.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "services/adsController.h"
#include "services/checkConnectionClass.h"

namespace tavik {

void panelAdsController::describe(TypeBuilder<panelAdsController>& t) {
    t.field("txtTitle", &panelAdsController::txtTitle).field("txtContent", &panelAdsController::txtContent);
    t.field("txtButtonCancel", &panelAdsController::txtButtonCancel);
    t.field("btnads", &panelAdsController::btnads).field("btnCancel", &panelAdsController::btnCancel);
    t.field("btnRestart", &panelAdsController::btnRestart);
    t.field("romanFont", &panelAdsController::romanFont).field("hangulFont", &panelAdsController::hangulFont);
    t.field("romanFontSDF", &panelAdsController::romanFontSDF)
        .field("hangulFontSDF", &panelAdsController::hangulFontSDF);
    t.field("contentString", &panelAdsController::contentString);
    t.operation("restartGame", &panelAdsController::restartGame);
}

void panelAdsController::created() {
    if (Node* n = world().findByName("debugText3", true))
        debugText3 = CompRef<Label>::of(*n->getComponent<Label>());
}

void panelAdsController::showButton(Button* button, bool shown) {
    if (button) button->node().setActive(shown);
}

void panelAdsController::setContent(const std::string& text) {
    if (Label* l = txtContent.get()) l->setText(text);
}

// Progress text for the label named "debugText3"; a scene without that node simply shows none.
void panelAdsController::setDebug(const std::string& text) {
    if (Label* l = debugText3.get()) l->setText(text);
}

void panelAdsController::changeFont(const std::string& fontType) {
    setFace(fontType, romanFont, hangulFont, {txtTitle.get(), txtContent.get(), txtButtonCancel.get()});
}

void panelAdsController::activated() {
    // Changes on opening and on closing alike: a panel opened at 1, closed at 2 and reopened at 3
    // ignores an answer that still carries 1.
    ++opening_;
    // The watch button stays hidden and disabled until activeAdsTab learns that a video is loaded;
    // cancel is available throughout the wait.
    if (Button* watch = btnads.get()) {
        showButton(watch, false);
        watch->setInteractable(false);
    }
    showButton(btnCancel.get(), true);
    showButton(btnRestart.get(), false);
    // The font callback belongs to the localisation step. When no language comes back, the labels
    // and the stored texts keep what they had.
    if (auto lang =
            ScreenLanguage::localize(recordLanguage(), [this](const std::string& f) { changeFont(f); })) {
        using L = ScreenLanguage;
        L::setText(txtTitle.get(), *lang, "Confirm", "Konfirmasi", "확인");
        L::setText(txtButtonCancel.get(), *lang, "Cancel", "Batal", "취소");
        txtWaitRemed = L::pick(*lang, "Teacher still in meeting about your condition please wait\n.",
                               "Guru-guru sedang merapatkan kondisi anda silakan tunggu\n.",
                               "선생님이 아직 당신의 상태에 대해 회의 중이오니 기다려 주세요\n.");
        txtRemedialAds = L::pick(
            *lang, "Limited chance! you're being sponsored to join a remidial class\nby watching video Ads",
            "Dapat sponsor ikut Remidial\nnonton video ads dulu! Kesempatan terbatas",
            "한정된 절호의 기회! 광고를 본 후,\n보충 수업에 참여할 수 있습니다");
        txtWaitRemedFailed =
            L::pick(*lang, "Sorry, you've got no sponsor to join remidial class, please try again later",
                    "Anda tidak memiliki sponsor untuk ikut Kelas remidial, silakan coba lain kali", "");
        txtDisconnected = L::pick(*lang, "You're disconnected.. please connect to internet and try again",
                                  "Anda terputus dari internet.. silakan sambungkan kembali dan coba lagi",
                                  "연결이 끊어졌습니다… 인터넷 연결을 확인 후 다시 시도해주세요");
    }
    setContent(txtWaitRemed);
    // The waiting tasks append their dots to this copy, so the dots never pile up in the text
    // itself.
    contentString = txtWaitRemed;
    if (AdvertService* adverts = services().adverts; adverts && !adverts->needsNetwork()) {
        log::info("ads: the advert service needs no network; no connectivity check");
        callbackCheckInternetConnection(true);
        return;
    }
    setDebug("ads internet check");
    checkConnectionClass* check = checkConnectionClass::Instance();
    if (!check) return;
    // Started ahead of the check, so that even an answer arriving during the call finds the task
    // it has to stop.
    checkDots_ = startTask(waitingDots());
    // Holds a component reference and the opening number by value, since the answer may come after
    // the panel was closed, reopened or destroyed.
    check->internetCheck([self = CompRef<panelAdsController>::of(*this), opening = opening_](bool connected) {
        panelAdsController* panel = self.get();
        if (!panel || !panel->isActive() || panel->opening_ != opening) {
            log::info("ads: a connectivity answer for a closed panel is dropped");
            return;
        }
        // The dots loop has no end of its own; left running, it would overwrite the text that the
        // callback sets next.
        panel->stopTask(panel->checkDots_);
        panel->callbackCheckInternetConnection(connected);
    });
}

// Adds one dot a second up to three, then starts again from none. It runs until stopped from
// outside.
Task panelAdsController::waitingDots() {
    std::string dots;
    for (;;) {
        co_await waitSeconds(1.0);
        dots = dots.size() < 3 ? dots + "." : std::string();
        setContent(contentString + dots);
    }
}

void panelAdsController::deactivated() {
    ++opening_; // whatever is still on its way belongs to this opening, not the next
}

void panelAdsController::callbackCheckInternetConnection(bool isConnected) {
    log::info("ads callback");
    setDebug(std::string("callback check internet ") + (isConnected ? "True" : "False"));
    if (isConnected) {
        // Initialised before the polling starts. With no advert controller the wait still runs,
        // and it ends in the failure text once the time is up.
        if (adsController* ads = adsController::Instance()) ads->adsInit();
        startTask(
            waitUntilAdsReadyOrTimeout(ADVERT_WAIT_SECONDS, [this](bool ready) { activeAdsTab(ready); }));
        return;
    }
    if (Button* watch = btnads.get()) {
        showButton(watch, false);
        watch->setInteractable(false);
    }
    showButton(btnCancel.get(), true);
    // No retry follows from here; the connection is checked again at the next activation.
    setContent(txtDisconnected);
}

// Polls once a frame and calls the action a single time at the end, with true for a loaded video
// and false for a timeout. Readiness is read after the time is added, so a video that loads on the
// last pass still counts.
Task panelAdsController::waitUntilAdsReadyOrTimeout(double secondsTimeout, std::function<void(bool)> action) {
    double elapsed = 0.0;
    double mark = 0;
    bool ready = false;
    std::string dots;
    while (!ready && elapsed < secondsTimeout) {
        elapsed += services().clock ? services().clock->deltaTime : 0.0;
        adsController* ads = adsController::Instance();
        ready = ads && ads->IsVideoAdLoaded();
        // Passes about once a second: 0.02 s exceeds the initial mark of 0, draws a dot and moves
        // the mark to 1; the next dot comes when the elapsed time exceeds 1, for example at 1.01
        // s.
        if (elapsed > mark) {
            dots = dots.size() < 3 ? dots + "." : std::string();
            setContent(contentString + dots);
        }
        mark = std::ceil(elapsed);
        co_await waitFrame();
    }
    if (action) action(ready);
}

Task panelAdsController::waitInSeconds(double seconds, std::function<void()> action) {
    co_await waitSeconds(seconds);
    if (action) action();
}

// Final state of an opening: the offer with a working watch button, or the failure text with
// cancel alone.
void panelAdsController::activeAdsTab(bool active) {
    if (Button* watch = btnads.get()) {
        showButton(watch, active);
        watch->setInteractable(active);
    }
    showButton(btnCancel.get(), true);
    setContent(active ? txtRemedialAds : txtWaitRemedFailed);
}

// Leaves for the main menu; it doesn't start a new run by itself.
void panelAdsController::restartGame() {
    if (GameController* g = GameController::Instance()) g->StateGameplay_LoadMainMenu();
}

} // namespace tavik
