/*
 * Steps a full-screen picture sequence forward by tap. A tap reaches onTap(), which passes it to
 * nextCG() only while the tap area is enabled and `allowClick` is set; nextCG() raises the
 * animator's bool and starts two timers, one to lower it and one to accept taps again. The hint
 * runs beside this as its own task and ends once its node is inactive. closeCG() puts the shared
 * state back for the next viewing.
 */
#include "menus/cgextrascontroller.h"

#include "menus/extrasController.h"
#include "platform/Animator.h"
#include "platform/FrameClock.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/TapArea.h"
#include "platform/World.h"

namespace tavik {

void cgextrascontroller::describe(TypeBuilder<cgextrascontroller>& t) {
    t.field("cg", &cgextrascontroller::cg).field("tapToContinue", &cgextrascontroller::tapToContinue);
    t.field("ec", &cgextrascontroller::ec).field("confettiLena", &cgextrascontroller::confettiLena);
    t.operation("nextCG", &cgextrascontroller::nextCG);
    t.operation("playAnimation", &cgextrascontroller::playAnimation);
    t.operation("closeCG", &cgextrascontroller::closeCG);
}

Animator* cgextrascontroller::animator() {
    if (!anim) anim = node().getComponent<Animator>();
    return anim;
}

TapArea* cgextrascontroller::tapArea() {
    if (!bc) bc = node().getComponent<TapArea>();
    // tapArea() runs on every activation and every tap, so the flag keeps the listener from being
    // added again; otherwise one tap would call onTap() several times.
    if (bc && !listening_) {
        listening_ = true;
        bc->addListener([this] { onTap(); });
    }
    return bc;
}

void cgextrascontroller::activated() {
    // Called for its side effect: this is where the tap listener gets attached.
    tapArea();
    allowClick = true;
    startTask(hintPulse());
    delayedCall(HINT_TIMEOUT, [this] {
        if (Node* hint = world().get(tapToContinue)) hint->setActive(false);
    });
}

void cgextrascontroller::onTap() {
    TapArea* area = tapArea();
    if (!area || !area->enabled() || !allowClick) return;
    nextCG();
    // Stays false until allowAgain(), started by nextCG(), sets it after CLICK_REST seconds.
    allowClick = false;
}

void cgextrascontroller::nextCG() {
    if (Animator* a = animator()) a->setBool("click", true);
    startTask(releaseClick());
    startTask(allowAgain());
}

Task cgextrascontroller::releaseClick() {
    co_await waitSeconds(CLICK_HOLD);
    if (Animator* a = animator()) a->setBool("click", false);
}

Task cgextrascontroller::allowAgain() {
    if (Node* hint = world().get(tapToContinue)) hint->setActive(false);
    co_await waitSeconds(CLICK_REST);
    allowClick = true;
}

// The alpha changes by 1 per second and turns below 0.1 and above 0.9, so a full sweep takes about
// 0.8 seconds. Hiding the hint, by tap or by timeout, is what ends the loop.
Task cgextrascontroller::hintPulse() {
    float direction = -1;
    while (true) {
        Node* hint = world().get(tapToContinue);
        if (!hint || !hint->activeInHierarchy()) co_return;
        if (Label* label = hint->getComponent<Label>()) {
            const FrameClock* clock = services().clock;
            // Without a clock a frame counts as a sixtieth of a second, so the pulse still moves.
            const float dt = static_cast<float>(clock ? clock->deltaTime : 1.0 / 60.0);
            Color c = label->color();
            c.a += direction * dt;
            label->setColor(c);
            if (c.a < 0.1f && direction < 0)
                direction = 1;
            else if (c.a > 0.9f && direction > 0)
                direction = -1;
        }
        co_await waitFrame();
    }
}

void cgextrascontroller::playAnimation(const std::string& animString) {
    if (Animator* a = animator()) a->play(animString);
}

void cgextrascontroller::closeCG() {
    if (Animator* a = animator()) {
        a->play("idle");
        // The viewer may close within the half second in which the bool is still raised; left
        // true, it could push the next sequence on without a tap.
        a->setBool("click", false);
    }
    // Closing can also fall into the rest after a tap, so taps are accepted again at once.
    allowClick = true;
    if (extrasController* extras = ec.get()) extras->waitToAllowClickCGDetail();
    if (Node* confetti = world().get(confettiLena)) confetti->setActive(false);
    // Returns the pictures to the origin, so the next viewing does not start from where this one
    // left them.
    for (NodeHandle h : cg)
        if (Node* picture = world().get(h)) picture->setPosition({0, 0, 0});
    if (TapArea* area = tapArea()) area->setEnabled(true);
    node().setActive(false);
}

} // namespace tavik
