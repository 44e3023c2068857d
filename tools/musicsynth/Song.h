#pragma once

#include "Voice.h"

#include <string>
#include <vector>

namespace tavik::musicsynth {

// A whole piece as read from its source: the settings and every voice with its notes placed.
struct Song {
    std::string file;
    double tempo = 100.0;     // quarter notes per minute
    double beatsPerBar = 4.0; // in quarter notes
    double swing = 50.0;      // percent of a beat taken by its first eighth; 50 is straight
    bool loop = true;
    int sampleRate = 32000;
    bool levelByRms = true;
    double targetRmsDb = -17.0;
    double peakDb = -1.0;
    double reverbSize = 0.6;
    double reverbDamp = 0.5;
    double echoBeats = 0.75;
    double echoFeedback = 0.3;
    double tailSeconds = 1.5; // ring-out kept after the last note when not looping
    std::vector<Voice> voices;
    double lengthBeats = 0.0;

    double secondsPerBeat() const { return 60.0 / tempo; }
};

} // namespace tavik::musicsynth
