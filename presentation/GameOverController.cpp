/*
 * Fills the result screen of a run that was lost or that reached an ending, and puts its labels
 * into the player's language. A stored state comes in through SetResultState, which passes a known
 * cause on to SetResult and falls back to a generic picture and text when the table has no row for
 * it; an ending comes in through the other SetResult. Both overloads search tables set in the
 * scene and hand the row's three translations to setByLanguage, which takes the language from the
 * save record. Button captions and fonts are handled apart from this, when the component is
 * activated.
 */
#include "presentation/GameOverController.h"

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"
#include "platform/AssetLibrary.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RichLabel.h"
#include "platform/Services.h"
#include "services/mobileStoreSocialController.h"

namespace tavik {

void GameOverController::describe(TypeBuilder<GameOverController>& t) {
    t.field("_gameOverDatas", &GameOverController::_gameOverDatas)
        .field("_gamewinDatas", &GameOverController::_gamewinDatas);
    t.field("_resultImage", &GameOverController::_resultImage)
        .field("_gameoverfaderImage", &GameOverController::_gameoverfaderImage);
    t.field("_gameOverText", &GameOverController::_gameOverText)
        .field("_resultText", &GameOverController::_resultText)
        .field("winText", &GameOverController::winText);
    t.field("_gameOverAtlas", &GameOverController::_gameOverAtlas);
    t.field("txtBtnRetry", &GameOverController::txtBtnRetry)
        .field("txtBtn2ndChance", &GameOverController::txtBtn2ndChance);
    t.field("txtMainMenu", &GameOverController::txtMainMenu).field("txtShare", &GameOverController::txtShare);
    t.field("btn2ndChance", &GameOverController::btn2ndChance).field("giveUp", &GameOverController::giveUp);
    t.field("romanFont", &GameOverController::romanFont).field("hangulFont", &GameOverController::hangulFont);
    t.field("romanFontSDF", &GameOverController::romanFontSDF)
        .field("hangulFontSDF", &GameOverController::hangulFontSDF);
    t.field("genericText", &GameOverController::genericText)
        .field("genericEngText", &GameOverController::genericEngText)
        .field("genericKorText", &GameOverController::genericKorText);
    t.field("academicsZeroText", &GameOverController::academicsZeroText)
        .field("academicsZeroEngText", &GameOverController::academicsZeroEngText)
        .field("academicsZeroKorText", &GameOverController::academicsZeroKorText);
    t.operation("RestartGame", &GameOverController::RestartGame);
}

namespace {
// The result is a reference, so the empty fallback has to be static; a local string would be gone
// by the time the caller reads it. The fallback serves when there is no game controller or no save
// holder yet.
const std::string& recordLanguage() {
    static const std::string none;
    GameController* g = GameController::Instance();
    return g && g->SaveData() ? g->SaveData()->CurrentSaveData.Language : none;
}
} // namespace

void GameOverController::activated() {
    if (GiveUpConfirm* question = giveUp.get()) question->close(); // each result starts unasked
    auto lang = ScreenLanguage::localize(recordLanguage(), [this](const std::string& f) { changeFont(f); });
    // With no language recognised the captions stay as the scene set them, and the daily lock
    // below is not looked at either.
    if (!lang) return;
    ScreenLanguage::setText(txtBtnRetry.get(), *lang, "Retry from beginning", "Ulang dari awal",
                            "처음부터 다시 하기");
    ScreenLanguage::setText(txtBtn2ndChance.get(), *lang, "Second Chance", "Kesempatan kedua",
                            "두 번째 기회");
    ScreenLanguage::setText(txtMainMenu.get(), *lang, "Main Menu", "Menu Utama", "메인 메뉴");
    ScreenLanguage::setText(txtShare.get(), *lang, "Share", "Bagikan", "공유하기");
    // The Korean edition's daily lock: the second chance of today is spent.
    if (*lang != ScreenLanguage::Id::Korea) return;
    GameController* g = GameController::Instance();
    Device* device = services().device;
    // InGameMenuController stores lastOpenAds from the same shortDate(), so plain string equality
    // is enough to tell that the chance was used today.
    if (g && g->SaveData() && device && device->shortDate() == g->SaveData()->CurrentSaveData.lastOpenAds)
        if (Button* b = btn2ndChance.get()) b->setInteractable(false);
}

// An unknown font name or an unset face leaves the labels as they are. _gameOverText is not in the
// list: its headline is the same Latin text in each language.
void GameOverController::changeFont(const std::string& fontType) {
    auto font = ScreenLanguage::parseFont(fontType);
    if (!font) return;
    const bool hangul = *font == ScreenLanguage::Font::Hangul;
    const FontPtr& face = hangul ? hangulFont : romanFont;
    if (!face) return;
    for (const CompRef<Label>* ref :
         {&txtBtnRetry, &txtBtn2ndChance, &txtMainMenu, &txtShare, &_resultText, &winText})
        if (Label* l = ref->get()) l->setFont(face);
}

void GameOverController::setByLanguage(Label* label, const std::string& id, const std::string& en,
                                       const std::string& ko) {
    auto lang = ScreenLanguage::parse(recordLanguage());
    if (!label || !lang) return; // null or another language: the text stays as it was
    // The argument order changes here: this method takes Indonesian, English, Korean, while pick
    // takes English first. Three strings swapped by mistake would still compile and show the wrong
    // language.
    label->setText(ScreenLanguage::pick(*lang, en, id, ko));
}

// Folder and name are joined with nothing between them, so _gameOverAtlas must end in a slash:
// "IMG/UI/" and "RESULT_GENERIC" give "IMG/UI/RESULT_GENERIC".
void GameOverController::showPicture(const std::string& imageName) {
    Image* image = _resultImage.get();
    if (!image) return;
    SpritePtr sprite;
    if (AssetLibrary* assets = services().assets) sprite = assets->sprite(_gameOverAtlas + imageName);
    if (!sprite) log::warning("result screen: no picture \"", _gameOverAtlas, imageName, "\"");
    image->setSprite(sprite); // a missing picture shows an empty one
}

// The achievement check comes before the table search, so a cause without a row still counts for
// it. The LOW_AKA text is set after the loop because it has to replace the row's text: with
// academics at 0 the player reads academicsZeroText, with academics at 12 the row's own
// explanation stays.
void GameOverController::SetResult(GAME_OVER gameOverResult) {
    if (mobileStoreSocialController* facade = mobileStoreSocialController::Instance())
        facade->checkAchievement(std::string(gameOverName(gameOverResult)));
    // When several rows match, the last one decides.
    for (const GameOverData& row : _gameOverDatas) {
        if (row.Condition != gameOverResult) continue;
        if (Label* l = _gameOverText.get()) l->setText(GAME_OVER_HEADLINE);
        showPicture(row.ImageName);
        setByLanguage(_resultText.get(), row.Text, row.engText, row.korText);
    }
    // LOW_AKA is also academics at 0 in the middle of a semester, when no exam was sat.
    if (gameOverResult == GAME_OVER::LOW_AKA && academicsAtZero())
        setByLanguage(_resultText.get(), academicsZeroText, academicsZeroEngText, academicsZeroKorText);
}

// Reads the stat as it is now, so the result has to be shown before a second chance restores
// academics. Without a save holder the answer is false and the row's text stays.
bool GameOverController::academicsAtZero() {
    GameController* g = GameController::Instance();
    return g && g->SaveData() && g->SaveData()->CurrentSaveData.stat(EStatusType::Aka) <= 0;
}

// Takes the raw number and looks up its name before the cast, so a value outside the enumeration
// does not reach SetResult as a GAME_OVER.
void GameOverController::SetResultState(int gameOverState) {
    if (!gameOverName(gameOverState).empty()) {
        const auto cause = static_cast<GAME_OVER>(gameOverState);
        bool hasRow = false;
        for (const GameOverData& row : _gameOverDatas)
            hasRow = hasRow || row.Condition == cause;
        // Called even when no row matches, for the sake of the achievement check. In that case the
        // code below then overwrites whatever text it set with the generic one.
        SetResult(cause);
        if (hasRow) return;
    }
    log::warning("result screen: no row for the result ", gameOverState, "; the generic result shows");
    if (Label* l = _gameOverText.get()) l->setText(GAME_OVER_HEADLINE);
    showPicture(GENERIC_IMAGE);
    setByLanguage(_resultText.get(), genericText, genericEngText, genericKorText);
}

// There is no generic fallback here: an ending without a row leaves winText as it was. If two rows
// match, the later one stays, as with the game-over table.
void GameOverController::SetResult(WinType gameOverResult) {
    if (GameController* g = GameController::Instance()) g->waitToClearCG(1.5f);
    for (const WinData& row : _gamewinDatas)
        if (row.Condition == gameOverResult) setByLanguage(winText.get(), row.Text, row.engText, row.korText);
}

bool GameOverController::askGiveUp() {
    GiveUpConfirm* question = giveUp.get();
    if (!question) return false;
    question->open();
    return true;
}

void GameOverController::RestartGame() {
    if (GameController* g = GameController::Instance()) g->StateMainMenu_NewGame();
}

} // namespace tavik
