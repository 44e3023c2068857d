/*
 * Fills a component registry with the platform's component types, each under the text name by
 * which it can be looked up. Runtime's constructor runs this on the global registry before it
 * builds the SceneManager that is given the same registry.
 */
#include "platform/PlatformComponents.h"

#include "platform/Animator.h"
#include "platform/AudioPlayer.h"
#include "platform/BackKeyPanel.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/ComponentRegistry.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/KeyShortcut.h"
#include "platform/Label.h"
#include "platform/LayerRenderer.h"
#include "platform/ParticleEffect.h"
#include "platform/RichLabel.h"
#include "platform/SpriteRenderer.h"
#include "platform/TapArea.h"

namespace tavik {

// The names are data as well as code: the "component" key of a scene binding is matched against
// them. Renaming one still compiles but breaks the scenes that use it.
void registerPlatformComponents(ComponentRegistry& r) {
    r.add<Canvas>("Canvas");
    r.add<Camera>("Camera");
    r.add<Image>("Image");
    r.add<Label>("Label");
    r.add<RichLabel>("RichLabel");
    r.add<Button>("Button");
    r.add<InputField>("InputField");
    r.add<Dropdown>("Dropdown");
    r.add<TapArea>("TapArea");
    r.add<KeyShortcut>("KeyShortcut");
    r.add<LayerRenderer>("LayerRenderer");
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<ParticleEffect>("ParticleEffect");
    r.add<AudioPlayer>("AudioPlayer");
    r.add<Animator>("Animator");
    r.add<BackKeyPanel>("BackKeyPanel");
}

} // namespace tavik
