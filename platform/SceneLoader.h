#pragma once
// Builds a scene from its file text (SCENES.md): the node tree outside the world, then the
// components, then their fields, and only when all of it is right attaches the roots (their
// components are created and activated then). Any error stops the build before a single hook
// has run, drops what was built, and is reported once as
//   scene "NAME", node "PATH", field "FIELD": reason
#include <string>
#include <string_view>
#include <vector>

#include "platform/NodeHandle.h"

namespace tavik {

class World;
class AssetLibrary;
class ComponentRegistry;

class SceneLoader {
public:
    SceneLoader(World& world, AssetLibrary& assets, const ComponentRegistry& registry)
        : world_(&world), assets_(&assets), registry_(&registry) {}

    struct Result {
        bool ok = false;
        std::string error;
        std::vector<NodeHandle> roots;
    };
    Result build(std::string_view sceneName, std::string_view text, int sceneId);
    // Builds the scene as build() does and drops all of it again: the same error when it cannot
    // load, but no node joins the world and no component hook runs, either way.
    Result check(std::string_view sceneName, std::string_view text);

private:
    Result make(std::string_view sceneName, std::string_view text, int sceneId, bool attach);

    World* world_;
    AssetLibrary* assets_;
    const ComponentRegistry* registry_;
};

} // namespace tavik
