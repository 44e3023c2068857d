#pragma once

#include "NoteEvent.h"
#include "VoiceParams.h"

#include <string>
#include <vector>

namespace tavik::musicsynth {

enum class InstrumentKind { Lead, Pad, Pluck, Bell, Keys, Bass, Sine, Square, Noise, Drums };

// One line of the music: an instrument with its settings and the notes its play lists placed.
struct Voice {
    std::string name;
    InstrumentKind kind = InstrumentKind::Lead;
    VoiceParams params;
    std::vector<NoteEvent> notes;
    double lengthBeats = 0.0; // everything its play lists placed, rests included
    int line = 0;
    int playLine = 0; // first play line, 0 when never played
};

} // namespace tavik::musicsynth
