#pragma once
// The in-game screen's controller (scene "UI_InGameMenu"): it owns the controls around the
// stage (the dialogue box, the stat panel with its five bars, the heart indicator, the exam
// alert, the tutorial hold, the rate prompt's and the advert's panels) and turns the player's
// taps into calls of the gameplay loop. After every answer it gives the feedback: a vibration
// when a stat is in its warning zone, the relationship checks and the heart indicator.
//
// The result screen and the exam sequence are plain panels for now: a game over or a win shows
// a card with the result and a button back to the main menu, and a passed semester shows a
// "Semester N" card for two seconds before the next one starts.
#include <string>

#include "localization/ScreenLanguage.h"
#include "platform/Animator.h"
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Material.h"
#include "presentation/DialogueBox.h"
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
    void GameOver();
    void GameWin();
    void ShowNextSemester();
    void ShowEnding();
    void NextSemesterAnimFinished();
    void InreaseSemester();
    // A short readable cause of a stored result, for the plain result card; a value that
    // names no cause (a newer or broken record) reads as "the run has ended".
    static std::string gameOverText(int state, ScreenLanguage::Id language);

    // ---- the controls ----
    void Answer(int num);
    void MainMenu();
    void vibrateDevice();
    void changeFont(const std::string& fontType);

    // ---- the stat bars ----
    void SetAllStatusBar();
    void SetStatusBar(EStatusType type);
    void getHeartColor(int choice);

    DialogueBox* dialogue() const { return dialogue_.get(); }
    StatusBarController* barController() const { return _barController.get(); }

    // ---- scene fields ----
    CompRef<DialogueBox> dialogue_;
    CompRef<StatusBarController> _barController;
    NodeHandle _panelStat, _panelTutorial, _panelAlertUjian, _panelRate, _panelAds, _panelPause;
    NodeHandle _gameOverPanel; // the result card
    CompRef<Label> resultTitle, resultText;
    NodeHandle _nextSemesterPanel; // the semester card
    CompRef<Label> nextSemesterText;
    CompRef<Image> heartIndicatorInterest;
    CompRef<Animator> heartAnimator;
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;
    std::vector<CompRef<Label>> localizedLabels; // panel texts that take the language's face
    CompRef<Label> alertText, alertButtonText, resultButtonText;

    static constexpr double SEMESTER_CARD_SECONDS = 2.0;

protected:
    void created() override;
    void activated() override;
    void destroyed() override;

private:
    void setNodeActive(NodeHandle handle, bool active);
    void showResult(const std::string& title, const std::string& text);
    GameController* game() const;

    Animator* _animator = nullptr;
    StatChange::ListenerId statListener_ = 0;
    SaveDataHelper* listenedHolder_ = nullptr;
};

} // namespace tavik
