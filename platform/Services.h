#pragma once
// The platform facilities the game reaches from anywhere, as the engine's static services are
// reached in a phone game: the preference store, the resource loader and the random source.
// The runtime (or a test) fills them in before the game runs; the game never owns them.
#include "platform/PreferenceStore.h"
#include "platform/RandomSource.h"
#include "platform/ResourceLoader.h"

namespace tavik {

struct Services {
    PreferenceStore* prefs = nullptr;
    ResourceLoader* resources = nullptr;
    RandomSource* random = nullptr;
};

Services& services();

// Installs in-memory services for the life of a test and puts the previous ones back after.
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
