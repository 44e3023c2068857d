/*
 * Feeds the mono sum of the input into the left delay line and passes each line's output, scaled
 * and low-passed, into the other, so the repeats alternate sides.
 */
#include "Echo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavik::musicsynth {

Echo::Echo(int sampleRate, double delaySeconds, double feedback)
    : m_Rate(sampleRate), m_Delay(delaySeconds), m_Feedback(feedback) {}

StereoBuffer Echo::process(const StereoBuffer& send) const {
    size_t frames = send.frames();
    StereoBuffer out(frames);
    // At least one sample, so the lines are never empty and the modulo below never divides by
    // zero; 0.25 s at 48000 Hz gives 12000.
    size_t d = std::max<size_t>(1, static_cast<size_t>(std::lround(m_Delay * m_Rate)));
    std::vector<double> lineL(d, 0.0), lineR(d, 0.0);
    double a = 1.0 - std::exp(-2.0 * 3.14159265358979 * 3500.0 / m_Rate);
    double toneL = 0.0, toneR = 0.0;
    size_t index = 0;
    for (size_t i = 0; i < frames; ++i) {
        double l = lineL[index], r = lineR[index];
        double in = 0.5 * (send.left[i] + send.right[i]);
        toneL += a * (r * m_Feedback - toneL);
        toneR += a * (l * m_Feedback - toneR);
        lineL[index] = in + toneL;
        lineR[index] = toneR;
        index = (index + 1) % d;
        out.left[i] = static_cast<float>(l);
        out.right[i] = static_cast<float>(r);
    }
    return out;
}

} // namespace tavik::musicsynth
