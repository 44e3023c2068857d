#include "record/StatChange.h"

#include <algorithm>

namespace tavik {

StatChange::ListenerId StatChange::add(Listener listener) {
    ListenerId id = nextId_++;
    entries_.push_back({id, std::move(listener)});
    return id;
}

void StatChange::remove(ListenerId id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return;
    // careful: during a call the list is being walked, so only blank the entry there
    if (calling_ > 0)
        it->listener = nullptr;
    else
        entries_.erase(it);
}

void StatChange::operator()(EStatusType type) {
    ++calling_;
    // Listeners added during this call sit past `count` and wait for the next change.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].listener) continue;
        // A copy, so that a listener removing itself does not destroy the function it runs in.
        Listener listener = entries_[i].listener;
        listener(type);
    }
    if (--calling_ == 0) {
        std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
    }
}

int StatChange::size() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return static_cast<bool>(e.listener); }));
}

} // namespace tavik
