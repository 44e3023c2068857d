/*
 * Turns the preference store's polled state into one note at a time. tick compares the store's
 * failure flag and at-risk count with what the player was last told (told_, risksTold_), picks at
 * most one action per frame, and leaves the text, counters and closing time to show. Both notes
 * and their expiry share a single box, so a newer note overwrites the current one and restarts its
 * time.
 */
#include "services/SaveFailureNote.h"

#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "services/TopNote.h"

namespace tavik {

using L = ScreenLanguage;

namespace {

constexpr float kBoxHeight = 210;

} // namespace

std::string SaveFailureNote::cannotSaveText(std::optional<L::Id> language) {
    return L::pick(language.value_or(L::Id::Indonesia),
                   "Your progress cannot be saved right now. Keep playing: it is saved as soon as the "
                   "device lets us.",
                   "Progres kamu tidak bisa disimpan saat ini. Tetap main saja: progres disimpan begitu "
                   "perangkat mengizinkan.",
                   "지금은 진행 상황을 저장할 수 없습니다. 계속 플레이하세요. 저장할 수 있게 되면 바로 "
                   "저장됩니다.");
}

std::string SaveFailureNote::savedAgainText(std::optional<L::Id> language) {
    return L::pick(language.value_or(L::Id::Indonesia), "Your progress is saved again.",
                   "Progres kamu sudah tersimpan lagi.", "진행 상황이 다시 저장되었습니다.");
}

std::string SaveFailureNote::wasAtRiskText(std::optional<L::Id> language) {
    return L::pick(language.value_or(L::Id::Indonesia),
                   "Your saved progress went missing from the device while you played. It has been "
                   "saved again.",
                   "Progres tersimpanmu sempat hilang dari perangkat saat kamu bermain. Sekarang sudah "
                   "disimpan lagi.",
                   "플레이하는 동안 저장된 진행 상황이 기기에서 사라졌었습니다. 다시 저장했습니다.");
}

SaveFailureNote* SaveFailureNote::find(World& world) {
    for (Node* root : world.roots())
        if (!root->destroyPending() && root->name() == ROOT_NAME)
            if (auto* note = root->getComponent<SaveFailureNote>()) return note;
    return nullptr;
}

SaveFailureNote& SaveFailureNote::watch(World& world) {
    if (SaveFailureNote* existing = find(world)) return *existing;
    Node& root = world.createNode({.name = std::string(ROOT_NAME)});
    root.addComponent<Canvas>().setSortOrder(SORT_ORDER);
    root.markSurvive();
    Node& box = TopNote::build(root, kBoxHeight);
    SaveFailureNote& note = root.addComponent<SaveFailureNote>();
    note.box_ = box.handle();
    return note;
}

// The branch order sets priority: new failure, saves at risk, recovery, then expiry. Saves found
// at risk while writes fail stay pending, because risksTold_ moves only once writing works. For
// example, a failure shows CannotSave; if the count goes from 0 to 1 meanwhile, the first tick
// after recovery shows WasAtRisk alone.
void SaveFailureNote::tick() {
    const PreferenceStore* prefs = services().prefs;
    const bool failing = prefs && prefs->writesFailing();
    const int risks = prefs ? prefs->savesAtRisk() : 0;
    if (failing && !told_) {
        told_ = true;
        show(Note::CannotSave);
    } else if (!failing && risks > risksTold_) {
        // Says that the progress is saved again too: one note, not two.
        risksTold_ = risks;
        // Cleared here so that the next tick does not take the recovery branch and replace this
        // note with SavedAgain.
        told_ = false;
        show(Note::WasAtRisk);
    } else if (!failing && told_) {
        told_ = false;
        show(Note::SavedAgain);
    } else if (shown_ != Note::None && clockTime() >= hideAt_) {
        hide();
    }
}

// Without a box it returns before anything changes, so the counters cover only notes put on
// screen. The caller has already updated told_ or risksTold_ by then, so that note is not retried.
void SaveFailureNote::show(Note note) {
    Node* box = world().get(box_);
    if (!box) return;
    const std::optional<L::Id> language = L::parse(L::stored());
    switch (note) {
    case Note::CannotSave:
        message_ = cannotSaveText(language);
        ++cannotSaveCount_;
        break;
    case Note::SavedAgain:
        message_ = savedAgainText(language);
        ++savedAgainCount_;
        break;
    case Note::WasAtRisk:
        message_ = wasAtRiskText(language);
        ++wasAtRiskCount_;
        break;
    case Note::None:
        return;
    }
    TopNote::show(*box, message_, language);
    shown_ = note;
    // Counted from the latest note: one shown at clock time 10 closes on the first tick at 16 or
    // later, unless another note replaces it first.
    hideAt_ = clockTime() + SHOW_SECONDS;
    log::info("save note: ", message_);
}

// Resets shown_ even when the box is gone, or tick would come back here every frame. message_
// keeps the last text.
void SaveFailureNote::hide() {
    if (Node* box = world().get(box_)) box->setActive(false);
    shown_ = Note::None;
}

} // namespace tavik
