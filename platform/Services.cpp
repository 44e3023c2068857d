#include "platform/Services.h"

namespace tavik {

Services& services() {
    static Services s;
    return s;
}

ScopedTestServices::ScopedTestServices(std::filesystem::path assetRoot, std::uint64_t seed)
    : resources(std::move(assetRoot)), random(seed), previous_(services()) {
    services() = Services{&prefs, &resources, &random};
}

ScopedTestServices::~ScopedTestServices() { services() = previous_; }

} // namespace tavik
