/*
 * Holds one process-wide table of service pointers, all null at first, which the accessors read
 * anew on each call and a test scope swaps and restores.
 */
#include "platform/Services.h"

#include "platform/FrameClock.h"
#include "platform/headless/FixedAdvanceTextMeasure.h"

namespace tavik {

Services& services() {
    static Services s;
    return s;
}

double clockTime() {
    const FrameClock* clock = services().clock;
    return clock ? clock->time : 0.0;
}

const TextMeasure& textMeasure() {
    static const FixedAdvanceTextMeasure fallback;
    return services().textMeasure ? *services().textMeasure : fallback;
}

ScopedTestServices::ScopedTestServices(std::filesystem::path assetRoot, std::uint64_t seed)
    : resources(std::move(assetRoot)), random(seed), previous_(services()) {
    services().prefs = &prefs;
    services().resources = &resources;
    services().random = &random;
}

ScopedTestServices::~ScopedTestServices() {
    // The body runs before the members are destroyed, so the table lets go of them first; nested
    // scopes must end in reverse order.
    services() = previous_;
}

} // namespace tavik
