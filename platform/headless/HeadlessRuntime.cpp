/*
 * Drives the game loop by hand with a constant frame time, so a test decides how many frames pass.
 * The parts are built first, parts() gives the runtime pointers to them or to the services in the
 * options, and the run functions then call frame() in a loop.
 */
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {

namespace {
std::filesystem::path defaultDataDir(const std::filesystem::path& given) {
    if (!given.empty()) return given;
    std::error_code ec;
    auto tmp = std::filesystem::temp_directory_path(ec);
    return (ec ? std::filesystem::path("/tmp") : tmp) / "tavik-headless";
}
} // namespace

namespace detail {
HeadlessParts::HeadlessParts(const HeadlessOptions& options)
    : resources(options.assetRoot), device(defaultDataDir(options.dataDir)) {}

RuntimeParts HeadlessParts::parts(const HeadlessOptions& options) {
    RuntimeParts p;
    p.resources = &resources;
    // A service given in the options is only pointed to, so it must outlive the runtime.
    p.prefs = options.prefs ? options.prefs : &memoryPrefs;
    p.device = &device;
    p.http = options.http ? options.http : &http;
    p.games = &games;
    p.adverts = options.adverts ? options.adverts : &adverts;
    p.capture = options.capture;
    p.share = options.share ? options.share : &share;
    p.clipboard = &clipboard;
    p.textMeasure = &textMeasure;
    p.seed = options.seed;
    return p;
}
} // namespace detail

HeadlessRuntime::HeadlessRuntime(HeadlessOptions options)
    : HeadlessParts(options), Runtime(HeadlessParts::parts(options)),
      frameTime_(options.frameTime > 0 ? options.frameTime : 1.0 / 60.0) {}

void HeadlessRuntime::runFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        frame(frameTime_);
}

void HeadlessRuntime::runSeconds(double seconds) {
    // Rounds to the nearest frame: 0.5 s at 1/60 s gives 30 even if the division lands just under
    // it.
    int frames = static_cast<int>(seconds / frameTime_ + 0.5);
    runFrames(frames);
}

bool HeadlessRuntime::runUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        frame(frameTime_);
        if (condition()) return true;
    }
    return false;
}

void HeadlessRuntime::press(Vec2 canvasPoint) {
    Input& in = input();
    in.pointerPosition = canvasPoint;
    in.pointerPressed = true;
    // Press and release are both set for the same frame, with the pointer already up, so no second
    // call is needed to end the tap.
    in.pointerReleased = true;
    in.pointerDown = false;
}

} // namespace tavik
