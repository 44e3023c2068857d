#pragma once
// The window backend: the runtime a player runs. A portrait window ("Tavik", 540 x 960 unless
// asked, resizable, high-DPI aware, F11 or Alt+Enter for fullscreen) shows the 1080 x 1920
// canvas letterboxed. Mouse and touch are the one pointer, Escape and the phone's back button
// the back key; scene key shortcuts (KeyShortcut) tap their buttons. Text comes from TrueType
// faces (Hangul falls back to the Hangul face), sound from SDL2_mixer, HTTP from libcurl. The
// runtime itself is the screen capture (services().capture); text goes to the desktop's
// clipboard.
//
//   std::string error;
//   auto rt = SdlRuntime::open({.assetRoot = "build/assets", .dataDir = dir}, error);
//   rt->scenes().loadNow("TestWindow");
//   rt->run();                     // until the window closes or the game quits
//
// Idle costs nothing: a frame is drawn only when the model changed, and once nothing has moved
// for a few frames (no tasks, tweens, sound or pointer) the loop sleeps until input arrives.
// The preference store is flushed when the app goes to the background, is terminated or quits.
// No SDL header is included here: the game above platform/ sees the model only.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/ScreenCapture.h"
#include "platform/sdl/RendererKind.h"

union SDL_Event;

namespace tavik {

class SdlDevice;
class PreferenceStore;

struct SdlOptions {
    std::filesystem::path assetRoot{};
    std::filesystem::path dataDir{};  // empty: SDL's per-user folder ("Tavik", "Tavik")
    PreferenceStore* prefs = nullptr; // an in-memory store when null
    std::uint64_t seed = 1;
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    RendererKind renderer = RendererKind::Automatic;
    std::filesystem::path defaultFont{};                // empty: Fonts/main.ttf of the assets
    std::vector<std::filesystem::path> fallbackFonts{}; // empty: Fonts/hangul.ttf of the assets
    // The system's faces, the last resort when none of the game's opens; none: those of
    // SystemFonts::knownPlaces() that are there.
    std::optional<std::vector<std::filesystem::path>> systemFonts{};
    GamesService* games = nullptr;    // null: the in-process stand-in (a desktop has none)
    AdvertService* adverts = nullptr; // null: the in-process stand-in (a desktop has none)
    ShareSheet* share = nullptr;      // null: the recording stand-in (the game brings its own)
};

namespace detail {
struct SdlPlatform;
struct SdlPlatformHolder {
    std::unique_ptr<SdlPlatform> platform;
};
} // namespace detail

class SdlRuntime : private detail::SdlPlatformHolder, public Runtime, public ScreenCapture {
public:
    // Null and the reason when there is no display or renderer, or no font at all to draw text.
    static std::unique_ptr<SdlRuntime> open(SdlOptions options, std::string& error);
    // Tells the player why the game cannot start, in a message box of the system (a player who
    // started it from the desktop sees no terminal); waits until it is closed.
    static void showStartError(const std::string& message);
    ~SdlRuntime() override;

    // The frame loop: until the game quits or the window closes, or after maxFrames frames
    // (0: no limit; a limited run never sleeps idle). Returns the number of frames run.
    std::uint64_t run(std::uint64_t maxFrames = 0);
    // Handles the waiting events, runs one frame of dt seconds and draws it when something
    // changed (always with forceDraw); true when it drew. Tests and benchmarks drive it.
    bool step(double dt, bool forceDraw = false);
    // Whether the loop would sleep now until input (nothing moved for a while).
    bool idle() const;
    bool closed() const;

    // ScreenCapture: the canvas as shown, from the next drawn frame.
    bool captureToFile(const std::filesystem::path& file) override;
    void captureToImage(std::function<void(const CapturedImage&)> done) override;
    std::vector<std::uint8_t> encodePng(const CapturedImage& image) override;
    // The whole window as the last frame showed it (bars included), written now.
    bool saveWindowScreenshot(const std::filesystem::path& file);

    SdlDevice& device();
    std::string rendererName() const;
    bool softwareRenderer() const;
    bool audioAvailable() const;
    std::uint64_t framesDrawn() const;
    int textRenders() const;
    std::optional<std::chrono::steady_clock::time_point> firstPresented() const;
    // A canvas point in window coordinates (points), letterbox included; for synthesised input.
    Vec2 canvasToWindow(Vec2 canvasPoint) const;
    // The canvas rectangle of the focused input field's caret in the last drawn frame.
    std::optional<RectF> caretRect() const;

    // Puts every preference saved so far on the disk, between frames. The app's lifecycle
    // (going to the background, being terminated, quitting) calls it from the event filter.
    void flushPreferences();
    int flushes() const { return flushes_; }

    // SDL's per-user folder for the game; empty when the system has none.
    static std::filesystem::path defaultDataDir();

private:
    explicit SdlRuntime(std::unique_ptr<detail::SdlPlatform> platform);
    struct Loop;
    void handle(const ::SDL_Event& event);
    void handleKey(const ::SDL_Event& event);
    void applyInput();
    void afterFrame();
    void draw();
    void deliverCaptures(std::vector<CapturedImage>& images);
    std::unique_ptr<Loop> loop_;
    std::atomic<int> flushes_{0};
};

} // namespace tavik
