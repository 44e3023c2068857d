#pragma once
// The credits (panel "panelCredits" of the main menu): each opening plays the credits music and
// sets the title; a tap on the panel or the back key leaves the credits through the main menu
// (three node levels up), which fades and reloads the menu. Both are ignored during the first
// second of an opening, so the tap that opened the credits cannot also close them, and after
// the first one, so a second tap during the fade cannot reload the menu twice.
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Label.h"
#include "platform/Task.h"

namespace tavik {

class panelCreditsController : public Component {
public:
    static void describe(TypeBuilder<panelCreditsController>& t);

    static constexpr const char* CREDITS_MUSIC = "5";
    static constexpr double SKIP_DELAY = 1.0;

    // A tap on the panel's tap area.
    void skip();

    CompRef<Label> txtJudul; // may be absent
    bool canSkip = false;

protected:
    void activated() override;
    void tick() override;

private:
    Task allowSkip();
};

} // namespace tavik
