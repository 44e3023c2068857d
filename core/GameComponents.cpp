/*
 * Fills a component registry with the game's component types, each bound to a name. bootGame calls
 * it on the global registry before it loads the first scene, so the names are known by the time a
 * scene is built from them. The platform's and the services' types go in through their own
 * functions first, and then the game's own follow, grouped by source folder. Nothing is created
 * here and no state is kept: the registry passed in is the sole thing that changes.
 */
#include "core/GameComponents.h"

#include "audio/SoundManager.h"
#include "core/GameController.h"
#include "core/LoadingController.h"
#include "core/LogoController.h"
#include "core/RootController.h"
#include "devtools/AchievementsPreview.h"
#include "devtools/CheatController.h"
#include "devtools/CheatPanel.h"
#include "devtools/DebugBehaviour.h"
#include "devtools/DebugScript.h"
#include "localization/LocalizationLoader.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "menus/MainMenuController.h"
#include "menus/MenuRegisterController.h"
#include "menus/NewsUpdate.h"
#include "menus/StatusMenuController.h"
#include "menus/alertBoxController.h"
#include "menus/cgextrascontroller.h"
#include "menus/creditsAnimationController.h"
#include "menus/extrasController.h"
#include "menus/panelBahasaController.h"
#include "menus/panelCreditsController.h"
#include "menus/panelExitController.h"
#include "menus/panelInGameSettingController.h"
#include "menus/panelMainMenuController.h"
#include "menus/panelMoreGamesController.h"
#include "menus/panelWarningController.h"
#include "menus/settingController.h"
#include "menus/tutorialController.h"
#include "platform/ComponentRegistry.h"
#include "platform/PlatformComponents.h"
#include "presentation/AnimatorReference.h"
#include "presentation/CameraScale.h"
#include "presentation/CharController.h"
#include "presentation/DialogueBox.h"
#include "presentation/GameOverController.h"
#include "presentation/GiveUpConfirm.h"
#include "presentation/InGameMenuController.h"
#include "presentation/NameBanner.h"
#include "presentation/NextSemesterMenuListener.h"
#include "presentation/Rotate.h"
#include "presentation/Stage.h"
#include "presentation/StatusBar.h"
#include "presentation/StatusBarController.h"
#include "presentation/basicAnimationController.h"
#include "presentation/panelAdsController.h"
#include "presentation/panelExamNNextSemesterController.h"
#include "presentation/prepareUjianControllerScript.h"
#include "record/SaveDataHelper.h"
#include "services/ServicesComponents.h"

namespace tavik {

// Works on the registry it is given and not on the global one, so a caller can fill a registry of
// its own. A component type of the game that is missing from this list has no name in the
// registry, however complete its class is; adding a type takes its include above and one line
// here.
void registerGameComponents(ComponentRegistry& r) {
    registerPlatformComponents(r);
    registerServicesComponents(r);
    // core/
    r.add<GameController>("GameController");
    // In this list the string repeats the class name letter for letter. The compiler checks the
    // type but not the string, so a slip in the string still builds and leaves the type registered
    // under the wrong name.
    r.add<RootController>("RootController");
    r.add<LogoController>("LogoController");
    // GameController looks for this one on the root node of the loading scene, and goes on without
    // choosing an animation when it is absent.
    r.add<LoadingController>("LoadingController");
    // record/, audio/, localization/
    r.add<SaveDataHelper>("SaveDataHelper");
    r.add<SoundManager>("SoundManager");
    r.add<LocalizationManager>("LocalizationManager");
    r.add<LocalizationLoader>("LocalizationLoader");
    r.add<LocalizedText>("LocalizedText");
    // presentation/
    r.add<Stage>("Stage");
    // GameController reaches this one through InGameMenuController::dialogue(), while it searches
    // for Stage and the menu below the in-game root.
    r.add<DialogueBox>("DialogueBox");
    r.add<NameBanner>("NameBanner");
    r.add<StatusBar>("StatusBar");
    r.add<StatusBarController>("StatusBarController");
    r.add<InGameMenuController>("InGameMenuController");
    r.add<GameOverController>("GameOverController");
    r.add<GiveUpConfirm>("GiveUpConfirm");
    r.add<panelAdsController>("panelAdsController");
    r.add<prepareUjianControllerScript>("prepareUjianControllerScript");
    r.add<panelExamNNextSemesterController>("panelExamNNextSemesterController");
    r.add<basicAnimationController>("basicAnimationController");
    r.add<NextSemesterMenuListener>("NextSemesterMenuListener");
    r.add<AnimatorReference>("AnimatorReference");
    r.add<CharController>("CharController");
    r.add<CameraScale>("CameraScale");
    r.add<Rotate>("Rotate");
    // menus/
    r.add<MainMenuController>("MainMenuController");
    r.add<panelMainMenuController>("panelMainMenuController");
    r.add<StatusMenuController>("StatusMenuController");
    r.add<MenuRegisterController>("MenuRegisterController");
    r.add<extrasController>("extrasController");
    // Some classes start with a small letter or run their words together, as here. The string
    // follows the class as it is spelled.
    r.add<cgextrascontroller>("cgextrascontroller");
    r.add<panelWarningController>("panelWarningController");
    // No include above bears this name: the type comes in with one of the other menu headers, so
    // take care when removing an include that seems unused.
    r.add<panelNewGameController>("panelNewGameController");
    r.add<panelExitController>("panelExitController");
    r.add<panelMoreGamesController>("panelMoreGamesController");
    r.add<panelCreditsController>("panelCreditsController");
    r.add<creditsAnimationController>("creditsAnimationController");
    r.add<alertBoxController>("alertBoxController");
    r.add<NewsUpdate>("NewsUpdate");
    r.add<panelInGameSettingController>("panelInGameSettingController");
    r.add<settingController>("settingController");
    r.add<panelBahasaController>("panelBahasaController");
    r.add<tutorialController>("tutorialController");
    // devtools/
    r.add<AchievementsPreview>("AchievementsPreview");
    // The devtools types are registered without any condition, like the rest.
    r.add<CheatController>("CheatController");
    r.add<CheatPanel>("CheatPanel");
    r.add<DebugBehaviour>("DebugBehaviour");
    r.add<DebugScript>("DebugScript");
}

} // namespace tavik
