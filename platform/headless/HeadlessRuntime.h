#pragma once
// The runtime with no window and no sound device: a fixed frame time (1/60 s unless set),
// scripted input, and the headless stand-ins for the device and the outside services.
//   HeadlessRuntime rt({.assetRoot = dir});
//   rt.runFrames(3);
//   rt.clickButton("UI_Root/Menu/Play");   // clicked in the next frame, if it can be
//   rt.press({540, 960}); rt.back();
#include <filesystem>
#include <functional>

#include "platform/PreferenceStore.h"
#include "platform/ResourceLoader.h"
#include "platform/Runtime.h"
#include "platform/headless/FixedAdvanceTextMeasure.h"
#include "platform/headless/HeadlessAdvertService.h"
#include "platform/headless/HeadlessClipboard.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/HeadlessGamesService.h"
#include "platform/headless/HeadlessHttpClient.h"
#include "platform/headless/HeadlessShareSheet.h"

namespace tavik {

struct HeadlessOptions {
    std::filesystem::path assetRoot{};
    std::filesystem::path dataDir{}; // the system's temporary folder + "tavik-headless" when empty
    std::uint64_t seed = 1;
    double frameTime = 1.0 / 60.0;
    PreferenceStore* prefs = nullptr; // an in-memory store when null
    HttpClient* http = nullptr;       // the headless stand-in when null
    AdvertService* adverts = nullptr; // the headless stand-in when null
    ScreenCapture* capture = nullptr; // none when null: nothing is drawn headless
    ShareSheet* share = nullptr;      // the recording stand-in when null
};

namespace detail {
// Built before the Runtime base, which gets pointers to them.
struct HeadlessParts {
    explicit HeadlessParts(const HeadlessOptions& options);
    ResourceLoader resources;
    MemoryPreferenceStore memoryPrefs;
    HeadlessDevice device;
    HeadlessHttpClient http;
    HeadlessGamesService games;
    HeadlessAdvertService adverts;
    HeadlessShareSheet share;
    HeadlessClipboard clipboard;
    FixedAdvanceTextMeasure textMeasure;
    RuntimeParts parts(const HeadlessOptions& options);
};
} // namespace detail

class HeadlessRuntime : private detail::HeadlessParts, public Runtime {
public:
    explicit HeadlessRuntime(HeadlessOptions options = {});

    void runFrames(int frames);
    void runSeconds(double seconds);
    // Runs frames until the condition holds (checked after each), at most maxFrames; true if it held.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 6000);
    double frameTime() const { return frameTime_; }

    // A tap (press and release) at a canvas point, in the next frame.
    void press(Vec2 canvasPoint);
    // Clicks the button at a node path in the next frame; see Runtime::queueClick.
    bool clickButton(const std::string& nodePath) { return queueClick(nodePath); }
    // The back key, in the next frame.
    void back() { input().backPressed = true; }

    HeadlessDevice& device() { return HeadlessParts::device; }
    // The stand-ins, also when the options gave the runtime other services.
    HeadlessHttpClient& http() { return HeadlessParts::http; }
    HeadlessGamesService& games() { return HeadlessParts::games; }
    HeadlessAdvertService& adverts() { return HeadlessParts::adverts; }
    // The recording share sheet (whether or not the options gave another one).
    HeadlessShareSheet& shareSheet() { return HeadlessParts::share; }
    HeadlessClipboard& clipboard() { return HeadlessParts::clipboard; }
    ResourceLoader& resources() { return HeadlessParts::resources; }
    MemoryPreferenceStore& memoryPrefs() { return HeadlessParts::memoryPrefs; }

private:
    double frameTime_;
};

} // namespace tavik
