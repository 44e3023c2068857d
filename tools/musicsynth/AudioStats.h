#pragma once

#include "StereoBuffer.h"

#include <string>

namespace tavik::musicsynth {

// Numbers to listen with: length, peak and RMS level (dBFS, a full-scale square is 0 dB) and the
// jump between the last and the first sample, which is what a loop plays at its seam.
struct AudioStats {
    double seconds = 0.0;
    double peakDb = -200.0;
    double rmsDb = -200.0;
    double seamJump = 0.0;    // largest |first - last| over both channels, full scale 1
    double typicalStep = 0.0; // 99th percentile of |x[i] - x[i-1]| over the buffer, for comparison

    static AudioStats measure(const StereoBuffer& buffer, int sampleRate);
    static double peakOf(const StereoBuffer& buffer);
    static double rmsOf(const StereoBuffer& buffer);
    static double toDb(double linear);

    // The seam only matters for a loop.
    std::string describe(bool loop) const;
};

} // namespace tavik::musicsynth
