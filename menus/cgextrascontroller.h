#pragma once
// The full-screen CG viewer of the extras gallery. The pictures play as animator states on its
// own node ("mita_1" .. "lena_4", and "idle" when closed); a tap raises the animator's bool
// "click" for half a second, which the states' transitions follow, and then taps rest for two
// seconds so one hurried double tap advances once. The last state of a sequence calls
// closeCG() from its event. A pulsing hint over the picture invites the first tap and goes
// after five seconds or at that tap.
#include <string>
#include <vector>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/NodeHandle.h"
#include "platform/Task.h"

namespace tavik {

class Animator;
class TapArea;
class extrasController;

class cgextrascontroller : public Component {
public:
    static void describe(TypeBuilder<cgextrascontroller>& t);

    static constexpr double CLICK_HOLD = 0.5;
    static constexpr double CLICK_REST = 2;
    static constexpr double HINT_TIMEOUT = 5;

    void nextCG();
    void playAnimation(const std::string& animString);
    void closeCG();
    // The viewer's own animator and tap area (taken from its node on first use).
    Animator* animator();
    TapArea* tapArea();

    // ---- scene fields ----
    std::vector<NodeHandle> cg;
    NodeHandle tapToContinue;
    CompRef<extrasController> ec;
    NodeHandle confettiLena;

    // ---- state ----
    Animator* anim = nullptr;
    TapArea* bc = nullptr;
    bool allowClick = true;

protected:
    void activated() override;

private:
    void onTap();
    Task hintPulse();
    Task releaseClick();
    Task allowAgain();

    bool listening_ = false;
};

} // namespace tavik
