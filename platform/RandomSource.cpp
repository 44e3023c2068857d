/*
 * Produces a repeatable stream of 32-bit draws; range and unit take their bits from next, so each
 * use moves the same stream on.
 */
#include "platform/RandomSource.h"

namespace tavik {

RandomSource::RandomSource(std::uint64_t s) {
    seed(s);
}

void RandomSource::seed(std::uint64_t s) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period.
    inc_ = (s << 1u) | 1u;
    next();
    state_ += s;
    next();
}

std::uint32_t RandomSource::next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int RandomSource::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw exactly uniform: no modulo bias.
    std::uint32_t threshold = (0u - span) % span;
    // For a span of 10 the threshold is 6, so draws 0 to 5 are repeated; one call may use several
    // draws.
    for (;;) {
        std::uint32_t r = next();
        if (r >= threshold) return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
    }
}

float RandomSource::unit() {
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

} // namespace tavik
