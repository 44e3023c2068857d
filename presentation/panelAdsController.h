#pragma once
// The advert panel of the second chance (`_panelAds` of the in-game screen). Each time it opens
// it starts again from waiting: it checks the connection (only when the advert service says its
// adverts come over the network: the desktop's sponsor card needs none), then waits up to 10
// seconds for an advert, counting the seconds with dots after the waiting text all along, and
// then offers the advert or says that there is none; offline, it says so and stays that way
// until it is closed. The
// in-game menu's handlers bound to its buttons do the rest (watch: lanjutRewardedAds; cancel:
// closePanelAds). An answer that arrives after the panel closed (or opened again) is dropped.
#include <functional>
#include <string>

#include "platform/Button.h"
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Label.h"
#include "platform/Material.h"
#include "platform/Task.h"

namespace tavik {

class panelAdsController : public Component {
public:
    static void describe(TypeBuilder<panelAdsController>& t);

    static constexpr double ADVERT_WAIT_SECONDS = 10.0;

    void activeAdsTab(bool active);
    void callbackCheckInternetConnection(bool isConnected);
    // Restarts the game from its loading screen into the main menu (the run stays saved); the
    // restart button's handler, hidden whenever the panel opens.
    void restartGame();
    void changeFont(const std::string& fontType);
    Task waitUntilAdsReadyOrTimeout(double secondsTimeout, std::function<void(bool)> action);
    Task waitInSeconds(double seconds, std::function<void()> action);
    // The dots after the waiting text while the connectivity check runs, one more each second.
    Task waitingDots();

    // ---- scene fields ----
    CompRef<Label> txtTitle, txtContent, txtButtonCancel;
    CompRef<Button> btnads, btnCancel, btnRestart;
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;
    std::string contentString;

    const std::string& waitingText() const { return txtWaitRemed; }

protected:
    void created() override;
    void activated() override;
    void deactivated() override;

private:
    void setContent(const std::string& text);
    void setDebug(const std::string& text);
    static void showButton(Button* button, bool shown);

    // The texts of the current language (Indonesian until a language is known).
    std::string txtRemedialAds = "Dapat sponsor ikut Remidial\nnonton video ads dulu! Kesempatan terbatas";
    std::string txtWaitRemed = "Guru-guru sedang merapatkan kondisi anda silakan tunggu\n.";
    std::string txtWaitRemedFailed =
        "Anda tidak memiliki sponsor untuk ikut Kelas remidial, silakan coba lain kali";
    std::string txtDisconnected = "Anda terputus dari internet.. silakan sambungkan kembali dan coba lagi";
    CompRef<Label> debugText3;
    unsigned opening_ = 0; // counts the openings; a late answer carries an older count
    TaskHandle checkDots_{};
};

} // namespace tavik
