#pragma once
// The frame loop both backends share. It owns the world, the scenes, the assets, the clock and
// the input, installs them (with the given store, device and outside services) into services()
// for its lifetime, and runs one frame in this order:
//   1. input: the pointer (buttons, input fields, dropdowns, tap areas) and queued clicks;
//      scene requests; the outside services' completions (HTTP, games service, adverts)
//   2. component ticks (beforeFirstTick, then tick)
//   3. tasks   4. animators, particles, audio players, tweens
//   5. end-of-frame destruction; finished unloads report done   6. prefs->endFrame()
// The backend fills input() before frame() and draws afterwards when world().takeDirty().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/AssetLibrary.h"
#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "platform/RandomSource.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace tavik {

struct RuntimeParts {
    ResourceLoader* resources = nullptr;
    PreferenceStore* prefs = nullptr;
    Device* device = nullptr;
    HttpClient* http = nullptr;
    GamesService* games = nullptr;
    AdvertService* adverts = nullptr;
    ScreenCapture* capture = nullptr;
    ShareSheet* share = nullptr;
    Clipboard* clipboard = nullptr;
    const TextMeasure* textMeasure = nullptr;
    std::uint64_t seed = 1;
};

class Runtime {
public:
    explicit Runtime(const RuntimeParts& parts);
    virtual ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    World& world() { return *world_; }
    SceneManager& scenes() { return *scenes_; }
    AssetLibrary& assets() { return *assets_; }
    Input& input() { return input_; }
    const FrameClock& clock() const { return clock_; }
    RandomSource& random() { return random_; }

    void frame(double dt);
    bool quitRequested() const;

    // A scripted click of the button at a node path, carried out in the next frame's input
    // phase. Does nothing (and says so) when there is no such button, or it is inactive or not
    // interactable then. Returns whether it can be clicked now.
    bool queueClick(const std::string& nodePath);

private:
    void dispatchPointer();
    void runQueuedClicks();

    RuntimeParts parts_;
    Services previous_;
    RandomSource random_;
    FrameClock clock_;
    Input input_;
    std::unique_ptr<World> world_;
    std::unique_ptr<AssetLibrary> assets_;
    std::unique_ptr<SceneManager> scenes_;
    NodeHandle pressedButton_{};
    std::vector<std::string> queuedClicks_;
};

} // namespace tavik
