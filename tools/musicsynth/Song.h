#pragma once

#include <string>
#include <vector>

namespace tavik::musicsynth {

enum class InstrumentKind { Lead, Pad, Pluck, Bell, Keys, Bass, Sine, Square, Noise, Drums };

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

struct Voice {
    std::string name;
    InstrumentKind kind = InstrumentKind::Lead;
    VoiceParams params;
    std::vector<NoteEvent> notes;
    double lengthBeats = 0.0; // everything its play lists placed, rests included
    int line = 0;
    int playLine = 0; // first play line, 0 when never played
};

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
