#pragma once

#include <cstddef>
#include <vector>

namespace tavik::musicsynth {

// Two channels of float samples, full scale at +-1.
struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;

    StereoBuffer() = default;
    explicit StereoBuffer(size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}

    size_t frames() const { return left.size(); }
    void resize(size_t frames) {
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
    }
};

} // namespace tavik::musicsynth
