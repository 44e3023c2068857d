#pragma once
// The in-game screen's controller (scene "UI_InGameMenu"): it owns the controls around the
// stage (the dialogue box, the stat panel with its five bars and tooltips, the heart indicator,
// the tap effect, the pause menu with its sound switch, the exam alert, the tutorial, the rate
// prompt's and the advert's panels) and turns the player's taps into calls of the gameplay loop.
// After every answer it gives the feedback: a vibration when a stat is in its warning zone, the
// relationship checks and the heart indicator.
//
// It also ends runs: the exam and next-semester sequence (`_nextSemesterAnim`), the result
// screen (`_gameOverController`) after a game over or the ending, the retry, the abandon and
// the daily second chance. The pause menu, the result screen and its closing are states of the
// menu's own animation controller.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "localization/ScreenLanguage.h"
#include "platform/Animator.h"
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Material.h"
#include "platform/ParticleEffect.h"
#include "platform/RichLabel.h"
#include "platform/Sprite.h"
#include "platform/Task.h"
#include "presentation/DialogueBox.h"
#include "presentation/GameOverController.h"
#include "presentation/StatusBarController.h"
#include "presentation/WinType.h"
#include "record/EStatusType.h"
#include "record/StatChange.h"

namespace tavik {

class GameController;
class SaveDataHelper;

class InGameMenuController : public Component {
public:
    static void describe(TypeBuilder<InGameMenuController>& t);

    // ---- what the gameplay loop and the stage call ----
    void SetStatPanelActive(bool active) { setNodeActive(_panelStat, active); }
    void SetStatPanelTutorial(bool active) { setNodeActive(_panelTutorial, active); }
    void SetPanelAlertUjian(bool active) { setNodeActive(_panelAlertUjian, active); }
    void SetPanelRate(bool active) { setNodeActive(_panelRate, active); }

    // ---- run end ----
    void GameOver();
    void GameWin();
    void ShowNextSemester();
    void ShowEnding();
    void NextSemesterAnimFinished();
    void InreaseSemester();
    void Retry();
    void disableContinueToMainMenu();
    void secondChance();
    void openPanelAds() { setNodeActive(_panelAds, true); }
    void closePanelAds() { setNodeActive(_panelAds, false); }
    void lanjutRewardedAds();
    static bool advertShowing();
    void gotAds();
    // A task that waits `time` seconds, then calls `callback` once.
    Task waitForSeconds(float time, std::function<void()> callback);

    // ---- the controls ----
    void Answer(int num);
    void MainMenu();
    void vibrateDevice();
    void openToolTip(int index);
    void closeToolTip();
    void soundOn();
    void soundOff();
    void openWeb(const std::string& web);
    // The pause menu's share: back to the default state, then a screenshot shared with strShare.
    void share();
    // The result screen's share: a screenshot shared with strShare.
    void shareGameOver();
    void changeFont(const std::string& fontType);

    // ---- the stat bars ----
    void SetAllStatusBar();
    void SetStatusBar(EStatusType type);
    void getHeartColor(int choice);

    DialogueBox* dialogue() const { return dialogue_.get(); }
    StatusBarController* barController() const { return _barController.get(); }
    GameOverController* gameOverController() const { return _gameOverController.get(); }
    Animator* animator() const { return _animator; }
    const std::string& toolTipText(int index) const;

    static constexpr const char* STATE_DEFAULT = "Base.UI_InGameMenu_Default";
    static constexpr const char* STATE_PAUSE = "Base.UI_InGameMenu_Pause";
    static constexpr const char* STATE_GAME_OVER = "Base.UI_InGameMenu_GameOver";
    static constexpr const char* STATE_WIN = "Base.UI_InGameMenu_win";
    static constexpr const char* STATE_GAME_OVER_CLOSED = "Base.UI_InGameMenu_GameOverClosed";
    static constexpr int RESTORED_ACADEMICS = 75;
    static constexpr int RESTORED_STAT = 50;

    // ---- scene fields ----
    CompRef<DialogueBox> dialogue_;
    CompRef<StatusBarController> _barController;
    CompRef<GameOverController> _gameOverController;
    CompRef<Animator> _nextSemesterAnim;
    NodeHandle _panelStat, _panelTutorial, _panelAlertUjian, _panelRate, _panelAds, _panelPause;
    CompRef<Image> heartIndicatorInterest;
    CompRef<Animator> heartAnimator;
    CompRef<ParticleEffect> heartParticle;
    Vec3 posTempParticle{};
    CompRef<Image> imgToolTip;
    CompRef<RichLabel> txtToolTip;
    NodeHandle imgBlockerToolTip;
    std::array<Vec2, 5> rectPos{};
    CompRef<Image> checkSoundOnImg, checkSoundOffImg;
    std::vector<SpritePtr> checkImg; // [0] an empty box, [1] a ticked one
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;
    std::string strMood, strMoney, strHealth, strAcademic, strSocial, strShare;
    std::string storeLink = "https://tavik.example/download"; // completes the share text

protected:
    void created() override;
    void activated() override;
    void beforeFirstTick() override;
    void tick() override;
    void destroyed() override;

private:
    void setNodeActive(NodeHandle handle, bool active);
    bool nodeShown(NodeHandle handle) const;
    void showSoundSwitch(bool on);
    void playTapEffect(Vec2 canvasPoint);
    GameController* game() const;

    Animator* _animator = nullptr;
    StatChange::ListenerId statListener_ = 0;
    SaveDataHelper* listenedHolder_ = nullptr;
};

} // namespace tavik
