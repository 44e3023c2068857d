#pragma once

#include "Song.h"
#include "StereoBuffer.h"

#include <cstddef>

namespace tavik::musicsynth {

// Turns a Song into finished audio: every note through its instrument, panned and mixed, echo and
// reverb, then brought to its level. A loop is folded so that whatever rings past its end (released
// notes, echoes, the room) sounds again at its start: it plays seamlessly when repeated.
class Renderer {
public:
    static StereoBuffer render(const Song& song);

    // The mix before levelling (a loop already folded to its length).
    static StereoBuffer mix(const Song& song);

    // Seconds from the start at a position in beats, swing included.
    static double secondsAt(const Song& song, double beats);

    // Frames of a loop: exactly the written length.
    static size_t loopFrames(const Song& song);
};

} // namespace tavik::musicsynth
