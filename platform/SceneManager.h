#pragma once
// Named scenes, loaded additively from "Scenes/<Name>" (Scenes/<Name>.json under the asset
// root) and unloaded again. Requests made during a frame are carried out at the start of the
// next one, so their done flag is first seen true on a later tick: a load builds the scene
// then (its roots' components are created and activated); an unload destroys the scene's
// nodes, and reports done once the end-of-frame destruction has run. A scene is loaded at most
// once at a time; loading it again while loaded fails with a clear error.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NodeHandle.h"
#include "platform/SceneOperation.h"

namespace tavik {

class World;
class Node;
class AssetLibrary;
class ResourceLoader;
class ComponentRegistry;

class SceneManager {
public:
    SceneManager(World& world, AssetLibrary& assets, const ResourceLoader& resources,
                 const ComponentRegistry& registry);

    SceneOp loadAsync(std::string_view name);
    SceneOp unloadAsync(std::string_view name);
    // Builds a scene now (for tools and tests); false and the error when it cannot.
    bool loadNow(std::string_view name, std::string* error = nullptr);
    // Builds a scene as loadNow would and drops it again (for the lint): false and the same
    // error when it cannot load, which is not logged as a content error. Either way nothing of
    // it joins the world and no component hook runs.
    bool check(std::string_view name, std::string* error = nullptr);

    bool isLoaded(std::string_view name) const;
    // The first root node of a loaded scene, in file order (null when not loaded).
    Node* firstRoot(std::string_view name) const;
    std::vector<Node*> roots(std::string_view name) const;
    int sceneId(std::string_view name) const; // -1 when not loaded
    std::vector<std::string> loadedScenes() const;

    // Frame phases: requests at the start of a frame, unload completion after its destruction.
    void processRequests();
    void finishFrame();

private:
    struct Loaded {
        std::string name;
        int id;
    };
    void perform(const SceneOp& op);
    bool build(std::string_view name, std::string& error);
    // The text of the scene file of a safe scene name; none and the error otherwise.
    std::optional<std::string> sceneText(std::string_view name, std::string& error) const;

    World* world_;
    AssetLibrary* assets_;
    const ResourceLoader* resources_;
    const ComponentRegistry* registry_;
    std::vector<Loaded> loaded_;
    std::deque<SceneOp> requests_;
    std::vector<SceneOp> unloading_;
    int nextId_ = 2; // 0 and 1 are the boot and survivors' scenes
};

} // namespace tavik
