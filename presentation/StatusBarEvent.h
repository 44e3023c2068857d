#pragma once
// One stat's value for the status bars: which stat and the value to show.
#include "core/GameEvent.h"
#include "record/EStatusType.h"

namespace tavik {

class StatusBarEvent : public GameEvent {
public:
    StatusBarEvent(EStatusType type, int value) : type_(type), value_(value) {}
    EStatusType Type() const { return type_; }
    int Value() const { return value_; }

private:
    EStatusType type_;
    int value_;
};

} // namespace tavik
