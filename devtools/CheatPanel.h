#pragma once
// The developer's way to the cheats over a running game. In a developer build (`tavik
// --developer`) the in-game screen shows a small DEV tab; the tab, or F9 (the tab's key
// shortcut), opens the panel with the three CheatController buttons; its close button or the
// back key closes it. Without developer mode the tab stays hidden, so F9 finds no shortcut to
// tap and nothing opens. The panel node carries the CheatController and a BackKeyPanel, so the
// in-game screen leaves the back key to it while it is shown.
//   {"type": "CheatPanel", "opener": "./DevTab", "panel": "./CheatPanel"}
// When created it hands its cheats to the game's RootController (field cheatController).
#include "platform/ComponentRegistry.h"
#include "platform/NodeHandle.h"

namespace tavik {

class CheatPanel : public Component {
public:
    static void describe(TypeBuilder<CheatPanel>& t) {
        t.field("opener", &CheatPanel::opener).field("panel", &CheatPanel::panel);
        t.operation("open", &CheatPanel::open).operation("close", &CheatPanel::close);
    }

    void open();
    void close();
    bool shown() const;

    NodeHandle opener; // the DEV tab: a button with the F9 shortcut
    NodeHandle panel;  // the cheats: blocker, CheatController buttons, close button

protected:
    void created() override;
    void destroyed() override;
    void tick() override;
};

} // namespace tavik
