#pragma once
// What a field reader may ask of the scene being loaded: nodes by path, assets, the registry,
// and the one way to fail (the first failure names scene, node and field and stops the load).
#include <string>
#include <string_view>

namespace tavik {

class AssetLibrary;
class Node;
class World;
class ComponentRegistry;

class SceneContext {
public:
    virtual ~SceneContext() = default;
    // "Root/A/B" within the scene; "" or "." is the node whose field is read.
    virtual Node* resolve(std::string_view path) = 0;
    virtual Node& currentNode() = 0;
    virtual World& world() = 0;
    virtual AssetLibrary& assets() = 0;
    virtual const ComponentRegistry& registry() = 0;
    // Records why the field cannot be read; returns false so that readers can `return fail(..)`.
    virtual bool fail(std::string reason) = 0;
};

} // namespace tavik
