#pragma once
// The stat-change listeners: a multicast callback with one EStatusType argument. Listeners are
// added and removed one at a time and called in the order they were added. A listener may
// remove itself or another listener while being called; one added during a call is first
// called on the next change.
#include <functional>
#include <vector>

#include "record/EStatusType.h"

namespace tavik {

class StatChange {
public:
    using Listener = std::function<void(EStatusType)>;
    // Identifies one added listener; 0 is never handed out.
    using ListenerId = int;

    ListenerId add(Listener listener);
    // Removing an id that is not (or no longer) added does nothing.
    void remove(ListenerId id);
    void operator()(EStatusType type);

    int size() const;
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        ListenerId id;
        Listener listener; // empty once removed during a call
    };
    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
    int calling_ = 0; // depth of calls under way; removal only compacts at depth 0
};

} // namespace tavik
