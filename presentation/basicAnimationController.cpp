#include "presentation/basicAnimationController.h"

#include "platform/Node.h"
#include "presentation/InGameMenuController.h"

namespace tavik {

void basicAnimationController::describe(TypeBuilder<basicAnimationController>& t) {
    t.field("igmc", &basicAnimationController::igmc);
    t.operation("doneUjian", &basicAnimationController::doneUjian);
    t.operation("failedUjian", &basicAnimationController::failedUjian);
    t.operation("disableObject", &basicAnimationController::disableObject);
    t.operation("vibrateHandheld", &basicAnimationController::vibrateHandheld);
}

void basicAnimationController::doneUjian() {
    Node* up = &node();
    // A missing parent ends the climb early with null. No panel is switched on then, but the wait
    // still starts.
    for (int i = 0; i < 3 && up; ++i)
        up = up->parent();
    if (up && !up->children().empty()) up->children().front()->setActive(true);
    startTask(waitThenClose());
}

Task basicAnimationController::waitThenClose() {
    co_await waitSeconds(DONE_WAIT_SECONDS);
    disableObject();
    co_await waitFrame();
}

void basicAnimationController::disableObject() {
    node().setActive(false);
    if (InGameMenuController* menu = igmc.get()) menu->InreaseSemester();
}

void basicAnimationController::failedUjian() {
    // The exam was decided and stored when the semester ended (the record holds LOW_AKA): the
    // card only shows that result, so leaving during the card changes nothing.
    if (InGameMenuController* menu = igmc.get()) menu->GameOver();
}

} // namespace tavik
