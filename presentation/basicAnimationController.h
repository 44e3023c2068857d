#pragma once
// The exam sequence's animation events: a passed exam brings the in-game panel back and, half a
// second later, closes the exam and loads the next semester; a failed one shows the result the
// record was given when the semester ended.
// The in-game panel is the first child of the node three levels above this one.
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"
#include "platform/Task.h"

namespace tavik {

class InGameMenuController;

class basicAnimationController : public Component {
public:
    static void describe(TypeBuilder<basicAnimationController>& t);

    void doneUjian();
    void failedUjian();
    void disableObject();
    void vibrateHandheld() {}

    static constexpr double DONE_WAIT_SECONDS = 0.5;

    CompRef<InGameMenuController> igmc;

private:
    Task waitThenClose();
};

} // namespace tavik
