#pragma once

#include "StereoBuffer.h"

namespace tavik::musicsynth {

// A small Schroeder-Moorer room (eight damped combs and four all-passes per side, the right side
// slightly longer for width). Processes a whole send bus at once.
class Reverb {
public:
    Reverb(int sampleRate, double size, double damp);

    // Returns only the wet signal, as long as the input.
    StereoBuffer process(const StereoBuffer& send) const;

private:
    int m_Rate;
    double m_Size;
    double m_Damp;
};

} // namespace tavik::musicsynth
