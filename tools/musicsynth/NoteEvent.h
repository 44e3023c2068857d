#pragma once

namespace tavik::musicsynth {

enum class Drum { Kick, Snare, Hat, OpenHat, Clap, Rim, Tom, HighTom, Crash, Shaker };

// One sounding note (or drum hit) of a voice, placed in beats (quarter notes) from the start.
struct NoteEvent {
    double start = 0.0;
    double length = 0.0;
    double pitch = 60.0;   // MIDI note number; unused by drums
    double glideTo = 60.0; // MIDI note number reached at the end of the note (== pitch: no glide)
    Drum drum = Drum::Kick;
    double velocity = 0.8;
    int line = 0;
};

} // namespace tavik::musicsynth
