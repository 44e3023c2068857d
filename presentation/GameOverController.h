#pragma once
// The result screen (a panel of "UI_InGameMenu"): a game over shows "GAME OVER", the cause's
// picture and its explanation; an ending shows its text. Its four buttons are retry from the
// beginning, second chance, main menu and share (the last three belong to the in-game menu).
// The pictures are looked up by name in the `_gameOverAtlas` folder ("IMG/UI/" + ImageName):
// each is loaded when its result is shown, not kept in one sheet.
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Material.h"
#include "presentation/GameOverData.h"
#include "presentation/GiveUpConfirm.h"

namespace tavik {

class GameOverController : public Component {
public:
    static void describe(TypeBuilder<GameOverController>& t);

    void SetResult(GAME_OVER gameOverResult);
    void SetResult(WinType gameOverResult);
    // A stored GameOverState; a value outside the enumeration (a newer or broken record) shows
    // the generic row, so the screen is never blank.
    void SetResultState(int gameOverState);
    void RestartGame();
    // The back key on the result screen: the give-up question opens; false when the scene has
    // none (the caller then gives the run up at once).
    bool askGiveUp();
    void changeFont(const std::string& fontType);

    static constexpr const char* GAME_OVER_HEADLINE = "GAME OVER";
    static constexpr const char* GENERIC_IMAGE = "RESULT_GENERIC";

    // ---- scene fields ----
    std::vector<GameOverData> _gameOverDatas;
    std::vector<WinData> _gamewinDatas;
    CompRef<Image> _resultImage, _gameoverfaderImage;
    CompRef<Label> _gameOverText, _resultText, winText;
    std::string _gameOverAtlas = "IMG/UI/";
    CompRef<Label> txtBtnRetry, txtBtn2ndChance, txtMainMenu, txtShare;
    CompRef<Button> btn2ndChance;
    CompRef<GiveUpConfirm> giveUp;
    FontPtr romanFont, hangulFont;
    MaterialPtr romanFontSDF, hangulFontSDF;
    // The texts of a result with no row: what ended is unknown, so it says only that it ended.
    std::string genericText = "Permainan ini berakhir.", genericEngText = "This run has ended.",
                genericKorText = "이번 게임이 끝났습니다.";
    // LOW_AKA when academics fell to 0 during a semester (the row's text speaks of the exam).
    std::string academicsZeroText, academicsZeroEngText, academicsZeroKorText;

protected:
    void activated() override;

private:
    static bool academicsAtZero();
    void showPicture(const std::string& imageName);
    void setByLanguage(Label* label, const std::string& id, const std::string& en, const std::string& ko);
};

} // namespace tavik
