#pragma once
// The logo screen's one operation: the logo animation calls SwitchScene() when it ends, which
// hands over to the loading screen.
#include "platform/ComponentRegistry.h"

namespace tavik {

class LogoController : public Component {
public:
    static void describe(TypeBuilder<LogoController>& t) {
        t.operation("SwitchScene", &LogoController::SwitchScene);
    }
    void SwitchScene();
};

} // namespace tavik
