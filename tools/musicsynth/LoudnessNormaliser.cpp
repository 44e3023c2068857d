#include "LoudnessNormaliser.h"

#include "AudioStats.h"
#include "Limiter.h"

#include <cmath>

namespace tavik::musicsynth {

namespace {

void scale(StereoBuffer& b, double gain) {
    for (size_t i = 0; i < b.frames(); ++i) {
        b.left[i] = static_cast<float>(b.left[i] * gain);
        b.right[i] = static_cast<float>(b.right[i] * gain);
    }
}

double fromDb(double db) {
    return std::pow(10.0, db / 20.0);
}

} // namespace

double LoudnessNormaliser::apply(StereoBuffer& buffer, const Target& target, int sampleRate, bool loop) {
    double peak = AudioStats::peakOf(buffer);
    double rms = AudioStats::rmsOf(buffer);
    if (peak < 1e-9 || rms < 1e-12) return 0.0;
    // A hair under the ceiling, so that rounding to 16 bits cannot cross it.
    double ceiling = fromDb(target.peakDb) * 0.999;
    if (!target.byRms) {
        double gain = ceiling / peak;
        scale(buffer, gain);
        return AudioStats::toDb(gain);
    }
    // Limiting takes a little RMS away, so the gain is refined until the limited result sits on target.
    const double wanted = fromDb(target.rmsDb);
    double gain = wanted / rms;
    StereoBuffer trial;
    for (int round = 0; round < 12; ++round) {
        trial = buffer;
        scale(trial, gain);
        Limiter(sampleRate, ceiling, loop).process(trial);
        double reached = AudioStats::rmsOf(trial);
        if (std::abs(AudioStats::toDb(reached) - target.rmsDb) < 0.05) break;
        gain *= wanted / reached;
    }
    buffer = std::move(trial);
    return AudioStats::toDb(gain);
}

} // namespace tavik::musicsynth
