/*
 * Shows the question asked before a run is given up, and closes it again. open() notes the current
 * frame and switches the node on, activated() writes the captions in the font and language of the
 * save record, and tick() closes the question on the back key. Giving the run up is not done here;
 * this code handles the panel alone.
 */
#include "presentation/GiveUpConfirm.h"

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"
#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Services.h"

namespace tavik {

void GiveUpConfirm::describe(TypeBuilder<GiveUpConfirm>& t) {
    t.field("txtQuestion", &GiveUpConfirm::txtQuestion)
        .field("txtText", &GiveUpConfirm::txtText)
        .field("txtYes", &GiveUpConfirm::txtYes)
        .field("txtNo", &GiveUpConfirm::txtNo);
    t.field("romanFont", &GiveUpConfirm::romanFont).field("hangulFont", &GiveUpConfirm::hangulFont);
    t.operation("open", &GiveUpConfirm::open);
    t.operation("close", &GiveUpConfirm::close);
}

namespace {
std::uint64_t currentFrame() {
    const FrameClock* clock = services().clock;
    return clock ? clock->frame : 0;
}
} // namespace

void GiveUpConfirm::open() {
    // The frame is noted because tick() may still run in the frame of the key press that led here.
    // Opened in frame 500, the question ignores the back key in that frame and closes on a press
    // in frame 501.
    openedInFrame_ = currentFrame();
    node().setActive(true);
}

void GiveUpConfirm::close() {
    node().setActive(false);
}

bool GiveUpConfirm::shown() const {
    return node().activeInHierarchy();
}

void GiveUpConfirm::activated() {
    GameController* g = GameController::Instance();
    const std::string language = g && g->SaveData() ? g->SaveData()->CurrentSaveData.Language : "";
    auto changeFont = [this](const std::string& fontType) {
        auto font = ScreenLanguage::parseFont(fontType);
        const FontPtr& face = font && *font == ScreenLanguage::Font::Hangul ? hangulFont : romanFont;
        // With an unknown font name face refers to romanFont, so the missing font has to be tested
        // too; otherwise an unrecognised name would switch the labels to the roman face.
        if (!font || !face) return;
        for (const CompRef<Label>* ref : {&txtQuestion, &txtText, &txtYes, &txtNo})
            if (Label* l = ref->get()) l->setFont(face);
    };
    auto lang = ScreenLanguage::localize(language, changeFont);
    if (!lang) return;
    ScreenLanguage::setText(txtQuestion.get(), *lang, "Give up this run?", "Menyerah dari permainan ini?",
                            "이번 게임을 포기할까요?");
    ScreenLanguage::setText(txtText.get(), *lang, "The saved run will be lost.",
                            "Permainan yang tersimpan akan hilang.", "저장된 게임이 사라집니다.");
    ScreenLanguage::setText(txtYes.get(), *lang, "Yes", "Ya", "예");
    ScreenLanguage::setText(txtNo.get(), *lang, "No", "Tidak", "아니요");
}

void GiveUpConfirm::tick() {
    const Input* in = services().input;
    if (in && in->backPressed && currentFrame() != openedInFrame_) close();
}

} // namespace tavik
