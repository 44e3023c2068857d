/*
 * Feeds a mono sum of the send bus through two copies of one filter network, one per output
 * channel, whose delays differ by a small spread so that the sides do not sound alike. Each sample
 * is delayed, stripped of its lows, run through the combs in parallel and then through the
 * all-passes in series. The filter state lives within one call, so nothing rings on into the next,
 * and a tail longer than the input is cut off.
 */
#include "Reverb.h"

#include <cmath>
#include <vector>

namespace tavik::musicsynth {

namespace {

// Delay lengths tuned at 44.1 kHz, scaled to the output rate.
constexpr int kCombs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPasses[4] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

struct Comb {
    std::vector<double> line;
    size_t index = 0;
    double store = 0.0;

    double tick(double x, double feedback, double damp) {
        double y = line[index];
        // A one-pole low-pass inside the feedback loop: the higher damp is, the sooner the highs
        // die compared with the lows.
        store = y * (1.0 - damp) + store * damp;
        line[index] = x + store * feedback;
        index = (index + 1) % line.size();
        return y;
    }
};

struct AllPass {
    std::vector<double> line;
    size_t index = 0;

    double tick(double x) {
        double buffered = line[index];
        double y = buffered - x;
        line[index] = x + buffered * 0.5;
        index = (index + 1) % line.size();
        return y;
    }
};

std::vector<float> side(const std::vector<float>& in, int rate, double size, double damp, int spread) {
    double scale = rate / 44100.0;
    Comb combs[8];
    AllPass passes[4];
    for (int i = 0; i < 8; ++i)
        combs[i].line.assign(static_cast<size_t>((kCombs[i] + spread) * scale), 0.0);
    for (int i = 0; i < 4; ++i)
        passes[i].line.assign(static_cast<size_t>((kAllPasses[i] + spread) * scale), 0.0);
    // Size 0..1 gives 0.7..0.98, and the default 0.6 gives 0.868. It has to stay below 1, or the
    // combs would never die away.
    double feedback = 0.7 + 0.28 * size;
    size_t preDelay = static_cast<size_t>(0.012 * rate);
    // Keep the low end out of the room so that bass and kick stay dry and clear.
    double hpA = 1.0 - std::exp(-2.0 * 3.14159265358979 * 180.0 / rate);
    double hpState = 0.0;
    std::vector<float> out(in.size(), 0.0f);
    for (size_t i = 0; i < in.size(); ++i) {
        double x = i >= preDelay ? in[i - preDelay] : 0.0;
        hpState += hpA * (x - hpState);
        x = (x - hpState) * 0.03;
        double y = 0.0;
        for (Comb& c : combs)
            y += c.tick(x, feedback, damp);
        for (AllPass& a : passes)
            y = a.tick(y);
        out[i] = static_cast<float>(y);
    }
    return out;
}

} // namespace

Reverb::Reverb(int sampleRate, double size, double damp) : m_Rate(sampleRate), m_Size(size), m_Damp(damp) {}

StereoBuffer Reverb::process(const StereoBuffer& send) const {
    StereoBuffer out;
    std::vector<float> mono(send.frames());
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5f * (send.left[i] + send.right[i]);
    out.left = side(mono, m_Rate, m_Size, m_Damp * 0.6, 0);
    out.right = side(mono, m_Rate, m_Size, m_Damp * 0.6, kStereoSpread);
    return out;
}

} // namespace tavik::musicsynth
