#pragma once

#include "StereoBuffer.h"

namespace tavik::musicsynth {

// A soft ping-pong delay: the first repeat on the left, the next on the right, each a little darker.
class Echo {
public:
    Echo(int sampleRate, double delaySeconds, double feedback);

    // Returns only the repeats, as long as the input.
    StereoBuffer process(const StereoBuffer& send) const;

private:
    int m_Rate;
    double m_Delay;
    double m_Feedback;
};

} // namespace tavik::musicsynth
