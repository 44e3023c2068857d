#pragma once
// The platform facilities the game reaches from anywhere, as the engine's static services are
// reached in a phone game: the preference store, the resource loader, the random source, and
// the runtime's parts (world, scenes, assets, clock, input, device, outside services). The
// runtime (or a test) fills them in before the game runs; the game never owns them.
#include "platform/PreferenceStore.h"
#include "platform/RandomSource.h"
#include "platform/ResourceLoader.h"

namespace tavik {

class World;
class SceneManager;
class AssetLibrary;
class Device;
class HttpClient;
class GamesService;
class AdvertService;
class ScreenCapture;
class ShareSheet;
class Clipboard;
class TextMeasure;
struct FrameClock;
struct Input;

struct Services {
    PreferenceStore* prefs = nullptr;
    ResourceLoader* resources = nullptr;
    RandomSource* random = nullptr;
    World* world = nullptr;
    SceneManager* scenes = nullptr;
    AssetLibrary* assets = nullptr;
    const FrameClock* clock = nullptr;
    const Input* input = nullptr;
    Device* device = nullptr;
    HttpClient* http = nullptr;
    GamesService* games = nullptr;
    AdvertService* adverts = nullptr;
    ScreenCapture* capture = nullptr; // null where nothing is drawn (headless)
    ShareSheet* share = nullptr;
    Clipboard* clipboard = nullptr;
    const TextMeasure* textMeasure = nullptr;
};

Services& services();
// The frame clock's time in seconds; 0 where no clock is installed.
double clockTime();
// The backend's text measurement; the headless one where none is installed.
const TextMeasure& textMeasure();

// Installs in-memory preferences, a resource loader and a random source for the life of a
// test (keeping whatever else is installed) and puts the previous services back after.
class ScopedTestServices {
public:
    explicit ScopedTestServices(std::filesystem::path assetRoot = {}, std::uint64_t seed = 1);
    ~ScopedTestServices();
    ScopedTestServices(const ScopedTestServices&) = delete;
    ScopedTestServices& operator=(const ScopedTestServices&) = delete;

    MemoryPreferenceStore prefs;
    ResourceLoader resources;
    RandomSource random;

private:
    Services previous_;
};

} // namespace tavik
