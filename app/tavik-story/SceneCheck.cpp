/*
 * Builds a named UI scene in a headless runtime over a scratch data folder and returns the
 * loader's error text, keeping one runtime for all calls on an object.
 */
#include "SceneCheck.h"

#include <cstdlib>
#include <stdexcept>

#include "core/GameComponents.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {

namespace {
std::filesystem::path makeDataDir() {
    std::filesystem::path tmp = std::filesystem::temp_directory_path();
    std::string pattern = (tmp / "tavik-story-lint-XXXXXX").string();
    // mkdtemp replaces the X's inside the string, so pattern then holds the real folder's path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a data folder for the scene check under " + tmp.string());
    return pattern;
}
} // namespace

SceneCheck::SceneCheck(const std::filesystem::path& assets) : dataDir_(makeDataDir()) {
    registerGameComponents(ComponentRegistry::global());
    runtime_ = std::make_unique<HeadlessRuntime>(HeadlessOptions{.assetRoot = assets, .dataDir = dataDir_});
}

SceneCheck::~SceneCheck() {
    // The runtime goes before the folder it was given; the error_code overload keeps a failed
    // removal from throwing here.
    runtime_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

std::string SceneCheck::operator()(const std::string& scene) {
    // A missing asset is told by the loader's error; the asset library's own line would repeat it.
    log::Level level = log::level();
    log::setLevel(log::Level::Off);
    std::string error;
    runtime_->scenes().check(scene, &error);
    log::setLevel(level);
    return error;
}

} // namespace tavik
