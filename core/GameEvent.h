#pragma once
// The base of the typed events the event dispatcher delivers (the status bars' StatusBarEvent
// derives from it). Empty on purpose.
namespace tavik {

class GameEvent {
public:
    virtual ~GameEvent() = default;
};

} // namespace tavik
