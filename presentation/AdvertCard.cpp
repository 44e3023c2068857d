/*
 * Runs one rewarded advert at a time and fills in the texts around it. A request sets showing_ and
 * stores the reward, shows the card node for cardSeconds, then turns to the advert service; a
 * missing advert and the service's own callback both end in finish, which clears the state and
 * runs the reward for a finished advert. Activation is separate: it picks texts and font by the
 * language in the save record, so it needs the game controller and its save data.
 */
#include "presentation/AdvertCard.h"

#include "core/GameController.h"
#include "localization/ScreenLanguage.h"
#include "platform/AdvertService.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace tavik {

void AdvertCard::describe(TypeBuilder<AdvertCard>& t) {
    t.field("koreanVersion", &AdvertCard::koreanVersion).field("gameId", &AdvertCard::gameId);
    t.field("cardSeconds", &AdvertCard::cardSeconds).field("card", &AdvertCard::card);
    t.field("cardText", &AdvertCard::cardText).field("offerText", &AdvertCard::offerText);
    t.field("offerTitleText", &AdvertCard::offerTitleText);
    t.field("romanFont", &AdvertCard::romanFont).field("hangulFont", &AdvertCard::hangulFont);
    t.field("offerWatchText", &AdvertCard::offerWatchText)
        .field("offerCloseText", &AdvertCard::offerCloseText);
}

void AdvertCard::created() {
    // The check leaves a service that is already initialized alone, so another card being created
    // does not start it again.
    if (AdvertService* adverts = services().adverts; adverts && !adverts->isInitialized())
        adverts->initialize(gameId, false);
}

void AdvertCard::activated() {
    GameController* g = GameController::Instance();
    // Without a save record there is no language to choose by, and the labels keep the text they
    // have.
    if (!g || !g->SaveData()) return;
    auto lang = ScreenLanguage::localize(g->SaveData()->CurrentSaveData.Language,
                                         [this](const std::string& f) { changeFont(f); });
    if (!lang) return;
    ScreenLanguage::setText(
        offerText.get(), *lang,
        "Watch a short remedial class and start again where you fell, with fresh stats?",
        "Tonton kelas remedial singkat dan mulai lagi dari tempatmu jatuh, dengan status baru?",
        "짧은 보충 수업을 보고, 새 상태로 쓰러진 곳에서 다시 시작할까요?");
    ScreenLanguage::setText(offerTitleText.get(), *lang, "Second Chance", "Kesempatan kedua", "두 번째 기회");
    ScreenLanguage::setText(offerWatchText.get(), *lang, "Watch", "Tonton", "보기");
    ScreenLanguage::setText(offerCloseText.get(), *lang, "Not now", "Nanti saja", "다음에");
    ScreenLanguage::setText(cardText.get(), *lang, "Remedial class\nA short break, then back to school",
                            "Kelas remedial\nIstirahat sebentar, lalu kembali ke sekolah",
                            "보충 수업\n잠깐 쉬고 다시 학교로");
}

void AdvertCard::changeFont(const std::string& fontType) {
    auto font = ScreenLanguage::parseFont(fontType);
    if (!font) return;
    // Every font kind but Hangul takes the roman face. If the chosen face is not set, the labels
    // keep their current font.
    const FontPtr& face = *font == ScreenLanguage::Font::Hangul ? hangulFont : romanFont;
    if (!face) return;
    for (const CompRef<Label>* ref :
         {&cardText, &offerTitleText, &offerText, &offerWatchText, &offerCloseText})
        if (Label* l = ref->get()) l->setFont(face);
}

void AdvertCard::ShowRewardedVideoAds(std::function<void()> reward) {
    if (showing_) return; // one advert at a time: a second press waits for the first
    showing_ = true;
    reward_ = std::move(reward);
    if (Node* c = world().get(card)) c->setActive(true);
    // Readiness is asked when the card time is over, not at the press, so an advert that becomes
    // ready while the card is up still counts. With the default of 2.0 that is two seconds later.
    delayedCall(cardSeconds, [this] {
        if (Node* c = world().get(card)) c->setActive(false);
        AdvertService* adverts = services().adverts;
        if (!adverts || !adverts->isReady(PLACEMENT)) {
            log::warning("second chance: no advert is ready");
            finish(AdResult::Failed);
            return;
        }
        // The result may arrive after this component is gone, so the callback holds a CompRef
        // instead of this; a null get() then drops the result without a reward.
        adverts->show(PLACEMENT, [ref = CompRef<AdvertCard>::of(*this)](AdResult result) {
            if (AdvertCard* self = ref.get()) self->finish(result);
        });
    });
}

void AdvertCard::finish(AdResult result) {
    // The flag and the stored reward are cleared before the reward runs. A reward that asks for
    // another advert is then not turned away by showing_, and the reward it stores is not wiped
    // afterwards.
    showing_ = false;
    auto reward = std::move(reward_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    reward_ = nullptr;
    log::info("second chance: advert ", result == AdResult::Finished  ? "finished"
                                        : result == AdResult::Skipped ? "skipped"
                                                                      : "failed");
    if (result == AdResult::Finished && reward) reward();
}

} // namespace tavik
