#pragma once
// One visit of a top-level state, from its Enter to its Exit. A delayed call made through the
// visit runs only while that visit lasts: once the state is left (by the back key and the pause
// menu, a game over's main menu, anything), a call still waiting does nothing, and a later visit
// of the same state never runs what an earlier one left behind. The calls are tasks of a
// component that outlives the state (the game controller); the visit only decides whether they
// still have anything to do.
#include <cstdint>
#include <functional>

#include "platform/Task.h"

namespace tavik {

class Component;

class StateVisit {
public:
    void begin() { current_ = ++visits_; }
    void end() { current_ = 0; }

    // `call` after `seconds` on `owner`, if this visit is still the one going on by then.
    TaskHandle later(Component& owner, double seconds, std::function<void()> call);

private:
    std::uint64_t visits_ = 0;  // how many visits have begun
    std::uint64_t current_ = 0; // the number of the visit going on, 0 between visits
};

} // namespace tavik
