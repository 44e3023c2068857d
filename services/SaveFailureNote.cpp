#include "services/SaveFailureNote.h"

#include "platform/AssetLibrary.h"
#include "platform/Canvas.h"
#include "platform/FrameClock.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ResourceLoader.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "services/OverlayParts.h"

namespace tavik {

using L = ScreenLanguage;

namespace {

constexpr float kBoxWidth = 1040;
constexpr float kBoxHeight = 210;
constexpr float kBoxTop = 30;

constexpr Color kBox{0.12f, 0.09f, 0.10f, 0.92f};
constexpr Color kText{1.0f, 0.96f, 0.89f, 1.0f};

// The face of the game's screens for the language (Hangul for Korean), when it is packaged.
FontPtr faceFor(std::optional<L::Id> language) {
    const Services& s = services();
    const char* path = language == L::Id::Korea ? "Fonts/hangul" : "Fonts/main";
    if (!s.assets || !s.resources || !s.resources->find(path, {".ttf", ".otf"})) return nullptr;
    return s.assets->font(path);
}

double now() {
    const FrameClock* clock = services().clock;
    return clock ? clock->time : 0;
}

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
    Node& box = overlay::child(
        root, "Box", overlay::rectAt({0.5f, 1}, {0, -kBoxTop}, {kBoxWidth, kBoxHeight}, {0.5f, 1}), false);
    overlay::image(box, kBox).setRaycastTarget(false); // the note never takes a press meant for the game
    Label& message = overlay::label(box, "Message", overlay::stretched({40, 20}), "", 36, nullptr, kText);
    message.setAlignment(TextAlign::Center, TextVAlign::Middle);
    SaveFailureNote& note = root.addComponent<SaveFailureNote>();
    note.box_ = box.handle();
    return note;
}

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
        told_ = false;
        show(Note::WasAtRisk);
    } else if (!failing && told_) {
        told_ = false;
        show(Note::SavedAgain);
    } else if (shown_ != Note::None && now() >= hideAt_) {
        hide();
    }
}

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
    if (Node* text = box->find("Message"))
        if (Label* label = text->getComponent<Label>()) {
            label->setText(message_);
            if (FontPtr face = faceFor(language)) label->setFont(face);
        }
    box->setActive(true);
    shown_ = note;
    hideAt_ = now() + SHOW_SECONDS;
    log::info("save note: ", message_);
}

void SaveFailureNote::hide() {
    if (Node* box = world().get(box_)) box->setActive(false);
    shown_ = Note::None;
}

} // namespace tavik
