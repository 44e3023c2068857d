#pragma once

namespace tavik::musicsynth {

// Negative means "the instrument's own default".
struct VoiceParams {
    double volume = 0.7;
    double pan = 0.0;    // -1 left .. +1 right
    double reverb = 0.2; // send level
    double echo = 0.0;   // send level
    int transpose = 0;   // semitones
    double attack = -1.0;
    double decay = -1.0;
    double sustain = -1.0;
    double release = -1.0;
    double cutoff = -1.0;    // Hz
    double resonance = -1.0; // 0..1
    double detune = -1.0;    // cents
    double vibrato = -1.0;   // cents
    double ring = -1.0;      // seconds to fade by 60 dB (pluck, bell, keys)
    double gate = 0.92;      // fraction of the written length that is held
};

} // namespace tavik::musicsynth
