/*
 * Runs the in-game screen: stat bars and heart, tooltips, sound switch, back key, and the way from
 * a finished run or semester to what follows. Stat changes arrive through a listener on the save
 * holder, while buttons reach the operations registered in describe(). GameOver, GameWin,
 * ShowNextSemester and ShowEnding read the save record, prepare the texts or flags and then start
 * an animation. NextSemesterAnimFinished is the common way on into the next semester, for a
 * finished exam as well as for a second chance.
 */
#include "presentation/InGameMenuController.h"

#include "audio/SoundManager.h"
#include "core/GameController.h"
#include "localization/RunCaptions.h"
#include "localization/ScreenLanguage.h"
#include "platform/BackKeyPanel.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RichLabel.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "record/GAME_OVER.h"
#include "services/adsController.h"
#include "services/mobileStoreSocialController.h"
#include "services/shotandshareController.h"
#include "story/ExamGate.h"

namespace tavik {

// The strings are the names by which the scene reaches these fields and operations, so a name
// changed here has to be changed in the scene as well.
void InGameMenuController::describe(TypeBuilder<InGameMenuController>& t) {
    t.field("dialogue", &InGameMenuController::dialogue_)
        .field("_barController", &InGameMenuController::_barController);
    t.field("_gameOverController", &InGameMenuController::_gameOverController)
        .field("_nextSemesterAnim", &InGameMenuController::_nextSemesterAnim);
    t.field("_panelStat", &InGameMenuController::_panelStat)
        .field("_panelTutorial", &InGameMenuController::_panelTutorial);
    t.field("_panelAlertUjian", &InGameMenuController::_panelAlertUjian);
    t.field("_panelRate", &InGameMenuController::_panelRate)
        .field("_panelAds", &InGameMenuController::_panelAds);
    t.field("_panelPause", &InGameMenuController::_panelPause);
    t.field("heartIndicatorInterest", &InGameMenuController::heartIndicatorInterest);
    t.field("heartAnimator", &InGameMenuController::heartAnimator)
        .field("heartParticle", &InGameMenuController::heartParticle);
    t.field("imgToolTip", &InGameMenuController::imgToolTip)
        .field("txtToolTip", &InGameMenuController::txtToolTip)
        .field("imgBlockerToolTip", &InGameMenuController::imgBlockerToolTip);
    t.field("checkSoundOnImg", &InGameMenuController::checkSoundOnImg)
        .field("checkSoundOffImg", &InGameMenuController::checkSoundOffImg)
        .field("checkImg", &InGameMenuController::checkImg);
    t.field("romanFont", &InGameMenuController::romanFont)
        .field("hangulFont", &InGameMenuController::hangulFont);
    t.field("romanFontSDF", &InGameMenuController::romanFontSDF);
    t.field("hangulFontSDF", &InGameMenuController::hangulFontSDF);
    t.field("storeLink", &InGameMenuController::storeLink);
    t.operation("Answer", &InGameMenuController::Answer);
    t.operation("MainMenu", &InGameMenuController::MainMenu);
    t.operation("vibrateDevice", &InGameMenuController::vibrateDevice);
    t.operation("openToolTip", &InGameMenuController::openToolTip);
    t.operation("closeToolTip", &InGameMenuController::closeToolTip);
    t.operation("soundOn", &InGameMenuController::soundOn)
        .operation("soundOff", &InGameMenuController::soundOff);
    t.operation("openWeb", &InGameMenuController::openWeb);
    t.operation("share", &InGameMenuController::share)
        .operation("shareGameOver", &InGameMenuController::shareGameOver);
    t.operation("SetPanelAlertUjian", &InGameMenuController::SetPanelAlertUjian);
    t.operation("SetPanelRate", &InGameMenuController::SetPanelRate);
    t.operation("Retry", &InGameMenuController::Retry);
    t.operation("disableContinueToMainMenu", &InGameMenuController::disableContinueToMainMenu);
    t.operation("secondChance", &InGameMenuController::secondChance);
    t.operation("openPanelAds", &InGameMenuController::openPanelAds);
    t.operation("closePanelAds", &InGameMenuController::closePanelAds);
    t.operation("lanjutRewardedAds", &InGameMenuController::lanjutRewardedAds);
    // ShowNextSemester and ShowEnding return as soon as the exam sequence is running. The way on
    // from there is this operation, called by name.
    t.operation("NextSemesterAnimFinished", &InGameMenuController::NextSemesterAnimFinished);
    t.operation("InreaseSemester", &InGameMenuController::InreaseSemester);
}

GameController* InGameMenuController::game() const {
    return GameController::Instance();
}

void InGameMenuController::created() {
    _animator = node().getComponent<Animator>();
    GameController* g = game();
    if (g && g->SaveData()) {
        // Holder and listener id are both kept because destroyed() needs them to unsubscribe. The
        // lambda holds a bare this, so the subscription must not outlive the component.
        listenedHolder_ = g->SaveData();
        statListener_ = listenedHolder_->OnStatChanged.add([this](EStatusType type) { SetStatusBar(type); });
    }
}

void InGameMenuController::destroyed() {
    // The holder outlives the screen, unless the whole game goes at once.
    GameController* g = game();
    // The kept pointer is compared with the game's present holder before it is used. If the game
    // is gone or has another holder, the old one may no longer exist, and it is left alone.
    if (g && g->SaveData() == listenedHolder_ && listenedHolder_)
        listenedHolder_->OnStatChanged.remove(statListener_);
    listenedHolder_ = nullptr;
}

void InGameMenuController::activated() {
    // The bars are drawn before the language is looked up, so a record with an unknown language
    // still shows its stats.
    SetAllStatusBar();
    GameController* g = game();
    if (!g || !g->SaveData()) return;
    auto lang = ScreenLanguage::localize(g->SaveData()->CurrentSaveData.Language,
                                         [this](const std::string& font) { changeFont(font); });
    if (!lang) return;
    if (DialogueBox* box = dialogue()) {
        if (Label* l = box->semesterText.get()) l->setText(RunCaptions::semester(*lang, 9));
        if (Label* l = box->daysText.get()) l->setText(RunCaptions::day(*lang, 999));
        // The placeholders never show: the tutorial and the first staging happen under the
        // captions, which tell the record's day and semester from the start.
        box->setCaptions(g->SaveData()->CurrentSaveData);
    }
    using L = ScreenLanguage;
    // The tooltip and share texts are picked once per activation and kept as strings. A language
    // changed while the screen stays active shows up in them after the next activation.
    strMood = L::pick(
        *lang,
        "<b>Mood</b>.\n\nThe more you are sensitive to the surroundings, the higher your feeling "
        "will be, and vice versa.",
        "<b>Perasaan</b>.\n\nSemakin kamu peka dengan sekitar, Status perasaanmu akan semakin tinggi, "
        "begitu pula sebaliknya.",
        "<b>기분</b>.\n\n주변 환경에 민감할수록 기분이 좋아집니다. 반대의 경우도 마찬가지입니다. ");
    strMoney = L::pick(
        *lang, "<b>Money</b>.\n\nAll things related to finance will affect this status.",
        "<b>Keuangan</b>.\n\nSegala hal yang berhubungan dengan keuangan akan mempengaruhi status ini.",
        "<b>자금</b>.\n\n이 상태는 돈에 관련된 모든 것들의 영향을 받습니다.");
    strHealth =
        L::pick(*lang, "<b>Health</b>.\n\nYour activities in the game will affect your health status!",
                "<b>Kesehatan</b>.\n\nKegiatanmu dalam permainan akan mempengaruhi status kesehatanmu!",
                "<b>건강</b>.\n\n이 상태는 게임 속 당신이 하는 활동의 영향을 받습니다.");
    strAcademic =
        L::pick(*lang, "<b>Academic</b>.\n\nAll things related to values and learning will affect this icon.",
                "<b>Akademis</b>\n\nSegala yang berhubungan dengan dengan nilai dan belajar akan "
                "mempengaruhi icon ini.",
                "<b>학업</b>\n\n이 아이콘은 가치관과 공부에 관련된 모든 것들의 영향을 받습니다.");
    strSocial = L::pick(
        *lang,
        "<b>Social</b>.\n\nPlaying, learning and socializing with friends will affect your social status.",
        "<b>Sosial</b>\n\nBermain, belajar, dan bersosialisasi dengan teman akan mempengaruhi status "
        "sosialmu! ",
        "<b>사교</b>\n\n이 상태는 친구들과 놀고, 공부하고, 어울리는 것의 영향을 받습니다.");
    // The three captions end in a space, so the link can be appended directly. Until this line has
    // run, strShare does not carry the link.
    strShare =
        L::pick(*lang, "Download Tavik here: ", "Download Tavik disini: ", "Tavik 다운로드 : ") + storeLink;
}

// Each tooltip sits 120 units below the one before it: index 3 is at -440 - 3 * 120 = -800. The
// order has to match the cases of toolTipText, since one index selects both the place and the
// text.
void InGameMenuController::beforeFirstTick() {
    // Tooltip 0 to 4: mood, money, health, academics, social life.
    rectPos = {Vec2{0, -440}, Vec2{0, -560}, Vec2{0, -680}, Vec2{0, -800}, Vec2{0, -920}};
    // The switch starts from what the music is really doing, not from a stored setting.
    showSoundSwitch(SoundManager::IsBackgroundMusicPlaying());
}

// Handles one press per frame, and a tap wins over the back key. The back key goes to the first
// open layer in the order below, from the topmost down. The branches without code matter: they
// stop the key from falling through and opening the pause menu under a panel that closes itself.
// With the advert panel open over the result screen, the first press closes the panel and the next
// one opens the give-up question.
void InGameMenuController::tick() {
    const Input* input = services().input;
    if (!input) return;
    if (input->pointerPressed) {
        playTapEffect(input->pointerPosition);           // every tap on the screen, whatever it lands on
    } else if (input->backPressed && !advertShowing()) { // the advert has the back key while it plays
        GameOverController* result = gameOverController();
        // This covers the give-up question too, since its panel carries a BackKeyPanel. While it
        // is up, a second back key is left to GiveUpConfirm::tick and does not ask again.
        if (BackKeyPanel::anyShown(world())) {
            // A panel over the whole screen (the developer's cheats) takes the key itself.
        } else if (nodeShown(_panelAds)) {
            // The advert panel lies over the result screen: the key closes the panel and never
            // gives up the run behind it.
            closePanelAds();
        } else if (result && result->node().activeInHierarchy()) {
            // One key never loses a run: the result screen asks first.
            if (!result->askGiveUp()) disableContinueToMainMenu();
        } else if (nodeShown(imgBlockerToolTip)) {
            closeToolTip();
        } else if (nodeShown(_panelRate)) {
            // The rate prompt closes itself on the back key.
        } else if (!nodeShown(_panelPause)) {
            // An open pause menu closes itself on the back key (its settings panel).
            if (_animator) _animator->play(STATE_PAUSE);
        }
    }
}

// The tap is kept in two forms: as a world point at depth -0.2 in posTempParticle, and as a canvas
// point for the effect's node. Without a main camera the world point keeps its old value, but the
// effect still plays.
void InGameMenuController::playTapEffect(Vec2 canvasPoint) {
    if (const Camera* camera = Camera::main()) {
        const Vec3 at = camera->screenToWorld(canvasPoint);
        posTempParticle = Vec3{at.x, at.y, -0.2f};
    }
    ParticleEffect* effect = heartParticle.get();
    if (!effect) return;
    // The effect draws on the canvas, above every panel: its node sits at the tapped point.
    Node& n = effect->node();
    RectTransform r = n.rect();
    // With both anchors on the same corner the position is a plain offset from it, so the tapped
    // canvas point can be used unchanged. r is a copy of the node's rectangle; nothing moves until
    // setRect writes it back.
    r.anchorMin = r.anchorMax = Vec2{0, 0};
    r.position = Vec3{canvasPoint.x, canvasPoint.y, 0};
    n.setRect(r);
    n.setActive(true);
    effect->play();
}

// ---- tooltips and the sound switch ----

const std::string& InGameMenuController::toolTipText(int index) const {
    // Static because the method returns a reference; the default case needs a string that outlives
    // the call.
    static const std::string none;
    switch (index) {
    case 0:
        return strMood;
    case 1:
        return strMoney;
    case 2:
        return strHealth;
    case 3:
        return strAcademic;
    case 4:
        return strSocial;
    default:
        return none;
    }
}

void InGameMenuController::openToolTip(int index) {
    // An index outside the table is dropped before anything is shown, so the blocker does not come
    // up without a tooltip. Index 1 places the box at y -560 and fills it with strMoney.
    if (index < 0 || index >= static_cast<int>(rectPos.size())) return;
    setNodeActive(imgBlockerToolTip, true);
    Image* box = imgToolTip.get();
    if (!box) return;
    RectTransform r = box->node().rect();
    r.position =
        Vec3{rectPos[static_cast<std::size_t>(index)].x, rectPos[static_cast<std::size_t>(index)].y, 0};
    box->node().setRect(r);
    if (RichLabel* text = txtToolTip.get()) text->setText(toolTipText(index));
    box->node().setActive(true);
}

void InGameMenuController::closeToolTip() {
    // The blocker has to go off together with the box: tick() takes a visible blocker as the sign
    // of an open tooltip, and would keep spending the back key on it.
    setNodeActive(imgBlockerToolTip, false);
    if (Image* box = imgToolTip.get()) box->node().setActive(false);
}

// checkImg[1] marks the chosen side and checkImg[0] the other. With the sound on, the On image
// gets entry 1 and the Off image entry 0; with it off they trade places. A list of fewer than two
// pictures leaves the switch untouched instead of reading past its end.
void InGameMenuController::showSoundSwitch(bool on) {
    if (checkImg.size() < 2) return;
    if (Image* i = checkSoundOnImg.get()) i->setSprite(checkImg[on ? 1 : 0]);
    if (Image* i = checkSoundOffImg.get()) i->setSprite(checkImg[on ? 0 : 1]);
}

void InGameMenuController::soundOn() {
    showSoundSwitch(true);
    SoundManager::ResumeBackgroundMusic();
}

void InGameMenuController::soundOff() {
    showSoundSwitch(false);
    SoundManager::PauseBackgroundMusic();
}

void InGameMenuController::openWeb(const std::string& web) {
    if (Device* device = services().device) device->openUrl(web);
}

void InGameMenuController::share() {
    // The pause menu goes first, so the capture shows the game and not the menu.
    if (_animator) _animator->play(STATE_DEFAULT);
    shareGameOver();
}

// Captures the screen as it stands. The result screen needs this form: share() first plays
// STATE_DEFAULT on the animator that also holds the game-over state, which would take the result
// away before the capture.
void InGameMenuController::shareGameOver() {
    if (shotandshareController* sharer = shotandshareController::Instance())
        sharer->ShareScreenshotWithText(strShare);
}

// An unknown font name or a missing face changes nothing. Rich labels take a font material along
// with the face, and keep their present one if none is set for that face; plain labels take the
// face alone.
void InGameMenuController::changeFont(const std::string& fontType) {
    auto font = ScreenLanguage::parseFont(fontType);
    if (!font) return;
    const bool hangul = *font == ScreenLanguage::Font::Hangul;
    const FontPtr& face = hangul ? hangulFont : romanFont;
    const MaterialPtr& material = hangul ? hangulFontSDF : romanFontSDF;
    if (!face) return;
    auto setRich = [&](const CompRef<RichLabel>& ref) {
        if (RichLabel* l = ref.get()) {
            l->setFont(face);
            if (material) l->setFontMaterial(material);
        }
    };
    auto setPlain = [&](Label* l) {
        if (l) l->setFont(face);
    };
    if (DialogueBox* box = dialogue()) {
        setRich(box->question);
        setRich(box->answer1);
        setRich(box->answer2);
        setPlain(box->daysText.get());
        setPlain(box->semesterText.get());
        // The banner and its label are separate steps that can each be missing; setPlain accepts a
        // null label.
        if (NameBanner* banner = box->nameBanner.get()) setPlain(banner->bannerText());
    }
    setRich(txtToolTip);
}

void InGameMenuController::setNodeActive(NodeHandle handle, bool active) {
    // Handles are looked up again at each use, and one that leads to no node is passed over, so
    // callers need not check for optional panels.
    if (Node* n = world().get(handle)) n->setActive(active);
}

bool InGameMenuController::nodeShown(NodeHandle handle) const {
    Node* n = world().get(handle);
    // Asks for the state in the hierarchy, not the node's own switch: a panel that is on under a
    // hidden parent does not count as shown, and so does not hold back the back key.
    return n && n->activeInHierarchy();
}

// ---- the stat bars ----

void InGameMenuController::SetAllStatusBar() {
    GameController* g = game();
    if (!g || !g->SaveData()) return;
    SaveDataHelper& holder = *g->SaveData();
    const int choice = holder.getMaxFlagValue();
    // The heart appears from 2 upwards; 1 or less hides it. The same rule stands in Answer() and
    // has to be changed in both places.
    if (Image* heart = heartIndicatorInterest.get()) heart->node().setActive(choice > 1);
    getHeartColor(choice);
    if (StatusBarController* bars = barController())
        for (EStatusType type : ALL_STATUS_TYPES)
            bars->SetAStatusBar(StatusBarEvent(type, holder.CurrentSaveData.stat(type)));
}

// Redraws a single bar from the record. The listener set up in created() calls it with the stat
// that changed, so the bar takes its value from the holder and not from the event.
void InGameMenuController::SetStatusBar(EStatusType type) {
    GameController* g = game();
    if (!g || !g->SaveData()) return;
    if (StatusBarController* bars = barController())
        bars->SetAStatusBar(StatusBarEvent(type, g->SaveData()->CurrentSaveData.stat(type)));
}

void InGameMenuController::getHeartColor(int choice) {
    Animator* heart = heartAnimator.get();
    if (!heart) return;
    // These are the values that have a heart colour. Another value, such as 4, leaves the heart as
    // it was.
    if (choice != 2 && choice != 3 && choice != 5 && choice != 7 && choice != 9) return;
    // Without this test an answer that changes nothing would start the animation over. At
    // heartValue 3 a choice of 3 returns here, while a choice of 5 is stored first and then
    // played, so that the state starts with the new value.
    if (heart->getInteger("heartValue") == choice) return;
    heart->setInteger("heartValue", choice);
    heart->play("heartStatus");
}

// ---- the controls ----

void InGameMenuController::Answer(int num) {
    GameController* g = game();
    if (!g) return;
    // The answer is handed on first, so the warning, the flags and the heart below are read from
    // the record afterwards.
    g->StateGameplay_SetAnswer(num);
    // -1 is passed on to the game like other answers, but skips the vibration, the heart and the
    // debug text.
    if (num == -1) return;
    SaveDataHelper& holder = *g->SaveData();
    if (holder.checkIsWarningStat()) vibrateDevice();
    // The last flag and the person are read before checkSelingkuh, the highest flag and the love
    // interest after it. Moving that call would change what the heart and the debug text show.
    const int last = holder.getLastFlagValue();
    const std::string person = holder.GetPersonInterest();
    holder.checkSelingkuh(last);
    const int choice = holder.getMaxFlagValue();
    if (Image* heart = heartIndicatorInterest.get()) heart->node().setActive(choice > 1);
    getHeartColor(choice);
    if (Node* debug = world().findByName("debugText2", true))
        if (Label* label = debug->getComponent<Label>()) {
            // The text is added to what the label already holds, so it grows with each answer. A
            // run without a love interest adds an empty string.
            const auto love = holder.GetLoveInterest();
            label->setText(label->text() + holder.getFlagValue() + "\n i: " + person +
                           "\n l: " + love.value_or(""));
        }
}

void InGameMenuController::vibrateDevice() {
    if (Device* device = services().device) device->vibrate();
}

// Leaves the record's Name in place, unlike disableContinueToMainMenu, so the run can still be
// offered for continuing.
void InGameMenuController::MainMenu() {
    GameController* g = game();
    if (!g) return;
    g->hideCharater();
    g->StateGameplay_LoadMainMenu();
}

// ---- run end ----

Task InGameMenuController::waitForSeconds(float time, std::function<void()> callback) {
    // The callback is a by-value parameter, so the coroutine owns its copy while it waits. A
    // reference could point to a function object that is gone when the wait ends. What the
    // callback itself captures has to live as long.
    co_await tavik::waitSeconds(time);
    if (callback) callback();
}

void InGameMenuController::GameOver() {
    GameController* g = game();
    if (!g) return;
    // The state is kept as a number because the record may hold a value without a name. The log
    // then prints the number, and SetResultState falls back to the generic result.
    const int state = g->SaveData()->CurrentSaveData.GameOverState;
    log::info("result: game over, ",
              gameOverName(state).empty() ? std::to_string(state) : gameOverName(state));
    // The texts and the picture are set before the animation starts, so the screen does not come
    // up with the previous result on it.
    if (GameOverController* result = gameOverController()) result->SetResultState(state);
    if (_animator) _animator->play(STATE_GAME_OVER);
}

void InGameMenuController::GameWin() {
    GameController* g = game();
    if (!g) return;
    SaveDataHelper& holder = *g->SaveData();
    // The ending is worked out before holder.GameWin() is called, so it rests on the record as the
    // run left it.
    const WinType ending = winTypeOf(holder.GetLoveInterest());
    const std::string name(winTypeName(ending));
    log::info("result: ending ", name);
    if (GameOverController* result = gameOverController()) result->SetResult(ending);
    holder.GameWin();
    // The state name is put together from a prefix and the ending's name, so an ending added to
    // WinType also needs an animator state named in the same way.
    if (_animator) _animator->play(STATE_WIN + name);
}

void InGameMenuController::ShowNextSemester() {
    GameController* g = game();
    if (!g) return;
    const bool pass = ExamGate::passed(*g->SaveData()); // decided when the semester ended
    // The first child is the panel that gives way to the exam sequence; NextSemesterAnimFinished
    // switches the same child back on. Another node placed in front of it in the scene would be
    // hidden in its stead.
    if (!node().children().empty()) node().children().front()->setActive(false);
    Animator* sequence = _nextSemesterAnim.get();
    if (!sequence) {
        log::error("the in-game screen has no exam sequence: the next semester loads at once");
        NextSemesterAnimFinished();
        return;
    }
    sequence->node().setActive(true);
    // The outcome is set before the sequence starts, so it is in place when the animation comes to
    // branch on it.
    sequence->setBool("pass", pass);
    sequence->play("ujianStart");
}

// The last semester's counterpart of ShowNextSemester: the same exam sequence runs, and a pass
// also sets "ending". A failed exam sets "pass" to false and leaves the count of finished games
// alone.
void InGameMenuController::ShowEnding() {
    GameController* g = game();
    if (!g) return;
    SaveDataHelper& holder = *g->SaveData();
    const bool pass = ExamGate::passed(holder); // decided when the semester ended
    Node* panel = node().children().empty() ? nullptr : node().children().front();
    log::info("ending: ", panel ? panel->name() : std::string("(none)"));
    if (panel) panel->setActive(false);
    Animator* sequence = _nextSemesterAnim.get();
    if (!sequence) {
        log::error("the in-game screen has no exam sequence: the ending loads at once");
        NextSemesterAnimFinished();
        return;
    }
    sequence->node().setActive(true);
    if (!pass) {
        sequence->setBool("pass", false);
    } else {
        sequence->setBool("pass", true);
        // Counted and saved before the achievement check, so the record already holds the new
        // number when "end" is checked: a player with 2 finished games is at 3 by then.
        holder.CurrentSaveData.countEndGame += 1;
        holder.Save();
        if (mobileStoreSocialController* facade = mobileStoreSocialController::Instance())
            facade->checkAchievement(std::string("end"));
        sequence->setBool("ending", true);
    }
    // The sequence starts over in its default state, the exam, as its node comes on.
}

// Undoes what ShowNextSemester and ShowEnding did to the screen, then loads on. It also runs when
// no sequence was played, from their fallback and from gotAds(), so it must not count on the
// sequence being visible. The panel is back on before the load starts.
void InGameMenuController::NextSemesterAnimFinished() {
    Node* panel = node().children().empty() ? nullptr : node().children().front();
    log::info("next semester: ", panel ? panel->name() : std::string("(none)"));
    if (Animator* sequence = _nextSemesterAnim.get()) sequence->node().setActive(false);
    if (panel) panel->setActive(true);
    InreaseSemester();
}

void InGameMenuController::InreaseSemester() {
    if (GameController* g = game()) g->LoadToNextSemester();
}

void InGameMenuController::Retry() {
    if (GameController* g = game()) g->StateMainMenu_NewGame();
}

bool InGameMenuController::advertShowing() {
    // Only asks when the singleton is there: the check must not create one on every back key.
    World* world = services().world;
    adsController* ads = world ? world->findComponent<adsController>() : nullptr;
    return ads && ads->showing();
}

void InGameMenuController::disableContinueToMainMenu() {
    GameController* g = game();
    if (!g) return;
    g->SaveData()->CurrentSaveData.Name.clear(); // the run is no longer offered for continuing
    // Saved before the main menu loads, so the stored record no longer carries the name either.
    g->SaveData()->Save();
    g->hideCharater();
    g->StateGameplay_LoadMainMenu();
}

void InGameMenuController::secondChance() {
    GameController* g = game();
    Device* device = services().device;
    if (!g || !device) return;
    const std::string today = device->shortDate();
    // Decides on the date text alone. If lastOpenAds holds yesterday's date, the advert panel
    // opens; once it holds today's, the next press brings the run back without an advert, or in
    // the Korean edition writes a log line and does nothing more.
    if (today != g->SaveData()->CurrentSaveData.lastOpenAds) {
        openPanelAds();
        return;
    }
    // Today's advert chance is spent: the run comes back at once, except in the Korean edition.
    adsController* ads = adsController::Instance();
    // Without an ads controller the edition counts as not Korean, and the run comes back.
    const bool korean = ads && ads->koreanVersion;
    if (!korean)
        gotAds();
    else
        log::info("Korea Version: ", korean ? "True" : "False");
}

void InGameMenuController::lanjutRewardedAds() {
    GameController* g = game();
    Device* device = services().device;
    if (!g || !device) return;
    closePanelAds();
    if (Animator* sequence = _nextSemesterAnim.get()) sequence->node().setActive(false);
    // The day's chance is spent when the advert ends as the player chose (watched or skipped),
    // stored before the run comes back; an advert that failed, or a game closed while it
    // played, leaves it for another try.
    const auto self = CompRef<InGameMenuController>::of(*this);
    // The first callback brings the run back, the second records the day. The advert can outlast
    // this screen, so both hold a component reference and ask it again when they run; a bare this
    // could point to a destroyed menu.
    if (adsController* ads = adsController::Instance())
        ads->ShowRewardedVideoAds(
            [self] {
                if (InGameMenuController* menu = self.get()) menu->gotAds();
            },
            [self, today = device->shortDate()] {
                InGameMenuController* menu = self.get();
                GameController* game = menu ? menu->game() : nullptr;
                if (!game) return;
                // today was captured when the advert was requested. One started at 23:59 and
                // finished at 00:01 uses up the chance of the day it began.
                game->SaveData()->CurrentSaveData.lastOpenAds = today;
                game->SaveData()->Save();
            });
}

// Brings a lost run back, either from the advert's callback or straight from secondChance(). The
// result screen is closed first, then the stats are raised and the game-over state is cleared, and
// the load comes last so that it starts from the repaired record. The run goes on by the same path
// as after a finished exam.
void InGameMenuController::gotAds() {
    GameController* g = game();
    if (!g) return;
    if (Animator* sequence = _nextSemesterAnim.get()) sequence->node().setActive(false);
    if (_animator) _animator->play(STATE_GAME_OVER_CLOSED);
    SaveDataHelper& holder = *g->SaveData();
    holder.SetStat(EStatusType::Aka, RESTORED_ACADEMICS);
    holder.SetStat(EStatusType::Kes, RESTORED_STAT);
    holder.SetStat(EStatusType::Mod, RESTORED_STAT);
    holder.SetStat(EStatusType::Mon, RESTORED_STAT);
    holder.SetStat(EStatusType::Soc, RESTORED_STAT);
    // Without this the record would still name the cause that ended the run, although the run goes
    // on.
    holder.CurrentSaveData.GameOverState = gameOverValue(GAME_OVER::NO);
    NextSemesterAnimFinished();
}

} // namespace tavik
