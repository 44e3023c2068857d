#include "core/GameBoot.h"

#include <string>

#include "core/GameComponents.h"
#include "core/GameController.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "services/RecordSetAsideNote.h"
#include "services/SaveFailureNote.h"

namespace tavik {

bool bootGame(Runtime& runtime, std::string_view scene) {
    registerGameComponents(ComponentRegistry::global());
    log::info("scene load: ", scene);
    std::string error;
    if (!runtime.scenes().loadNow(scene, &error)) {
        log::error("the game cannot start: ", error);
        return false;
    }
    log::info("scene loaded: ", scene);
    // From the first frame on, the player hears of it when their progress cannot be saved.
    SaveFailureNote::watch(runtime.world());
    // And when their saved run could not be read and was set aside.
    if (GameController* game = GameController::Instance(); game && game->SaveData())
        RecordSetAsideNote::watch(runtime.world(), *game->SaveData());
    return true;
}

} // namespace tavik
