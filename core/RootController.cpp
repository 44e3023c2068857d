/*
 * Binds the root's five component references to scene fields, with the component types' headers
 * included here because the class header only forward-declares them.
 */
#include "core/RootController.h"

#include "audio/SoundManager.h"
#include "core/GameController.h"
#include "devtools/CheatController.h"
#include "localization/LocalizationManager.h"
#include "platform/SceneFields.h"
#include "record/SaveDataHelper.h"

namespace tavik {

// Scenes set these fields by name, so renaming a string means changing the scenes too.
void RootController::describe(TypeBuilder<RootController>& t) {
    t.field("saveDataHelper", &RootController::saveDataHelper);
    t.field("localizationManager", &RootController::localizationManager);
    t.field("gameController", &RootController::gameController);
    t.field("soundManager", &RootController::soundManager);
    t.field("cheatController", &RootController::cheatController);
}

} // namespace tavik
