#pragma once

#include "NoteEvent.h"

#include <cstdint>

namespace tavik::musicsynth {

// One note handed to an instrument: pitch in Hz (gliding from startHz to endHz over the held time).
struct NoteSpec {
    double startHz = 440.0;
    double endHz = 440.0;
    double heldSeconds = 0.5;
    double velocity = 0.8;
    Drum drum = Drum::Kick;
    uint64_t seed = 1;
};

} // namespace tavik::musicsynth
