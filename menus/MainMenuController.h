#pragma once
// The main menu (scene "UI_MainMenu"): a slow upward scroll of the school picture, then the
// button column; the first-run language choice; continue through the status page of a saved
// run; a new run, with a warning before a run in progress is overwritten; the profile editor;
// the games service's sign-in and achievements; the fade that covers every panel swap. Panels
// with a controller of their own find this one three node levels above them.
#include <functional>
#include <string>

#include "platform/Button.h"
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/TapArea.h"
#include "platform/Task.h"

namespace tavik {

class GameController;
struct SaveData;

class MainMenuController : public Component {
public:
    static void describe(TypeBuilder<MainMenuController>& t);

    static constexpr float SCROLL_START = -6;
    static constexpr float SCROLL_END = 10;
    static constexpr float SCROLL_SPEED = 1.65f; // units a second: 16 units in about 9.7 s
    static constexpr const char* MENU_MUSIC = "test1";
    static constexpr const char* PLACEHOLDER_NAME = "Jomblo Hakiki";

    // A run that can be continued: a registered name and no result yet.
    static bool resumable(const SaveData& record);

    void openLanguage();
    void ChangeLanguage(const std::string& language);
    void closeChangeLanguage();
    void NewGame();
    void NewGameCheat(int semester);
    void warningNewYes();
    void ContinueGame();
    void openPanelContinueGame();
    void closePanelContinueGame();
    void openPanelProfile();
    void openPanelExtras();
    void openPanelCredits();
    void closePanelCredits();
    void openPanelSetting();
    void closePanelSetting();
    void openPanelMoreGames();
    void closePanelMoreGames();
    void openPanelCloseGames();
    void closePanelCloseGames();
    void showAchievement();
    void openWeb(const std::string& web);
    void fadingBlack(std::function<void()> callbackBlack, std::function<void()> callbackWhite,
                     float durationFadeBlack, float durationFadeWhite);
    void fadingWhite(std::function<void()> callbackBlack, std::function<void()> callbackWhite,
                     float duration);
    void callBackWhite(const std::function<void()>& callback);
    void callBackSignUpGoogle(bool check);
    void endScroll();
    bool scrolling() const { return taskRunning(scroll_); }

    // ---- scene fields ----
    CompRef<Button> _continueButton;
    NodeHandle bgScroll, canvasMain, panelMainMenu, panelNewGame, panelLanguage, panelExtras, panelProfile,
        panelWarningNew, panelStatus, panelSetting, panelCredits, panelMoreGames, panelClose;
    CompRef<Image> imgLoading;
    CompRef<Button> btnProfile, btnAchievement;
    CompRef<Image> faderImage;

protected:
    void beforeFirstTick() override;
    void tick() override;

private:
    Task scrollTask();
    void onTap();
    void newGameDecision(int semester);
    void swap(NodeHandle off, NodeHandle on);
    void fadeSwap(std::function<void()> atCover, float black = 0.75f, float white = 0.75f);
    void setActive(NodeHandle handle, bool active);
    bool active(NodeHandle handle) const;
    GameController* game() const;

    TapArea* boxColl = nullptr;
    Label* debugText = nullptr;
    Vec3 v3up{0, 1, 0};
    TaskHandle scroll_;
};

} // namespace tavik
