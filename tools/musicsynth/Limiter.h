#pragma once

#include "StereoBuffer.h"

namespace tavik::musicsynth {

// A look-ahead peak limiter: the gain falls smoothly just before a peak and recovers over about
// 80 ms, so nothing passes the ceiling and nothing is clipped. On a loop the buffer is treated as
// circular, so the gain at the first sample already knows the peaks of the last ones.
class Limiter {
public:
    Limiter(int sampleRate, double ceiling, bool circular);

    void process(StereoBuffer& buffer) const;

private:
    int m_Rate;
    double m_Ceiling;
    bool m_Circular;
};

} // namespace tavik::musicsynth
