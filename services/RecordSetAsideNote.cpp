/*
 * Polls the record holder's set-aside count each frame and turns a rise into a timed note. watch
 * builds the root and box once and stores handles to the box and holder; tick resolves them again
 * each frame, compares the count with told_, and either shows the note or hides an expired one.
 * The language is read at show time, so a note already up keeps its wording.
 */
#include "services/RecordSetAsideNote.h"

#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "services/TopNote.h"

namespace tavik {

using L = ScreenLanguage;

namespace {

constexpr float kBoxHeight = 250;

} // namespace

std::string RecordSetAsideNote::setAsideText(std::optional<L::Id> language) {
    return L::pick(language.value_or(L::Id::Indonesia),
                   "Your saved game could not be read, so a new one starts. The old save is kept on "
                   "this device.",
                   "Simpanan permainan kamu tidak bisa dibaca, jadi permainan baru dimulai. Simpanan "
                   "lama tetap ada di perangkat ini.",
                   "저장된 게임을 읽을 수 없어 새 게임으로 시작합니다. 이전 저장은 이 기기에 "
                   "남아 있습니다.");
}

// A root already pending destruction is skipped, so watch builds a fresh watcher instead of
// returning one about to go.
RecordSetAsideNote* RecordSetAsideNote::find(World& world) {
    for (Node* root : world.roots())
        if (!root->destroyPending() && root->name() == ROOT_NAME)
            if (auto* note = root->getComponent<RecordSetAsideNote>()) return note;
    return nullptr;
}

RecordSetAsideNote& RecordSetAsideNote::watch(World& world, SaveDataHelper& holder) {
    if (RecordSetAsideNote* existing = find(world)) return *existing;
    Node& root = world.createNode({.name = std::string(ROOT_NAME)});
    root.addComponent<Canvas>().setSortOrder(SORT_ORDER);
    root.markSurvive();
    Node& box = TopNote::build(root, kBoxHeight);
    RecordSetAsideNote& note = root.addComponent<RecordSetAsideNote>();
    note.box_ = box.handle();
    note.holder_ = CompRef<SaveDataHelper>::of(holder);
    // A record set aside before the watcher began (the first scene's holder reads it at once) is
    // told on the first frame as well.
    note.told_ = 0;
    return note;
}

void RecordSetAsideNote::tick() {
    const SaveDataHelper* holder = holder_.get();
    // Compares totals, so a jump from 0 to 2 between two ticks gives one note and told_ becomes 2.
    // A holder that no longer resolves brings no new note, but the branch below can still close
    // the current one.
    if (holder && holder->setAsideCount() > told_) {
        told_ = holder->setAsideCount();
        Node* box = world().get(box_);
        if (!box) return;
        const std::optional<L::Id> language = L::parse(L::stored());
        message_ = setAsideText(language);
        TopNote::show(*box, message_, language);
        shown_ = true;
        ++shownCount_;
        hideAt_ = clockTime() + SHOW_SECONDS;
        log::info("record note: ", message_);
    } else if (shown_ && clockTime() >= hideAt_) {
        if (Node* box = world().get(box_)) box->setActive(false);
        shown_ = false;
    }
}

} // namespace tavik
