/*
 * Passes names from scene events on to a label and an animator; a missing target is skipped. The
 * pose name is completed with the name of the scene that holds this node.
 */
#include "presentation/CharController.h"

#include "platform/Animator.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"

namespace tavik {

void CharController::describe(TypeBuilder<CharController>& t) {
    t.field("displayName", &CharController::displayName).field("animator", &CharController::animator);
    t.operation("SetDisplayName", &CharController::SetDisplayName);
    t.operation("SetCharParam", &CharController::SetCharParam);
}

void CharController::SetDisplayName(const std::string& name) {
    if (Label* l = displayName.get()) l->setText(name);
}

void CharController::SetCharParam(const std::string& param) {
    if (param.empty()) return;
    std::string scene;
    // The node knows only its scene's id, so the loaded names are searched for the one with that
    // id. If none matches, scene stays empty.
    if (SceneManager* scenes = services().scenes)
        for (const std::string& name : scenes->loadedScenes())
            if (scenes->sceneId(name) == node().scene()) scene = name;
    // In a scene named "Intro", the param "sad" plays "Base Layer.Intro_sad".
    const std::string state = "Base Layer." + scene + "_" + param;
    log::info("character pose ", state);
    if (Animator* a = animator.get()) a->play(state);
}

} // namespace tavik
