#pragma once
// The lint's check of the UI scenes: a scene is built as the game builds it (the game's
// component types, the real scene loader, a headless runtime over the asset folder) and
// dropped again before any of its components starts, so nothing it would do when loaded is
// done. The runtime gets a data folder of its own under the system's temporary folder, which
// goes when the check does: the player's data and the asset folder are never written.
#include <filesystem>
#include <memory>
#include <string>

namespace tavik {

class HeadlessRuntime;

class SceneCheck {
public:
    // Throws std::runtime_error when it cannot make its data folder.
    explicit SceneCheck(const std::filesystem::path& assets);
    ~SceneCheck();
    SceneCheck(const SceneCheck&) = delete;
    SceneCheck& operator=(const SceneCheck&) = delete;

    // "" when the scene Scenes/NAME loads, else the loader's error naming scene, node and field.
    std::string operator()(const std::string& scene);

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<HeadlessRuntime> runtime_;
};

} // namespace tavik
