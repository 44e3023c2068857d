/*
 * Copies the loaded save record into labels, a portrait and stat bars when the page is activated.
 * created() asks the save data to load, and activated() reads CurrentSaveData without loading
 * again, so the load has to come first. activated() settles the captions and the day line by
 * language, then hands name, gender and stats to SetGameMenu(), which does not depend on the
 * language. Without a GameController, activated() leaves the page as it is. tick() only watches
 * for the back key.
 */
#include "menus/StatusMenuController.h"

#include "core/GameController.h"
#include "localization/RunCaptions.h"
#include "localization/ScreenLanguage.h"
#include "menus/MainMenuController.h"
#include "menus/MenuSupport.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "record/EStatusType.h"

namespace tavik {

void StatusMenuController::describe(TypeBuilder<StatusMenuController>& t) {
    t.field("characterImage", &StatusMenuController::characterImage)
        .field("statusText", &StatusMenuController::statusText);
    t.field("btnGoText", &StatusMenuController::btnGoText)
        .field("_playerID", &StatusMenuController::_playerID);
    t.field("_playerName", &StatusMenuController::_playerName)
        .field("_daySemester", &StatusMenuController::_daySemester);
    t.field("_statusController", &StatusMenuController::_statusController);
    t.field("asmaraStat", &StatusMenuController::asmaraStat)
        .field("keuanganStat", &StatusMenuController::keuanganStat);
    t.field("kesehatanStat", &StatusMenuController::kesehatanStat)
        .field("akademisStat", &StatusMenuController::akademisStat);
    t.field("sosialStat", &StatusMenuController::sosialStat);
    t.field("romanFont", &StatusMenuController::romanFont)
        .field("hangulFont", &StatusMenuController::hangulFont);
    t.field("romanFontSDF", &StatusMenuController::romanFontSDF)
        .field("hangulFontSDF", &StatusMenuController::hangulFontSDF);
}

void StatusMenuController::created() {
    if (GameController* g = GameController::Instance()) g->SaveData()->Load();
}

// Passed to ScreenLanguage::localize() as a callback by activated(). The stat captions are not in
// the list, so their face stays as it is.
void StatusMenuController::changeFont(const std::string& fontType) {
    setFace(fontType, romanFont, hangulFont,
            {_playerID.get(), _playerName.get(), _daySemester.get(), statusText.get(), btnGoText.get()});
}

void StatusMenuController::activated() {
    GameController* g = GameController::Instance();
    if (!g) return;
    const SaveData& d = g->SaveData()->CurrentSaveData;
    const std::string semester = std::to_string(d.Semester);
    const std::string day = std::to_string(d.Day);
    const std::vector<const CompRef<Label>*> captions{&asmaraStat, &keuanganStat, &kesehatanStat,
                                                      &akademisStat, &sosialStat};
    // An earlier activation in Korean may have hidden these captions, so they are shown again
    // before the language is looked at.
    for (const auto* caption : captions)
        if (Label* l = caption->get()) l->node().setActive(true);
    // Stays empty when localize() yields no language; the day label is then blank below semester
    // 7, while from 7 on it reads "Ending" in any language.
    std::string dayLine;
    auto lang = ScreenLanguage::localize(d.Language, [this](const std::string& f) { changeFont(f); });
    auto set = [](const CompRef<Label>& ref, const std::string& text) {
        if (Label* l = ref.get()) l->setText(text);
    };
    if (lang) {
        using Id = ScreenLanguage::Id;
        if (*lang == Id::Korea) {
            dayLine = RunCaptions::semester(*lang, d.Semester) + "/" + RunCaptions::day(*lang, d.Day);
            set(statusText, "상태");
            set(btnGoText, "시작!");
            if (Label* l = _playerID.get()) l->node().setActive(false);
            for (const auto* caption : captions)
                if (Label* l = caption->get()) l->node().setActive(false);
        } else {
            const bool english = *lang == Id::English;
            // Semester 3, day 12 gives "Semester 3/Day 12" in English and "Semester 3/Hari 12"
            // otherwise.
            dayLine = "Semester " + semester + (english ? "/Day " : "/Hari ") + day;
            set(statusText, "STATUS");
            set(asmaraStat, english ? "Mood" : "Perasaan");
            set(keuanganStat, english ? "Money" : "Keuangan");
            set(kesehatanStat, english ? "Health" : "Kesehatan");
            set(akademisStat, english ? "Academic" : "Akademis");
            set(sosialStat, english ? "Social" : "Sosial");
            set(btnGoText, english ? "Go!" : "Mulai!");
        }
    }
    set(_daySemester, d.Semester < 7 ? dayLine : std::string("Ending"));
    SetGameMenu(d.Name, d.Gender, d.Stats);
}

void StatusMenuController::SetGameMenu(const std::string& name, const std::string& gender,
                                       const std::vector<int>& stats) {
    if (Label* l = _playerName.get()) l->setText(name);
    GameController* g = GameController::Instance();
    if (Image* picture = characterImage.get(); picture && g) {
        const auto& images = g->GenderImage();
        // Any value other than "COWOK", an empty one included, picks the second picture; a list
        // too short for the index leaves the current sprite.
        const std::size_t i = gender == "COWOK" ? 0 : 1;
        if (i < images.size()) picture->setSprite(images[i]);
    }
    // The position in stats is the EStatusType value, so the stored order must match the enum. A
    // shorter list leaves the remaining bars untouched, and entries past STATUS_TYPE_COUNT are
    // ignored.
    if (StatusBarController* bars = _statusController.get())
        for (std::size_t i = 0; i < stats.size() && i < static_cast<std::size_t>(STATUS_TYPE_COUNT); ++i)
            bars->SetAStatusBar(StatusBarEvent(static_cast<EStatusType>(i), stats[i]));
}

void StatusMenuController::tick() {
    const Input* in = services().input;
    if (!in || !in->backPressed) return;
    // Depends on the scene's nesting: if this node moves to another depth, the lookup finds no
    // menu and the back key does nothing here.
    if (MainMenuController* menu = threeLevelsUp<MainMenuController>(node())) menu->closePanelContinueGame();
}

} // namespace tavik
