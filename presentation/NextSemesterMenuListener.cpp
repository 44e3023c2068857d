/*
 * Passes the animation's closing event, registered as a scene operation, on to the in-game menu; a
 * reference that resolves to nothing makes the event do nothing.
 */
#include "presentation/NextSemesterMenuListener.h"

#include "presentation/InGameMenuController.h"

namespace tavik {

void NextSemesterMenuListener::describe(TypeBuilder<NextSemesterMenuListener>& t) {
    t.field("_controller", &NextSemesterMenuListener::_controller);
    t.operation("NextSemesterShift", &NextSemesterMenuListener::NextSemesterShift);
}

void NextSemesterMenuListener::NextSemesterShift() {
    if (InGameMenuController* menu = _controller.get()) menu->NextSemesterAnimFinished();
}

} // namespace tavik
