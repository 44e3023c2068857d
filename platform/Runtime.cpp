/*
 * Builds a world with its scenes and assets, publishes them and the backend's parts through
 * services(), and drives them frame by frame. Pointer input and queued clicks become calls on
 * components before the components tick, and saves are handed over after the frame's destruction.
 * A press remembers its button by node handle, and the release looks that up again, since the node
 * may be gone by then.
 */
#include "platform/Runtime.h"

#include "platform/AdvertService.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/DrawList.h"
#include "platform/Dropdown.h"
#include "platform/GamesService.h"
#include "platform/HttpClient.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/PlatformComponents.h"
#include "platform/TapArea.h"

namespace tavik {

// parts.resources must be set, as it is dereferenced here. The services in place are copied into
// previous_ before they are replaced, so nested runtimes must be destroyed in reverse order.
Runtime::Runtime(const RuntimeParts& parts) : parts_(parts), previous_(services()), random_(parts.seed) {
    registerPlatformComponents(ComponentRegistry::global());
    world_ = std::make_unique<World>();
    assets_ = std::make_unique<AssetLibrary>(*parts.resources);
    scenes_ =
        std::make_unique<SceneManager>(*world_, *assets_, *parts.resources, ComponentRegistry::global());
    Services& s = services();
    s.prefs = parts.prefs;
    s.resources = parts.resources;
    s.random = &random_;
    s.world = world_.get();
    s.scenes = scenes_.get();
    s.assets = assets_.get();
    s.clock = &clock_;
    s.input = &input_;
    s.device = parts.device;
    s.http = parts.http;
    s.games = parts.games;
    s.adverts = parts.adverts;
    s.capture = parts.capture;
    s.share = parts.share;
    s.clipboard = parts.clipboard;
    s.textMeasure = parts.textMeasure;
}

Runtime::~Runtime() {
    // The world goes first, while the services its components may call are still there.
    scenes_.reset();
    world_.reset();
    assets_.reset();
    // Hands over whatever was saved while the world was coming down.
    if (parts_.prefs) parts_.prefs->endFrame();
    services() = previous_;
}

bool Runtime::quitRequested() const {
    return parts_.device && parts_.device->quitRequested();
}

bool Runtime::queueClick(const std::string& nodePath) {
    // Queued whatever the answer below: the path is looked up afresh in the next frame, so a
    // button that cannot be clicked now may be clickable then.
    queuedClicks_.push_back(nodePath);
    Node* node = world_->find(nodePath);
    Button* button = node ? node->getComponent<Button>() : nullptr;
    return button && button->canClick();
}

void Runtime::runQueuedClicks() {
    std::vector<std::string> clicks;
    // Taking the list out first means that a click queued by a button's handler waits for the next
    // frame and does not disturb this loop.
    clicks.swap(queuedClicks_);
    for (const std::string& path : clicks) {
        Node* node = world_->find(path);
        Button* button = node ? node->getComponent<Button>() : nullptr;
        if (!button)
            log::warning("scripted click: no button at \"", path, "\"");
        else if (!button->click())
            log::info("scripted click: button \"", path, "\" is inactive or not interactable");
    }
}

void Runtime::dispatchPointer() {
    if (input_.pointerPressed) {
        Vec2 p = input_.pointerPosition;
        // The topmost UI element under the press takes it (an image blocks what lies below).
        auto items = collectDrawList(*world_);
        Node* hit = nullptr;
        for (auto it = items.rbegin(); it != items.rend() && !hit; ++it) {
            // Stage items are passed over here; the stage is served by the tap areas further down.
            if (!it->ui) continue;
            Component* c = it->component;
            if (auto* img = dynamic_cast<Image*>(c); img && !img->raycastTarget()) continue;
            if (dynamic_cast<ParticleEffect*>(c)) continue; // a decoration never takes a press
            if (c->node().canvasRect().contains(p)) hit = &c->node();
        }
        if (hit) {
            // The hit may be a child, such as a button's picture, so the handlers are looked for
            // up the parent chain. The three lookups are independent: one press can focus a field,
            // toggle a dropdown and press a button.
            if (auto* field = hit->getComponentInParent<InputField>()) field->focus();
            if (auto* dropdown = hit->getComponentInParent<Dropdown>())
                dropdown->setExpanded(!dropdown->expanded());
            Button* button = hit->getComponentInParent<Button>();
            if (button && button->canClick()) {
                button->setPressed(true);
                pressedButton_ = button->nodeHandle();
            }
        }
        // Tap areas on the stage hear every press, through the main camera.
        if (Camera* camera = Camera::main()) {
            Vec3 w = camera->screenToWorld(p);
            std::vector<TapArea*> areas;
            for (Node* root : world_->roots())
                root->getComponentsInChildren(areas);
            // Areas collected later are tried first, and at most one takes the tap.
            for (auto it = areas.rbegin(); it != areas.rend(); ++it)
                if ((*it)->isActive() && (*it)->contains(w)) {
                    (*it)->tap();
                    break;
                }
        }
    }
    // Not an else: a press and release within one frame are both handled, press first, so a quick
    // tap still clicks.
    if (input_.pointerReleased) {
        Node* node = world_->get(pressedButton_);
        Button* button = node ? node->getComponent<Button>() : nullptr;
        // Forgotten before click runs, so a later release cannot click the same button again.
        pressedButton_ = {};
        if (button) {
            bool inside = button->hitTest(input_.pointerPosition);
            // The pressed state ends wherever the pointer is released, but only a release over the
            // button clicks it.
            button->setPressed(false);
            if (inside) button->click();
        }
    }
}

void Runtime::frame(double dt) {
    clock_.deltaTime = dt;
    clock_.time += dt;
    ++clock_.frame;
    world_->beginFrame(clock_.time, clock_.frame);
    // 1. input, scene requests, outside services
    dispatchPointer();
    // Comes before processRequests, so that a scene request made by a click is already there when
    // requests are handled.
    runQueuedClicks();
    scenes_->processRequests();
    if (parts_.http) parts_.http->poll();
    if (parts_.games) parts_.games->poll(dt);
    if (parts_.adverts) parts_.adverts->poll(dt);
    // 2-4. components, tasks, animation
    world_->tick();
    world_->runTasks();
    world_->advance(dt);
    // 5-6. destruction, then the frame's saves go to the store
    world_->endFrame();
    // Follows the world's destruction step, so an unload is reported done only after its nodes are
    // gone.
    scenes_->finishFrame();
    if (parts_.prefs) parts_.prefs->endFrame();
    // Done last, not first: the backend has filled the input before frame starts, and
    // dispatchPointer must still see it.
    input_.beginFrame();
}

} // namespace tavik
