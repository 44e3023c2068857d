#include "presentation/InGameMenuController.h"

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RichLabel.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "record/GAME_OVER.h"

namespace tavik {

void InGameMenuController::describe(TypeBuilder<InGameMenuController>& t) {
    t.field("dialogue", &InGameMenuController::dialogue_)
        .field("_barController", &InGameMenuController::_barController);
    t.field("_panelStat", &InGameMenuController::_panelStat)
        .field("_panelTutorial", &InGameMenuController::_panelTutorial);
    t.field("_panelAlertUjian", &InGameMenuController::_panelAlertUjian);
    t.field("_panelRate", &InGameMenuController::_panelRate)
        .field("_panelAds", &InGameMenuController::_panelAds);
    t.field("_panelPause", &InGameMenuController::_panelPause);
    t.field("_gameOverPanel", &InGameMenuController::_gameOverPanel);
    t.field("resultTitle", &InGameMenuController::resultTitle)
        .field("resultText", &InGameMenuController::resultText);
    t.field("_nextSemesterPanel", &InGameMenuController::_nextSemesterPanel);
    t.field("nextSemesterText", &InGameMenuController::nextSemesterText);
    t.field("heartIndicatorInterest", &InGameMenuController::heartIndicatorInterest);
    t.field("heartAnimator", &InGameMenuController::heartAnimator);
    t.field("romanFont", &InGameMenuController::romanFont)
        .field("hangulFont", &InGameMenuController::hangulFont);
    t.field("romanFontSDF", &InGameMenuController::romanFontSDF);
    t.field("hangulFontSDF", &InGameMenuController::hangulFontSDF);
    t.field("localizedLabels", &InGameMenuController::localizedLabels);
    t.field("alertText", &InGameMenuController::alertText)
        .field("alertButtonText", &InGameMenuController::alertButtonText);
    t.field("resultButtonText", &InGameMenuController::resultButtonText);
    t.operation("Answer", &InGameMenuController::Answer);
    t.operation("MainMenu", &InGameMenuController::MainMenu);
    t.operation("vibrateDevice", &InGameMenuController::vibrateDevice);
    t.operation("SetPanelAlertUjian", &InGameMenuController::SetPanelAlertUjian);
    t.operation("SetPanelRate", &InGameMenuController::SetPanelRate);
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
        listenedHolder_ = g->SaveData();
        statListener_ = listenedHolder_->OnStatChanged.add([this](EStatusType type) { SetStatusBar(type); });
    }
}

void InGameMenuController::destroyed() {
    // The holder outlives the screen, unless the whole game goes at once.
    GameController* g = game();
    if (g && g->SaveData() == listenedHolder_ && listenedHolder_)
        listenedHolder_->OnStatChanged.remove(statListener_);
    listenedHolder_ = nullptr;
}

void InGameMenuController::activated() {
    SetAllStatusBar();
    GameController* g = game();
    if (!g || !g->SaveData()) return;
    auto lang = ScreenLanguage::localize(g->SaveData()->CurrentSaveData.Language,
                                         [this](const std::string& font) { changeFont(font); });
    if (!lang) return;
    if (DialogueBox* box = dialogue()) {
        if (Label* l = box->semesterText.get())
            l->setText(ScreenLanguage::pick(*lang, "Semester 9", "Semester 9", "학기 9"));
        if (Label* l = box->daysText.get())
            l->setText(ScreenLanguage::pick(*lang, "Day 999", "Hari 999", "일 999"));
    }
    ScreenLanguage::setText(
        alertText.get(), *lang,
        "The semester exam is coming!\nStudy hard: your academics must reach 75 to pass.",
        "Ujian semester sudah dekat!\nBelajarlah: nilai akademismu harus mencapai 75 agar lulus.",
        "학기 시험이 다가옵니다!\n열심히 공부하세요: 통과하려면 학업이 75 이상이어야 합니다.");
    ScreenLanguage::setText(alertButtonText.get(), *lang, "OK", "OK", "확인");
    ScreenLanguage::setText(resultButtonText.get(), *lang, "Main menu", "Menu utama", "메인 메뉴");
}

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
        if (NameBanner* banner = box->nameBanner.get()) setPlain(banner->bannerText());
    }
    for (const auto& ref : localizedLabels)
        setPlain(ref.get());
}

void InGameMenuController::setNodeActive(NodeHandle handle, bool active) {
    if (Node* n = world().get(handle)) n->setActive(active);
}

// ---- the stat bars ----

void InGameMenuController::SetAllStatusBar() {
    GameController* g = game();
    if (!g || !g->SaveData()) return;
    SaveDataHelper& holder = *g->SaveData();
    const int choice = holder.getMaxFlagValue();
    if (Image* heart = heartIndicatorInterest.get()) heart->node().setActive(choice > 1);
    getHeartColor(choice);
    if (StatusBarController* bars = barController())
        for (EStatusType type : ALL_STATUS_TYPES)
            bars->SetAStatusBar(StatusBarEvent(type, holder.CurrentSaveData.stat(type)));
}

void InGameMenuController::SetStatusBar(EStatusType type) {
    GameController* g = game();
    if (!g || !g->SaveData()) return;
    if (StatusBarController* bars = barController())
        bars->SetAStatusBar(StatusBarEvent(type, g->SaveData()->CurrentSaveData.stat(type)));
}

void InGameMenuController::getHeartColor(int choice) {
    Animator* heart = heartAnimator.get();
    if (!heart) return;
    if (choice != 2 && choice != 3 && choice != 5 && choice != 7 && choice != 9) return;
    if (heart->getInteger("heartValue") == choice) return;
    heart->setInteger("heartValue", choice);
    heart->play("heartStatus");
}

// ---- the controls ----

void InGameMenuController::Answer(int num) {
    GameController* g = game();
    if (!g) return;
    g->StateGameplay_SetAnswer(num);
    if (num == -1) return;
    SaveDataHelper& holder = *g->SaveData();
    if (holder.checkIsWarningStat()) vibrateDevice();
    const int last = holder.getLastFlagValue();
    const std::string person = holder.GetPersonInterest();
    holder.checkSelingkuh(last);
    const int choice = holder.getMaxFlagValue();
    if (Image* heart = heartIndicatorInterest.get()) heart->node().setActive(choice > 1);
    getHeartColor(choice);
    if (Node* debug = world().findByName("debugText2", true))
        if (Label* label = debug->getComponent<Label>()) {
            const auto love = holder.GetLoveInterest();
            label->setText(label->text() + holder.getFlagValue() + "\n i: " + person +
                           "\n l: " + love.value_or(""));
        }
}

void InGameMenuController::vibrateDevice() {
    if (Device* device = services().device) device->vibrate();
}

void InGameMenuController::MainMenu() {
    GameController* g = game();
    if (!g) return;
    g->hideCharater();
    g->StateGameplay_LoadMainMenu();
}

// ---- run end: plain cards until the result screen and the exam sequence come ----

void InGameMenuController::showResult(const std::string& title, const std::string& text) {
    if (Label* l = resultTitle.get()) l->setText(title);
    if (Label* l = resultText.get()) l->setText(text);
    setNodeActive(_gameOverPanel, true);
}

void InGameMenuController::GameOver() {
    GameController* g = game();
    if (!g) return;
    const SaveData& d = g->SaveData()->CurrentSaveData;
    log::info("result: game over, ", gameOverName(d.GameOverState));
    auto lang = ScreenLanguage::parse(d.Language).value_or(ScreenLanguage::Id::Indonesia);
    showResult(ScreenLanguage::pick(lang, "Game over", "Permainan berakhir", "게임 오버"),
               gameOverText(d.GameOverState, lang));
}

std::string InGameMenuController::gameOverText(int state, ScreenLanguage::Id lang) {
    using Id = ScreenLanguage::Id;
    struct Stat {
        std::string_view en, id, ko;
    };
    // Causes 1 to 8 come in pairs (too low, too high) for mood, health, money and social life.
    static constexpr Stat stats[] = {{"mood", "perasaanmu", "기분이"},
                                     {"health", "kesehatanmu", "건강이"},
                                     {"money", "keuanganmu", "자금이"},
                                     {"social life", "kehidupan sosialmu", "사교가"}};
    if (state >= gameOverValue(GAME_OVER::MIN_MOD) && state <= gameOverValue(GAME_OVER::MAX_SOC)) {
        const Stat& st = stats[(state - 1) / 2];
        const bool low = state % 2 == 1;
        switch (lang) {
        case Id::English:
            return "Your " + std::string(st.en) + (low ? " fell too low." : " went too high.");
        case Id::Indonesia:
            return "Status " + std::string(st.id) + (low ? " terlalu rendah." : " terlalu tinggi.");
        case Id::Korea:
            return std::string(st.ko) + (low ? " 너무 낮아졌습니다." : " 너무 높아졌습니다.");
        }
    }
    if (state == gameOverValue(GAME_OVER::LOW_AKA))
        return ScreenLanguage::pick(lang, "Your academics were too low to pass.",
                                    "Nilai akademismu terlalu rendah untuk lulus.",
                                    "학업이 너무 낮아 통과하지 못했습니다.");
    return ScreenLanguage::pick(lang, "The run has ended.", "Permainan ini berakhir.",
                                "이번 게임이 끝났습니다.");
}

void InGameMenuController::GameWin() {
    GameController* g = game();
    if (!g) return;
    SaveDataHelper& holder = *g->SaveData();
    const WinType ending = winTypeOf(holder.GetLoveInterest());
    const std::string name(winTypeName(ending));
    holder.GameWin();
    log::info("result: ending ", name);
    if (_animator && _animator->hasState("Base.UI_InGameMenu_win" + name))
        _animator->play("Base.UI_InGameMenu_win" + name);
    auto lang =
        ScreenLanguage::parse(holder.CurrentSaveData.Language).value_or(ScreenLanguage::Id::Indonesia);
    showResult(ScreenLanguage::pick(lang, "The end", "Tamat", "끝"), name);
}

void InGameMenuController::ShowNextSemester() {
    GameController* g = game();
    if (!g) return;
    SaveDataHelper& holder = *g->SaveData();
    if (!holder.CheckNewSemesterStatsPass()) {
        holder.CurrentSaveData.GameOverState = gameOverValue(GAME_OVER::LOW_AKA);
        GameOver();
        return;
    }
    const SaveData& d = holder.CurrentSaveData;
    auto lang = ScreenLanguage::parse(d.Language).value_or(ScreenLanguage::Id::Indonesia);
    if (Label* l = nextSemesterText.get())
        l->setText(d.Semester > StoryEngine::LAST_SEMESTER
                       ? ScreenLanguage::pick(lang, "Graduation", "Kelulusan", "졸업")
                       : ScreenLanguage::pick(lang, "Semester ", "Semester ", "학기 ") +
                             std::to_string(d.Semester));
    setNodeActive(_nextSemesterPanel, true);
    // The next semester is prepared behind the card (a second after it opens); the card closes after.
    delayedCall(SEMESTER_CARD_SECONDS, [this] { NextSemesterAnimFinished(); });
}

void InGameMenuController::ShowEnding() {
    ShowNextSemester();
}

void InGameMenuController::NextSemesterAnimFinished() {
    setNodeActive(_nextSemesterPanel, false);
    InreaseSemester();
}

void InGameMenuController::InreaseSemester() {
    if (GameController* g = game()) g->LoadToNextSemester();
}

} // namespace tavik
