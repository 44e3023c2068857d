#pragma once

#include "StereoBuffer.h"

namespace tavik::musicsynth {

// Brings a mix to its level: music to an RMS target with the limiter holding the peak ceiling,
// short effects simply to a peak.
class LoudnessNormaliser {
public:
    struct Target {
        bool byRms = true;
        double rmsDb = -17.0;
        double peakDb = -1.0;
    };

    // Returns the gain applied before limiting, in dB. A silent buffer is left alone.
    static double apply(StereoBuffer& buffer, const Target& target, int sampleRate, bool loop);
};

} // namespace tavik::musicsynth
