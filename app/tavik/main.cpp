// The game. For now it boots the headless runtime: the data folder, the log file, the
// preference store and the services; it loads nothing game-specific, runs the frames asked for
// and exits. The window backend and the game's first scene come in through here later.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "platform/Log.h"
#include "platform/PreferenceStoreFactory.h"
#include "platform/headless/HeadlessRuntime.h"

namespace fs = std::filesystem;
using namespace tavik;

namespace {

fs::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "tavik";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tavik";
    return fs::path("tavik-data");
}

fs::path defaultAssets(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
    for (const fs::path& candidate : {exe / "assets", exe.parent_path() / "assets", fs::path("assets")})
        if (fs::is_directory(candidate, ec)) return candidate;
    return exe / "assets";
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = parseAppOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "tavik: %s\n\n%s", error.c_str(), kAppUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(kAppUsage, stdout);
        return 0;
    }
    log::setLevel(options->logLevel);
    if (!options->headless) {
        std::fprintf(stderr, "tavik: this build has no window backend yet; run with --headless\n");
        return 2;
    }
    if (!options->screenshot.empty()) {
        std::fprintf(stderr, "tavik: --screenshot needs the window backend (headless draws nothing)\n");
        return 2;
    }

    fs::path dataDir = options->dataDir.empty() ? defaultDataDir() : fs::path(options->dataDir);
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "tavik: cannot create the data folder %s: %s\n", dataDir.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    log::setFile((dataDir / "tavik.log").string());
    fs::path assets = options->assets.empty() ? defaultAssets(argv[0]) : fs::path(options->assets);
    if (!fs::is_directory(assets, ec)) log::warning("the asset folder ", assets.string(), " does not exist");

    auto prefs = openPreferenceStore(dataDir);
    std::uint64_t seed =
        options->seed
            ? *options->seed
            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    long frames = options->frames.value_or(60);
    log::info("tavik starting headless: assets ", assets.string(), ", data ", dataDir.string(), ", ", frames,
              " frames");
    {
        HeadlessRuntime runtime(
            {.assetRoot = assets, .dataDir = dataDir, .seed = seed, .prefs = prefs.get()});
        for (long i = 0; i < frames && !runtime.quitRequested(); ++i)
            runtime.frame(runtime.frameTime());
        log::info("tavik ran ", runtime.clock().frame, " frames");
    }
    prefs->flush();
    log::setFile("");
    return 0;
}
