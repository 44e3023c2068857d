#pragma once

#include <cstdint>

namespace tavik::musicsynth {

// SplitMix64: our own generator, so that noise (and so every rendered byte) is the same on every
// machine and standard library.
class Random {
public:
    explicit Random(uint64_t seed) : m_State(seed) {}

    uint64_t next() {
        uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

    // Uniform in [-1, 1).
    double bipolar() { return unit() * 2.0 - 1.0; }

private:
    uint64_t m_State;
};

} // namespace tavik::musicsynth
