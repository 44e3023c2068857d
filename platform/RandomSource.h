#pragma once
// A seedable uniform random source (PCG32). The same seed gives the same draws on every
// machine, which play traces and tests rely on.
#include <cstdint>

namespace tavik {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0x853c49e6748fea9bULL);
    void seed(std::uint64_t seed);
    std::uint32_t next();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1).
    float unit();

private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

} // namespace tavik
