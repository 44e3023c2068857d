#pragma once
// The developer build's switch: `tavik --developer` turns it on before the game starts, and the
// in-game screen then offers the cheat panel (its DEV tab, or F9). Off unless asked for, so a
// player's game never shows it.
namespace tavik {

class DeveloperMode {
public:
    static void enable(bool on) { on_ = on; }
    static bool enabled() { return on_; }

private:
    static inline bool on_ = false;
};

} // namespace tavik
