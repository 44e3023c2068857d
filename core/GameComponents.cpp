#include "core/GameComponents.h"

#include "audio/SoundManager.h"
#include "core/GameController.h"
#include "core/LoadingController.h"
#include "core/LogoController.h"
#include "core/RootController.h"
#include "devtools/AchievementsPreview.h"
#include "localization/LocalizationLoader.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "menus/MainMenuController.h"
#include "menus/MenuRegisterController.h"
#include "menus/PanelStandIn.h"
#include "menus/StatusMenuController.h"
#include "menus/panelMainMenuController.h"
#include "menus/panelWarningController.h"
#include "menus/tutorialController.h"
#include "platform/ComponentRegistry.h"
#include "platform/PlatformComponents.h"
#include "presentation/DialogueBox.h"
#include "presentation/InGameMenuController.h"
#include "presentation/NameBanner.h"
#include "presentation/Stage.h"
#include "presentation/StatusBar.h"
#include "presentation/StatusBarController.h"
#include "record/SaveDataHelper.h"
#include "services/ServicesComponents.h"

namespace tavik {

void registerGameComponents(ComponentRegistry& r) {
    registerPlatformComponents(r);
    registerServicesComponents(r);
    // core/
    r.add<GameController>("GameController");
    r.add<RootController>("RootController");
    r.add<LogoController>("LogoController");
    r.add<LoadingController>("LoadingController");
    // record/, audio/, localization/
    r.add<SaveDataHelper>("SaveDataHelper");
    r.add<SoundManager>("SoundManager");
    r.add<LocalizationManager>("LocalizationManager");
    r.add<LocalizationLoader>("LocalizationLoader");
    r.add<LocalizedText>("LocalizedText");
    // presentation/
    r.add<Stage>("Stage");
    r.add<DialogueBox>("DialogueBox");
    r.add<NameBanner>("NameBanner");
    r.add<StatusBar>("StatusBar");
    r.add<StatusBarController>("StatusBarController");
    r.add<InGameMenuController>("InGameMenuController");
    // menus/
    r.add<MainMenuController>("MainMenuController");
    r.add<panelMainMenuController>("panelMainMenuController");
    r.add<StatusMenuController>("StatusMenuController");
    r.add<MenuRegisterController>("MenuRegisterController");
    r.add<panelWarningController>("panelWarningController");
    r.add<panelNewGameController>("panelNewGameController");
    r.add<PanelStandIn>("PanelStandIn");
    r.add<tutorialController>("tutorialController");
    // devtools/
    r.add<AchievementsPreview>("AchievementsPreview");
}

} // namespace tavik
