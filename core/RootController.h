#pragma once
// References to the game's main components, set in the scene. The running game reads one of
// them: the localization manager beside it takes the player's language through saveDataHelper.
// cheatController is handed over by the developer's cheat panel of the in-game screen.
// Header-only apart from describe(), so that the lower folders (localization/) may read it.
#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"

namespace tavik {

class SaveDataHelper;
class LocalizationManager;
class GameController;
class SoundManager;
class CheatController;

class RootController : public Component {
public:
    static void describe(TypeBuilder<RootController>& t); // core/RootController.cpp

    CompRef<SaveDataHelper> saveDataHelper;
    CompRef<LocalizationManager> localizationManager;
    CompRef<GameController> gameController;
    CompRef<SoundManager> soundManager;
    CompRef<CheatController> cheatController;
};

} // namespace tavik
