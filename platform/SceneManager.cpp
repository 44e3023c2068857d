/*
 * Queues scene loads and unloads and keeps the table of loaded scenes. The async calls only append
 * an operation shared with the caller; processRequests() hands each to perform(), which writes the
 * outcome into it. A load is finished there, while an unload moves to unloading_ until
 * finishFrame() marks it done. World destruction must therefore run between those two phases.
 */
#include "platform/SceneManager.h"

#include "platform/AssetPath.h"
#include "platform/Log.h"
#include "platform/ResourceLoader.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

namespace tavik {

SceneManager::SceneManager(World& world, AssetLibrary& assets, const ResourceLoader& resources,
                           const ComponentRegistry& registry)
    : world_(&world), assets_(&assets), resources_(&resources), registry_(&registry) {}

SceneOp SceneManager::loadAsync(std::string_view name) {
    auto op = std::make_shared<SceneOperation>(std::string(name), false);
    requests_.push_back(op);
    return op;
}

// Whether the scene is loaded is tested only when the request is carried out. Requests run in
// order, so a load and an unload of one scene queued in the same frame both work.
SceneOp SceneManager::unloadAsync(std::string_view name) {
    auto op = std::make_shared<SceneOperation>(std::string(name), true);
    requests_.push_back(op);
    return op;
}

bool SceneManager::isLoaded(std::string_view name) const {
    return sceneId(name) >= 0;
}

// Names in loaded_ are unique, since build() refuses one that is already there.
int SceneManager::sceneId(std::string_view name) const {
    for (auto& s : loaded_)
        if (s.name == name) return s.id;
    return -1;
}

std::vector<Node*> SceneManager::roots(std::string_view name) const {
    int id = sceneId(name);
    return id < 0 ? std::vector<Node*>{} : world_->sceneRoots(id);
}

// Also null for a loaded scene without roots, as an empty "nodes" array is accepted.
Node* SceneManager::firstRoot(std::string_view name) const {
    auto list = roots(name);
    return list.empty() ? nullptr : list.front();
}

std::vector<std::string> SceneManager::loadedScenes() const {
    std::vector<std::string> out;
    for (auto& s : loaded_)
        out.push_back(s.name);
    return out;
}

// The path goes to the loader without its extension: "Menu" becomes "Scenes/Menu". On success
// error is left untouched.
std::optional<std::string> SceneManager::sceneText(std::string_view name, std::string& error) const {
    if (!isSafeAssetPath(name) || name.find('/') != std::string_view::npos) {
        error = "scene \"" + std::string(name) + "\": not a scene name";
        return std::nullopt;
    }
    std::string path = "Scenes/" + std::string(name);
    auto text = resources_->loadText(path);
    if (!text) error = "scene \"" + std::string(name) + "\": no file " + path + ".json";
    return text;
}

bool SceneManager::build(std::string_view name, std::string& error) {
    if (isLoaded(name)) {
        error = "scene \"" + std::string(name) + "\": already loaded";
        return false;
    }
    auto text = sceneText(name, error);
    if (!text) return false;
    // The id is spent even if the build fails, so ids can have gaps but never repeat.
    int id = nextId_++;
    SceneLoader loader(*world_, *assets_, *registry_);
    // Nodes that the scene's components create while they start belong to the boot scene, as
    // nodes made by code always do.
    auto result = loader.build(name, *text, id);
    if (!result.ok) {
        error = result.error;
        return false;
    }
    // Entered only after success, so a failed scene leaves no entry; component hooks run by the
    // attach still see isLoaded() false.
    loaded_.push_back({std::string(name), id});
    log::debug("loaded scene \"", name, "\"");
    return true;
}

// Logs the failure here, so queued and direct loads both report it; *error is written only on
// failure.
bool SceneManager::loadNow(std::string_view name, std::string* error) {
    std::string e;
    bool ok = build(name, e);
    if (!ok) {
        log::contentError("Scenes/" + std::string(name) + ".json", 0, e);
        if (error) *error = e;
    }
    return ok;
}

// Success is judged by the empty error text. Unlike build() it does not refuse a scene that is
// already loaded, and it overwrites *error on success too.
bool SceneManager::check(std::string_view name, std::string* error) {
    std::string e;
    auto text = sceneText(name, e);
    if (text) {
        SceneLoader loader(*world_, *assets_, *registry_);
        auto result = loader.check(name, *text);
        e = result.error;
    }
    if (error) *error = e;
    return e.empty();
}

void SceneManager::perform(const SceneOp& op) {
    if (!op->isUnload()) {
        op->ok_ = loadNow(op->scene(), &op->error_);
        op->done_ = true;
        return;
    }
    int id = sceneId(op->scene());
    if (id < 0) {
        op->error_ = "scene \"" + op->scene() + "\": not loaded";
        log::warning("unload of ", op->error_);
        op->done_ = true;
        return;
    }
    for (Node* root : world_->sceneRoots(id))
        world_->destroy(*root);
    // The name is free from here on, though the nodes await destruction: a load of it later in the
    // same queue succeeds under a new id.
    std::erase_if(loaded_, [&](const Loaded& s) { return s.id == id; });
    // ok() turns true before done(), so a waiter should test done() first.
    op->ok_ = true;
    unloading_.push_back(op); // done once the destruction has run at the end of this frame
}

void SceneManager::processRequests() {
    // careful: components created by a load may ask for more loads; those wait a frame
    std::deque<SceneOp> now;
    // Leaves requests_ empty, so a hook that queues a request does not change the deque being
    // walked.
    now.swap(requests_);
    for (auto& op : now)
        perform(op);
}

void SceneManager::finishFrame() {
    for (auto& op : unloading_)
        op->done_ = true;
    unloading_.clear();
}

} // namespace tavik
