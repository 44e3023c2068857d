#pragma once
// The next-semester animation's closing event: it hands back to the in-game menu, which closes
// the sequence and loads the semester.
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"

namespace tavik {

class InGameMenuController;

class NextSemesterMenuListener : public Component {
public:
    static void describe(TypeBuilder<NextSemesterMenuListener>& t);
    void NextSemesterShift();

    CompRef<InGameMenuController> _controller;
};

} // namespace tavik
