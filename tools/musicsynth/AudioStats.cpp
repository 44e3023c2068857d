/*
 * Measures the loudness of a stereo buffer and how well its end meets its start when looped.
 * measure() reduces the samples to decibel levels and step sizes, and describe() prints them,
 * adding the seam only for loops.
 */
#include "AudioStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace tavik::musicsynth {

// The floor avoids log10(0) and joins the curve without a gap, since 1e-10 is exactly -200 dB.
double AudioStats::toDb(double linear) {
    return linear > 1e-10 ? 20.0 * std::log10(linear) : -200.0;
}

double AudioStats::peakOf(const StereoBuffer& b) {
    double peak = 0.0;
    for (size_t i = 0; i < b.frames(); ++i)
        peak = std::max(
            {peak, static_cast<double>(std::abs(b.left[i])), static_cast<double>(std::abs(b.right[i]))});
    return peak;
}

// Averages over both channels together, hence 2 * frames; the empty case would otherwise divide
// zero by zero.
double AudioStats::rmsOf(const StereoBuffer& b) {
    if (b.frames() == 0) return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < b.frames(); ++i)
        sum += static_cast<double>(b.left[i]) * b.left[i] + static_cast<double>(b.right[i]) * b.right[i];
    return std::sqrt(sum / (2.0 * static_cast<double>(b.frames())));
}

AudioStats AudioStats::measure(const StereoBuffer& b, int sampleRate) {
    AudioStats s;
    size_t n = b.frames();
    s.seconds = static_cast<double>(n) / sampleRate;
    s.peakDb = toDb(peakOf(b));
    s.rmsDb = toDb(rmsOf(b));
    // A step needs two frames; below that the seam fields keep their initial values.
    if (n < 2) return s;
    s.seamJump = std::max(std::abs(b.left[0] - b.left[n - 1]), std::abs(b.right[0] - b.right[n - 1]));
    std::vector<float> steps;
    steps.reserve(2 * (n - 1));
    for (size_t i = 1; i < n; ++i) {
        steps.push_back(std::abs(b.left[i] - b.left[i - 1]));
        steps.push_back(std::abs(b.right[i] - b.right[i - 1]));
    }
    // 101 frames give 200 steps and index 198; nth_element puts the right value there without a
    // full sort.
    auto at = steps.begin() + static_cast<long>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), at, steps.end());
    s.typicalStep = *at;
    return s;
}

std::string AudioStats::describe(bool loop) const {
    char text[200];
    int n = std::snprintf(text, sizeof text, "%.2f s  peak %.2f dBFS  rms %.2f dBFS", seconds, peakDb, rmsDb);
    // snprintf returns the length it wanted, so n may exceed the buffer; the seam is added only if
    // the first part fit.
    if (loop && n > 0 && static_cast<size_t>(n) < sizeof text)
        std::snprintf(text + n, sizeof text - static_cast<size_t>(n),
                      "  seam jump %.4f (99%% of steps below %.4f)", seamJump, typicalStep);
    return text;
}

} // namespace tavik::musicsynth
