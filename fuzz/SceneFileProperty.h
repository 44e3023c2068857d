#pragma once
// What the scene file fuzzer demands of every input, shared with the test that replays its
// corpus. The text is a UI scene (Scenes/<Name>.json) read by the scene loader with the game's
// component types and the packaged assets, as the lint's check and the game's load read it:
// - checking never crashes, leaves the world as it was (no node stays, no root joins) and
//   returns no roots;
// - a refused scene says why, in the loader's form (scene "NAME", node ..., field ...: reason);
//   loading it fails with the same error and leaves the world as it was too;
// - an accepted scene, loaded with its roots made inactive (so that no component hook runs,
//   whatever the components would do when they start), is the tree the file describes: its
//   roots in file order with their names, under them the children in order with their names
//   and active flags, every rect finite (layout cannot place a node at infinity), on every node
//   the file's components by type, none of them created; and destroying it leaves the world as
//   it was;
// - the scene's runtime parts (the platform's own component types; the game's are taken out,
//   with the scene refused and not ticked when what is left needs them) load active and tick
//   for a few frames and one long one, and end: a number from the file that drives a loop
//   (a particle rate, an animation's length or speed) cannot make a frame endless.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameComponents.h"
#include "fuzz/DataRowsProperty.h"
#include "platform/ComponentRegistry.h"
#include "platform/Json.h"
#include "platform/Node.h"
#include "platform/PlatformComponents.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik::fuzzing {

inline constexpr std::string_view SCENE_FILE_NAME = "UI_Fuzz";

// The runtime scenes are read in: headless, over an asset folder, with the game's component
// types and a data folder of its own that goes when it does.
class SceneFileEnv {
public:
    explicit SceneFileEnv(const std::filesystem::path& assets) : dataDir_(makeDataDir()) {
        registerGameComponents(ComponentRegistry::global());
        runtime_ =
            std::make_unique<HeadlessRuntime>(HeadlessOptions{.assetRoot = assets, .dataDir = dataDir_});
        ComponentRegistry platform;
        registerPlatformComponents(platform);
        platformTypes_ = platform.names();
    }
    ~SceneFileEnv() {
        runtime_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    SceneFileEnv(const SceneFileEnv&) = delete;
    SceneFileEnv& operator=(const SceneFileEnv&) = delete;

    World& world() { return runtime_->world(); }
    SceneLoader loader() {
        return SceneLoader(runtime_->world(), runtime_->assets(), ComponentRegistry::global());
    }
    int nextSceneId() { return sceneId_++; }
    // Whole frames of the runtime (tasks, ticks, animators, particles), then one of a minute.
    void tick(int frames) {
        runtime_->runFrames(frames);
        runtime_->world().advance(60.0);
        runtime_->world().endFrame();
    }
    // The platform's own component types: what a scene's runtime parts are built of.
    bool isPlatformType(const std::string& name) const {
        for (const auto& n : platformTypes_)
            if (n == name) return true;
        return false;
    }

private:
    static std::filesystem::path makeDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavik-scene-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a data folder for the scene fuzzer");
        return pattern;
    }
    std::filesystem::path dataDir_;
    std::unique_ptr<HeadlessRuntime> runtime_;
    std::vector<std::string> platformTypes_;
    int sceneId_ = 1000; // far above the scene manager's own numbers
};

struct SceneFileCheck {
    bool accepted = false;
    std::size_t nodes = 0;
    bool ticked = false; // its runtime parts loaded active and ran
};

namespace detail {

// The built node against its definition; counts the nodes.
inline std::string nodeProblem(const Node& node, const json::Value& def, bool forcedInactive,
                               std::size_t& count) {
    ++count;
    const std::string where = "node " + escaped(node.path());
    if (node.name() != def.at("name").get<std::string>()) return where + " has another name than the file";
    bool active = true;
    if (auto a = def.find("active"); a != def.end()) active = a->get<bool>();
    if (forcedInactive) active = false;
    if (node.activeSelf() != active) return where + " has another active flag than the file";
    if (node.activeInHierarchy()) return where + " is active in a scene whose roots are inactive";
    const RectTransform& r = node.rect();
    for (float f : {r.position.x, r.position.y, r.position.z, r.anchorMin.x, r.anchorMin.y, r.anchorMax.x,
                    r.anchorMax.y, r.sizeDelta.x, r.sizeDelta.y, r.pivot.x, r.pivot.y, r.scale.x, r.scale.y,
                    r.scale.z, r.rotation.x, r.rotation.y, r.rotation.z})
        if (!std::isfinite(f)) return where + " has a rect that is not finite";
    const json::Value empty = json::Value::array();
    auto components = def.find("components");
    const json::Value& componentDefs = components == def.end() ? empty : *components;
    if (node.components().size() != componentDefs.size()) return where + " has another number of components";
    for (std::size_t i = 0; i < componentDefs.size(); ++i) {
        const Component& c = *node.components()[i];
        if (!c.type() || c.type()->name != componentDefs[i].at("type").get<std::string>())
            return where + " has another component " + std::to_string(i + 1) + " than the file";
        if (c.wasCreated()) return where + " has a component created in an inactive scene";
    }
    auto children = def.find("children");
    const json::Value& childDefs = children == def.end() ? empty : *children;
    if (node.children().size() != childDefs.size()) return where + " has another number of children";
    for (std::size_t i = 0; i < childDefs.size(); ++i)
        if (auto broken = nodeProblem(*node.children()[i], childDefs[i], false, count); !broken.empty())
            return broken;
    return {};
}

// The scene with only the platform's components on its nodes.
inline void keepPlatformComponents(json::Value& node, const SceneFileEnv& env) {
    if (auto components = node.find("components"); components != node.end()) {
        json::Value kept = json::Value::array();
        for (auto& c : *components)
            if (env.isPlatformType(c.at("type").get<std::string>())) kept.push_back(c);
        *components = std::move(kept);
    }
    if (auto children = node.find("children"); children != node.end())
        for (auto& child : *children)
            keepPlatformComponents(child, env);
}

} // namespace detail

// "" when the property holds for text, else what broke.
inline std::string checkSceneFileText(SceneFileEnv& env, std::string_view text,
                                      SceneFileCheck* result = nullptr) {
    SceneFileCheck check;
    World& world = env.world();
    const std::size_t nodesBefore = world.nodeCount();
    const std::size_t rootsBefore = world.roots().size();
    auto unchanged = [&](const char* after) -> std::string {
        if (world.nodeCount() != nodesBefore) return std::string("nodes stay after ") + after;
        if (world.roots().size() != rootsBefore) return std::string("roots joined the world after ") + after;
        return {};
    };

    const SceneLoader::Result checked = env.loader().check(SCENE_FILE_NAME, text);
    check.accepted = checked.ok;
    if (result) *result = check;
    if (auto broken = unchanged("a check"); !broken.empty()) return broken;
    if (!checked.roots.empty()) return "a check returned roots";
    if (!checked.ok) {
        if (checked.error.empty()) return "refused without saying why";
        if (!checked.error.starts_with("scene \"" + std::string(SCENE_FILE_NAME) + "\""))
            return "the error does not name the scene: " + escaped(checked.error);
        const SceneLoader::Result built = env.loader().build(SCENE_FILE_NAME, text, env.nextSceneId());
        if (built.ok) return "loading accepted what checking refused";
        if (built.error != checked.error)
            return "loading and checking refuse with other errors: " + escaped(built.error) + " and " +
                   escaped(checked.error);
        if (!built.roots.empty()) return "a refused load returned roots";
        return unchanged("a refused load");
    }
    if (!checked.error.empty()) return "an accepted scene has an error: " + escaped(checked.error);

    // The same scene with inactive roots, loaded and compared with the file.
    auto doc = json::parse(text);
    if (!doc) return "an accepted scene is not JSON";
    json::Value& roots = doc->at("nodes");
    for (auto& root : roots)
        root["active"] = false;
    const std::string inactive = doc->dump(-1, ' ', false, json::Value::error_handler_t::replace);
    if (auto again = env.loader().check(SCENE_FILE_NAME, inactive); !again.ok)
        return "the scene with inactive roots is refused: " + escaped(again.error);
    const int sceneId = env.nextSceneId();
    const SceneLoader::Result built = env.loader().build(SCENE_FILE_NAME, inactive, sceneId);
    if (!built.ok) return "the scene with inactive roots does not load: " + escaped(built.error);
    std::string broken;
    if (built.roots.size() != roots.size()) broken = "the scene has another number of roots than the file";
    std::size_t count = 0;
    for (std::size_t i = 0; broken.empty() && i < built.roots.size(); ++i) {
        Node* root = world.get(built.roots[i]);
        if (!root)
            broken = "a root of the loaded scene is gone";
        else if (root->scene() != sceneId || root->parent())
            broken = "a root of the loaded scene is no root of its scene";
        else
            broken = detail::nodeProblem(*root, roots[i], true, count);
    }
    check.nodes = count;
    if (result) *result = check;
    if (broken.empty() && world.nodeCount() != nodesBefore + count)
        broken = "the loaded scene has nodes the file does not describe";
    for (const NodeHandle& handle : built.roots)
        if (Node* root = world.get(handle)) world.destroy(*root);
    world.endFrame();
    if (!broken.empty()) return broken;
    if (auto gone = unchanged("destroying the loaded scene"); !gone.empty()) return gone;

    // The runtime parts, active and ticked: a hang here is the fuzzer's timeout.
    auto runtimeDoc = json::parse(text);
    for (auto& root : runtimeDoc->at("nodes"))
        detail::keepPlatformComponents(root, env);
    const std::string runtimeText = runtimeDoc->dump(-1, ' ', false, json::Value::error_handler_t::replace);
    const SceneLoader::Result ticked = env.loader().build(SCENE_FILE_NAME, runtimeText, env.nextSceneId());
    if (!ticked.ok) return {}; // it needs a component of the game's
    env.tick(3);
    check.ticked = true;
    if (result) *result = check;
    for (const NodeHandle& handle : ticked.roots)
        if (Node* root = world.get(handle)) world.destroy(*root);
    world.endFrame();
    return unchanged("destroying the ticked scene");
}

} // namespace tavik::fuzzing
