// The game: the data folder, the log file, the preference store and the services, then the
// window (the SDL runtime) or, with --headless, the deterministic runtime. --scene opens one
// scene of the assets instead of the game, which otherwise starts from its first scene (bootGame).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "app/AssetFolder.h"
#include "core/GameBoot.h"
#include "core/GameController.h"
#include "devtools/DeveloperMode.h"
#include "platform/Log.h"
#include "platform/PreferenceStoreFactory.h"
#include "platform/headless/HeadlessRuntime.h"
#include "services/DesktopShareSheet.h"
#include "services/LocalGamesService.h"
#include "services/SponsorCardAdverts.h"
#if TAVIK_HAVE_SDL
#include <sys/resource.h>

#include "platform/sdl/FrameBench.h"
#include "platform/sdl/SdlRuntime.h"
#endif

namespace fs = std::filesystem;
using namespace tavik;

namespace {

void requestDeveloperStart(const AppOptions& options) {
    DeveloperMode::enable(options.developer);
    if (options.newRun)
        GameController::requestNewRun({options.newRun->name, options.newRun->gender, options.newRun->semester,
                                       options.newRun->language});
}

fs::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "tavik";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tavik";
    return fs::path("tavik-data");
}

// Why the game cannot go on (said on stderr as well as in the log); empty while it can.
std::string fatalError() {
    GameController* game = GameController::Instance();
    if (!game || game->fatalError().empty()) return {};
    static bool said = false;
    if (!said) std::fprintf(stderr, "tavik: %s\n", game->fatalError().c_str());
    said = true;
    return game->fatalError();
}

fs::path defaultAssets(const char* argv0) {
    std::error_code ec;
    fs::path found = defaultAssetFolder(argv0);
    // A folder named assets where the game was started, as a last resort.
    return fs::is_directory(found, ec) || !fs::is_directory("assets", ec) ? found : fs::path("assets");
}

#if TAVIK_HAVE_SDL
// The window: the game as a player runs it.
int runWindow(const AppOptions& options, const char* argv0, std::chrono::steady_clock::time_point started) {
    fs::path dataDir = !options.dataDir.empty() ? fs::path(options.dataDir) : SdlRuntime::defaultDataDir();
    if (dataDir.empty()) dataDir = defaultDataDir();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "tavik: cannot create the data folder %s: %s\n", dataDir.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    log::setFile((dataDir / "tavik.log").string());
    fs::path assets = options.assets.empty() ? defaultAssets(argv0) : fs::path(options.assets);
    if (!fs::is_directory(assets, ec)) log::warning("the asset folder ", assets.string(), " does not exist");
    auto prefs = openPreferenceStore(dataDir);
    std::uint64_t seed =
        options.seed
            ? *options.seed
            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // A desktop has no phone games service: ours keeps its state in the data folder.
    auto games = LocalGamesService::openForGame(dataDir, ResourceLoader(assets));
    // Nor an advertising service: the second chance's "video" is our sponsor card.
    SponsorCardAdverts adverts;
    // Nor a share sheet: ours puts the text on the clipboard and tells where the picture is.
    DesktopShareSheet shareSheet;
    RendererKind renderer = options.renderer == "software"      ? RendererKind::Software
                            : options.renderer == "accelerated" ? RendererKind::Accelerated
                                                                : RendererKind::Automatic;
    int code = 0;
    {
        std::string error;
        auto rt = SdlRuntime::open({.assetRoot = assets,
                                    .dataDir = dataDir,
                                    .prefs = prefs.get(),
                                    .seed = seed,
                                    .windowWidth = options.windowWidth,
                                    .windowHeight = options.windowHeight,
                                    .fullscreen = options.fullscreen,
                                    .renderer = renderer,
                                    .games = games.get(),
                                    .adverts = &adverts,
                                    .share = &shareSheet},
                                   error);
        if (!rt) {
            std::fprintf(stderr, "tavik: %s\n", error.c_str());
            log::error("the game cannot start: ", error);
            // A scripted run (tests, tools, benchmarks) has no one to close the box.
            const bool scripted = options.frames || !options.screenshot.empty() || options.bench > 0;
            if (!scripted) SdlRuntime::showStartError("Tavik cannot start: " + error);
            return 1;
        }
        log::info("tavik starting: assets ", assets.string(), ", data ", dataDir.string());
        // --scene starts from another scene than the game's first one (test and developer
        // scenes); the game's component types are there either way.
        requestDeveloperStart(options);
        if (!bootGame(*rt, options.scene.empty() ? BOOT_SCENE : std::string_view(options.scene))) return 1;
        if (options.bench > 0) {
            FrameBenchResult r = FrameBench::run(*rt, static_cast<int>(options.bench));
            std::printf("bench (%s renderer): %s\n", rt->rendererName().c_str(), r.describe().c_str());
        } else {
            rt->run(options.frames ? static_cast<std::uint64_t>(*options.frames) : 0);
        }
        if (!fatalError().empty()) code = 1;
        // The steady clock's reading too, for bench/figures.py, which starts the game.
        if (auto first = rt->firstPresented())
            log::info(
                "first frame presented ", std::chrono::duration<double, std::milli>(*first - started).count(),
                " ms after start (steady clock ",
                std::to_string(std::chrono::duration<double>(first->time_since_epoch()).count()), " s)");
        if (!options.screenshot.empty() && !rt->saveWindowScreenshot(options.screenshot)) code = 1;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        log::info("tavik ran ", rt->clock().frame, " frames, drew ", rt->framesDrawn(), "; CPU ",
                  static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6,
                  " s; peak RSS ", static_cast<double>(usage.ru_maxrss) / 1024.0, " MiB");
    }
    prefs->flush();
    log::setFile("");
    return code;
}
#endif

} // namespace

int main(int argc, char** argv) {
    [[maybe_unused]] const auto started = std::chrono::steady_clock::now(); // read by the window only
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
#if TAVIK_HAVE_SDL
        return runWindow(*options, argv[0], started);
#else
        std::fprintf(stderr, "tavik: this build has no window backend; run with --headless\n");
        return 2;
#endif
    }
    if (options->bench > 0) {
        std::fprintf(stderr, "tavik: --bench needs the window backend (headless draws nothing)\n");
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
    int code = 0;
    log::info("tavik starting headless: assets ", assets.string(), ", data ", dataDir.string(), ", ", frames,
              " frames");
    {
        HeadlessRuntime runtime(
            {.assetRoot = assets, .dataDir = dataDir, .seed = seed, .prefs = prefs.get()});
        requestDeveloperStart(*options);
        if (!bootGame(runtime, options->scene.empty() ? BOOT_SCENE : std::string_view(options->scene)))
            return 1;
        // Headless, nobody is there to read the panel of a game that cannot go on.
        for (long i = 0; i < frames && !runtime.quitRequested() && fatalError().empty(); ++i)
            runtime.frame(runtime.frameTime());
        log::info("tavik ran ", runtime.clock().frame, " frames");
        if (!fatalError().empty()) code = 1;
    }
    prefs->flush();
    log::setFile("");
    return code;
}
