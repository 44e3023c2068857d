/*
 * Passes the end of the logo animation to the GameController singleton, or logs an error without
 * one.
 */
#include "core/LogoController.h"

#include "core/GameController.h"
#include "platform/Log.h"

namespace tavik {

void LogoController::SwitchScene() {
    if (GameController* game = GameController::Instance())
        game->StateLogo_SwitchScene();
    else
        log::error("the logo ended but there is no GameController");
}

} // namespace tavik
