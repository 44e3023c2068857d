/*
 * Synthesizes one note at a time into a left and a right buffer, each kind of sound by its own
 * recipe. Pitched sounds take their envelope and tone settings from m_Params, size the buffer from
 * the held time plus release, then step oscillator phases, counted in cycles, and scale by
 * velocity and envelope. Drums use fixed lengths and decays instead. Oscillator, filter and random
 * state is local to each call, so notes do not disturb one another, but within a note the samples
 * must be computed in order.
 */
#include "Instrument.h"

#include "Random.h"

#include <algorithm>
#include <cmath>

namespace tavik::musicsynth {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// Correction that rounds off a jump at phase 0 over one sample on either side, to reduce aliasing.
// t is the phase in [0, 1) and dt the phase step per sample. It runs from -1 at t = 0 up to 0 at t
// = dt, and from 0 up to +1 just before the wrap; halfway through the first sample it is -0.25.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The wave falls from +1 to -1 at the wrap, so the correction is subtracted; at phase 0 the result
// is 0, the middle of the jump.
double saw(double phase, double dt) {
    return 2.0 * phase - 1.0 - polyBlep(phase, dt);
}

// The rising edge at phase 0 adds the correction and the falling edge at width subtracts it. The
// fmod gives the phase since the falling edge: width 0.35 and phase 0.36 give 0.01.
double pulse(double phase, double dt, double width) {
    double v = phase < width ? 1.0 : -1.0;
    v += polyBlep(phase, dt);
    v -= polyBlep(std::fmod(phase + 1.0 - width, 1.0), dt);
    return v;
}

// Runs from +1 at phase 0 to -1 at 0.5 and back. It has corners but no jumps, so it goes without
// the correction.
double triangle(double phase) {
    return 4.0 * std::abs(phase - 0.5) - 1.0;
}

// Keeps the phase in [0, 1), which the oscillators above rely on. Subtracting the floor rather
// than 1 also covers a step longer than a whole cycle.
void advance(double& phase, double dt) {
    phase += dt;
    if (phase >= 1.0) phase -= std::floor(phase);
}

// Zavalishin's topology-preserving state-variable filter: stable under fast cutoff sweeps.
struct Svf {
    // The filter's memory. set() leaves it alone, so the cutoff can change in the middle of a note
    // without restarting the filter.
    double ic1 = 0.0, ic2 = 0.0;
    double a1 = 0.0, a2 = 0.0, a3 = 0.0, k = 1.0;
    double low = 0.0, band = 0.0, high = 0.0;

    void set(double cutoff, double resonance, double rate) {
        // Held below half the sample rate, where the tangent would blow up; at 48000 Hz the limit
        // is 21600 Hz.
        cutoff = std::clamp(cutoff, 20.0, rate * 0.45);
        double g = std::tan(kPi * cutoff / rate);
        // k is the damping: resonance 0 gives 2, and the cap of 0.97 leaves 0.06, so it never
        // reaches zero and the filter does not ring forever.
        k = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.97);
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }

    void tick(double x) {
        // Solves both integrators for this sample at once instead of using last sample's output.
        // set() must run first: with the coefficients still zero, low and band stay silent.
        double v3 = x - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        low = v2;
        band = v1;
        high = x - k * v1 - v2;
    }
};

struct OnePole {
    // With a = 1 an unset filter passes its input straight through. low() and high() move the same
    // state, so use only one of them per sample.
    double a = 1.0, y = 0.0;
    void set(double cutoff, double rate) {
        a = 1.0 - std::exp(-kTwoPi * std::min(cutoff, rate * 0.49) / rate);
    }
    double low(double x) { return y += a * (x - y); }
    double high(double x) { return x - low(x); }
};

// Decay to -60 dB over `seconds`.
double ringGain(double t, double seconds) {
    return std::exp(-6.907755 * t / seconds);
}

size_t samplesFor(double seconds, double rate) {
    // The extra sample puts the last index at the end time, where a release has reached zero: 0.5
    // s at 48000 Hz gives 24001 samples, the last at t = 0.5. Negative times count as zero, so the
    // result is at least 1.
    return static_cast<size_t>(std::ceil(std::max(0.0, seconds) * rate)) + 1;
}

} // namespace

Instrument::Instrument(InstrumentKind kind, const VoiceParams& params, int sampleRate)
    : m_Kind(kind), m_Params(params), m_Rate(sampleRate) {}

// Attack is a straight rise, decay and release are curves that reach their end exactly, so a note
// never stops on a step.
double Instrument::Envelope::beforeRelease(double t) const {
    if (t < attack) return t / attack;
    double x = t - attack;
    if (x < decay) {
        // The squared curve falls fast and lands flat: with sustain 0.7, halfway through the decay
        // the level is 0.7 + 0.3 * 0.25 = 0.775.
        double u = 1.0 - x / decay;
        return sustain + (1.0 - sustain) * u * u;
    }
    return sustain;
}

double Instrument::Envelope::level(double t, double held) const {
    if (t < held) return beforeRelease(t);
    double x = t - held;
    if (x >= release) return 0.0;
    double u = 1.0 - x / release;
    // The release starts from the level reached when the note was let go, so a note released
    // during its attack does not jump. Halfway through, an eighth of that level is left.
    return beforeRelease(held) * u * u * u;
}

Instrument::Envelope Instrument::envelope(double a, double d, double s, double r) const {
    Envelope e;
    // The floors keep the edges of a note from clicking and the divisors in the envelope above
    // zero, even when a setting asks for no time at all.
    e.attack = std::max(0.002, pick(m_Params.attack, a));
    e.decay = std::max(0.001, pick(m_Params.decay, d));
    e.sustain = pick(m_Params.sustain, s);
    e.release = std::max(0.005, pick(m_Params.release, r));
    return e;
}

double Instrument::hzAt(const NoteSpec& note, double t) const {
    // A steady note skips the power, and a note with no held time must not reach the division
    // below.
    if (note.endHz == note.startHz || note.heldSeconds <= 0.0) return note.startHz;
    double u = std::clamp(t / note.heldSeconds, 0.0, 1.0);
    // Equal times cover equal musical intervals: from 200 to 800 Hz the halfway point is 400, not
    // 500. The clamp above holds endHz through the release.
    return note.startHz * std::pow(note.endHz / note.startHz, u);
}

void Instrument::render(const NoteSpec& note, std::vector<float>& left, std::vector<float>& right) const {
    // Each recipe sizes and overwrites both buffers itself, so whatever they held before is lost.
    switch (m_Kind) {
    case InstrumentKind::Lead:
        lead(note, left, right);
        break;
    case InstrumentKind::Pad:
        pad(note, left, right);
        break;
    case InstrumentKind::Pluck:
        pluck(note, left, right);
        break;
    case InstrumentKind::Bell:
        bell(note, left, right);
        break;
    case InstrumentKind::Keys:
        keys(note, left, right);
        break;
    case InstrumentKind::Bass:
        bass(note, left, right);
        break;
    case InstrumentKind::Sine:
    case InstrumentKind::Square:
        simple(note, left, right);
        break;
    case InstrumentKind::Noise:
        noise(note, left, right);
        break;
    case InstrumentKind::Drums:
        drum(note, left, right);
        break;
    }
}

// Soft lead: triangle with a little pulse, two gentle low-pass poles, vibrato that fades in.
void Instrument::lead(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const {
    Envelope env = envelope(0.012, 0.3, 0.7, 0.18);
    double vibratoCents = pick(m_Params.vibrato, 12.0);
    // Softer notes are darker: at half velocity the cutoff is 0.8 of its setting.
    double cutoff = pick(m_Params.cutoff, 3500.0) * (0.6 + 0.4 * n.velocity);
    size_t count = samplesFor(n.heldSeconds + env.release, m_Rate);
    l.assign(count, 0.0f);
    OnePole p1, p2;
    p1.set(cutoff, m_Rate);
    p2.set(cutoff, m_Rate);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        double t = i / m_Rate;
        // No vibrato for the first 0.18 s, then a straight rise to full depth at 0.53 s.
        double depth = std::clamp((t - 0.18) / 0.35, 0.0, 1.0) * vibratoCents;
        // Depth is in cents, 1200 to the octave, so 12 cents bend the pitch by about 0.7 % each
        // way. The bend changes the phase step, not the phase, so the wave stays continuous.
        double hz = hzAt(n, t) * std::pow(2.0, depth * std::sin(kTwoPi * 5.3 * t) / 1200.0);
        double dt = hz / m_Rate;
        double osc = 0.75 * triangle(phase) + 0.25 * pulse(phase, dt, 0.35);
        advance(phase, dt);
        double y = p2.low(p1.low(osc));
        l[i] = static_cast<float>(0.5 * n.velocity * env.level(t, n.heldSeconds) * y);
    }
    r = l;
}

// Pad: three detuned saws per side through a resonant low-pass that opens with the attack.
void Instrument::pad(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const {
    Envelope env = envelope(0.4, 0.8, 0.85, 1.0);
    double detune = pick(m_Params.detune, 12.0);
    double cutoff = pick(m_Params.cutoff, 1600.0);
    double resonance = pick(m_Params.resonance, 0.2);
    size_t count = samplesFor(n.heldSeconds + env.release, m_Rate);
    l.assign(count, 0.0f);
    r.assign(count, 0.0f);
    // Multiples of the detune in cents: at 12 the left saws sit at -12, +1.8 and +9.6. The right
    // side uses other offsets, so the two sides beat differently and sound wide.
    static const double spreadL[3] = {-1.0, 0.15, 0.8};
    static const double spreadR[3] = {-0.7, -0.1, 1.0};
    Random rnd(n.seed);
    double phL[3], phR[3], ratioL[3], ratioR[3];
    for (int k = 0; k < 3; ++k) {
        // Scattered start phases keep the six saws from peaking together at the start of the note.
        phL[k] = rnd.unit();
        phR[k] = rnd.unit();
        ratioL[k] = std::pow(2.0, spreadL[k] * detune / 1200.0);
        ratioR[k] = std::pow(2.0, spreadR[k] * detune / 1200.0);
    }
    double sine = 0.0;
    Svf fl, fr;
    for (size_t i = 0; i < count; ++i) {
        double t = i / m_Rate;
        double e = env.level(t, n.heldSeconds);
        // Computing the coefficients takes a tangent, so they are refreshed only every 16 samples,
        // about a third of a millisecond at 48000 Hz. Sample 0 is included, so the filters are set
        // before their first tick.
        if (i % 16 == 0) {
            // At full velocity a cutoff of 1600 Hz opens from 720 Hz in silence to 1600 at the
            // envelope's peak, and closes again with the release.
            double fc = cutoff * (0.45 + 0.55 * std::min(1.0, e)) * (0.7 + 0.3 * n.velocity);
            fl.set(fc, resonance, m_Rate);
            fr.set(fc, resonance, m_Rate);
        }
        double hz = hzAt(n, t);
        double sl = 0.0, sr = 0.0;
        for (int k = 0; k < 3; ++k) {
            double dl = hz * ratioL[k] / m_Rate;
            double dr = hz * ratioR[k] / m_Rate;
            sl += saw(phL[k], dl);
            sr += saw(phR[k], dr);
            advance(phL[k], dl);
            advance(phR[k], dr);
        }
        // An undetuned sine, the same on both sides, holds the pitch in the centre under the
        // spread saws.
        double body = 0.5 * std::sin(kTwoPi * sine);
        advance(sine, hz / m_Rate);
        fl.tick(sl / 3.0 + body);
        fr.tick(sr / 3.0 + body);
        double a = 0.45 * n.velocity * e;
        l[i] = static_cast<float>(a * fl.low);
        r[i] = static_cast<float>(a * fr.low);
    }
}

// Plucked string (Karplus-Strong): a burst of seeded noise circulating in a tuned, damped delay line.
void Instrument::pluck(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const {
    // Sustain 1 keeps the envelope level after the attack, so the string's own loss shapes the
    // decay until the release.
    Envelope env = envelope(0.002, 0.001, 1.0, 0.15);
    double ring = pick(m_Params.ring, 1.6);
    double brightness = pick(m_Params.cutoff, 5000.0);
    double period = m_Rate / n.startHz;
    // Loop delay = whole samples + 0.5 (averaging filter) + fraction (all-pass), tuned exactly.
    size_t whole = static_cast<size_t>(std::max(2.0, std::floor(period - 0.6)));
    // For 440 Hz at 48000 Hz the period is 109.09 samples: 108 whole, 0.5 from the average and
    // 0.59 here. The floor of 0.1 matters only when the line is held at its minimum of two
    // samples. The delay is fixed from startHz, so a pluck does not glide.
    double frac = std::max(0.1, period - 0.5 - static_cast<double>(whole));
    double c = (1.0 - frac) / (1.0 + frac);
    // Gain per trip round the loop, so that the product over the ring time is 0.001, or -60 dB:
    // 1.6 s at 440 Hz is 704 trips at about 0.990 each.
    double loopGain = std::pow(0.001, 1.0 / (ring * n.startHz));
    double length = std::min(n.heldSeconds + env.release, ring);
    size_t count = samplesFor(length, m_Rate);
    l.assign(count, 0.0f);

    std::vector<double> line(whole, 0.0);
    Random rnd(n.seed);
    OnePole tone;
    tone.set(brightness * (0.5 + 0.5 * n.velocity), m_Rate);
    for (size_t i = 0; i < whole; ++i)
        line[i] = tone.low(rnd.bipolar());
    // The average and the all-pass both let a constant offset through unchanged, so one left in
    // the burst would circulate as long as the note; the mean is taken out before the loop starts.
    double mean = 0.0;
    for (double v : line)
        mean += v;
    mean /= static_cast<double>(whole);
    for (double& v : line)
        v -= mean;

    double previous = 0.0, apIn = 0.0, apOut = 0.0;
    size_t index = 0;
    OnePole dcBlock;
    dcBlock.set(20.0, m_Rate);
    for (size_t i = 0; i < count; ++i) {
        double t = i / m_Rate;
        double x = line[index];
        double avg = 0.5 * (x + previous);
        previous = x;
        double ap = c * avg + apIn - c * apOut;
        apIn = avg;
        apOut = ap;
        // Written back into the slot just read, so it returns after exactly `whole` samples. The
        // write must come after the read and before the index moves on.
        line[index] = loopGain * ap;
        index = (index + 1) % whole;
        // The ring time can cut the note before its release ends, so the last 10 ms ramp down to
        // zero at the final sample. The test on count makes a lone sample silent.
        double fadeOut = count > 1 ? std::min(1.0, (count - 1 - i) / (0.01 * m_Rate)) : 0.0;
        double y = dcBlock.high(x);
        l[i] = static_cast<float>(1.4 * n.velocity * env.level(t, n.heldSeconds) * fadeOut * y);
    }
    r = l;
}

// Bell: two-operator FM with an inharmonic ratio whose brightness decays faster than the tone.
void Instrument::bell(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const {
    Envelope env = envelope(0.002, 0.001, 1.0, 0.9);
    double ring = pick(m_Params.ring, 2.4);
    double length = std::min(n.heldSeconds + env.release, ring);
    size_t count = samplesFor(length, m_Rate);
    l.assign(count, 0.0f);
    // Phases of the carrier, the modulator and the shimmer partial.
    double pc = 0.0, pm = 0.0, ps = 0.0;
    // High bells get a gentler index, so their sidebands stay below half the sample rate.
    double index0 = 2.4 * n.velocity * std::min(1.0, 1500.0 / n.startHz);
    for (size_t i = 0; i < count; ++i) {
        double t = i / m_Rate;
        double hz = hzAt(n, t);
        // The modulation fades with a time constant of a quarter of the ring, 0.6 s by default,
        // and settles at 0.2, so the tail is nearly a plain sine.
        double index = index0 * std::exp(-t / (0.25 * ring)) + 0.2;
        double y = std::sin(kTwoPi * pc + index * std::sin(kTwoPi * pm));
        y += 0.25 * std::sin(kTwoPi * ps) * ringGain(t, 0.4 * ring); // a shimmer partial
        advance(pc, hz / m_Rate);
        advance(pm, 3.5 * hz / m_Rate);
        advance(ps, 2.76 * hz / m_Rate);
        // At the ring time the tone is only 60 dB down and may still be held, so the last 10 ms
        // are faded to zero.
        double fadeOut = std::min(1.0, (count - 1 - i) / (0.01 * m_Rate));
        l[i] = static_cast<float>(0.4 * n.velocity * ringGain(t, ring) * env.level(t, n.heldSeconds) *
                                  fadeOut * y);
    }
    r = l;
}

// Electric piano: 1:1 FM with a bark at the start, and a hair of detune between the sides.
void Instrument::keys(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const {
    Envelope env = envelope(0.003, 0.001, 1.0, 0.3);
    double ring = pick(m_Params.ring, 4.0);
    double length = std::min(n.heldSeconds + env.release, ring);
    size_t count = samplesFor(length, m_Rate);
    l.assign(count, 0.0f);
    r.assign(count, 0.0f);
    double cl = 0.0, cr = 0.0, ml = 0.0, mr = 0.0, tine = 0.0;
    double detune = pick(m_Params.detune, 3.0);
    // The sides move in opposite directions by the same ratio: 3 cents put them 6 cents apart,
    // centred on the note.
    double up = std::pow(2.0, detune / 1200.0), down = 1.0 / up;
    for (size_t i = 0; i < count; ++i) {
        double t = i / m_Rate;
        double hz = hzAt(n, t);
        // At full velocity the index falls from 1.8 towards 0.2 with a 0.35 s time constant.
        // Softer notes start lower, so velocity changes the tone as well as the loudness.
        double index = 1.6 * n.velocity * std::exp(-t / 0.35) + 0.2;
        double tineLevel = 0.12 * n.velocity * std::exp(-t / 0.04);
        double yl = std::sin(kTwoPi * cl + index * std::sin(kTwoPi * ml));
        double yr = std::sin(kTwoPi * cr + index * std::sin(kTwoPi * mr));
        double tn = tineLevel * std::sin(kTwoPi * tine);
        advance(cl, hz * down / m_Rate);
        advance(cr, hz * up / m_Rate);
        // Each modulator takes the same detune as its carrier, which keeps the 1:1 ratio exact and
        // the spectrum harmonic on both sides.
        advance(ml, hz * down / m_Rate);
        advance(mr, hz * up / m_Rate);
        advance(tine, 7.0 * hz / m_Rate);
        double fadeOut = std::min(1.0, (count - 1 - i) / (0.01 * m_Rate));
        double a = 0.42 * n.velocity * ringGain(t, ring) * env.level(t, n.heldSeconds) * fadeOut;
        l[i] = static_cast<float>(a * (yl + tn));
        r[i] = static_cast<float>(a * (yr + tn));
    }
}

// Bass: sine body with a filtered saw for definition, a little filter pluck and soft saturation.
void Instrument::bass(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const {
    Envelope env = envelope(0.004, 0.25, 0.75, 0.07);
    double cutoff = pick(m_Params.cutoff, 700.0);
    double resonance = pick(m_Params.resonance, 0.15);
    size_t count = samplesFor(n.heldSeconds + env.release, m_Rate);
    l.assign(count, 0.0f);
    double ps = 0.0, pw = 0.0;
    Svf f;
    for (size_t i = 0; i < count; ++i) {
        double t = i / m_Rate;
        double hz = hzAt(n, t);
        double dt = hz / m_Rate;
        // At full velocity the filter opens at 2.5 times the cutoff, 1750 Hz for the default 700,
        // and falls back with an 80 ms time constant.
        if (i % 16 == 0) f.set(cutoff * (1.0 + 1.5 * n.velocity * std::exp(-t / 0.08)), resonance, m_Rate);
        f.tick(saw(pw, dt));
        double y = 0.8 * std::sin(kTwoPi * ps) + 0.4 * f.low;
        advance(ps, dt);
        advance(pw, dt);
        // Dividing by tanh(1.4) maps 1 back to 1, so the saturation rounds the peaks without
        // lowering them. It comes before the envelope, so the tone does not change as the note
        // fades.
        y = std::tanh(1.4 * y) / std::tanh(1.4);
        l[i] = static_cast<float>(0.55 * n.velocity * env.level(t, n.heldSeconds) * y);
    }
    r = l;
}

// Plain sine or softened square, for beeps and sound effects.
void Instrument::simple(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const {
    bool square = m_Kind == InstrumentKind::Square;
    Envelope env = envelope(0.005, 0.1, 0.8, 0.06);
    double vibratoCents = pick(m_Params.vibrato, 0.0);
    OnePole smooth;
    // Set for both waves but applied only to the square, so the cutoff has no effect on a sine.
    smooth.set(pick(m_Params.cutoff, square ? 4000.0 : 15000.0), m_Rate);
    size_t count = samplesFor(n.heldSeconds + env.release, m_Rate);
    l.assign(count, 0.0f);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        double t = i / m_Rate;
        double hz = hzAt(n, t) * std::pow(2.0, vibratoCents * std::sin(kTwoPi * 5.5 * t) / 1200.0);
        double dt = hz / m_Rate;
        double y = square ? 0.6 * pulse(phase, dt, 0.5) : std::sin(kTwoPi * phase);
        advance(phase, dt);
        if (square) y = smooth.low(y);
        l[i] = static_cast<float>(0.5 * n.velocity * env.level(t, n.heldSeconds) * y);
    }
    r = l;
}

// Noise through a band-pass centred on the note's pitch: whooshes when the note glides.
void Instrument::noise(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const {
    Envelope env = envelope(0.01, 0.1, 0.8, 0.1);
    double resonance = pick(m_Params.resonance, 0.5);
    size_t count = samplesFor(n.heldSeconds + env.release, m_Rate);
    l.assign(count, 0.0f);
    r.assign(count, 0.0f);
    Random rnd(n.seed);
    Svf fl, fr;
    for (size_t i = 0; i < count; ++i) {
        double t = i / m_Rate;
        if (i % 8 == 0) {
            double hz = hzAt(n, t);
            fl.set(hz, resonance, m_Rate);
            // A slightly higher centre and separate noise draws make the sides differ, which
            // spreads the sound.
            fr.set(hz * 1.03, resonance, m_Rate);
        }
        fl.tick(rnd.bipolar());
        fr.tick(rnd.bipolar());
        // A band-pass passes more noise the higher it sits; even that out.
        double a = 0.9 * n.velocity * env.level(t, n.heldSeconds) * std::sqrt(1000.0 / hzAt(n, t));
        // The evening factor in a is 1 at 1000 Hz, 0.5 at 4000 and 2 at 250.
        l[i] = static_cast<float>(a * fl.band);
        r[i] = static_cast<float>(a * fr.band);
    }
}

// The drum kit, built from sine sweeps and filtered noise.
void Instrument::drum(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const {
    Random rnd(n.seed);
    double v = n.velocity;
    // Runs a drum's formula once per sample in rising time, applies velocity and a 5 ms closing
    // fade, and copies the result to the right. The formulas advance phase, filters and noise as
    // they go, so they must not be called twice for one sample. The held time plays no part.
    auto fill = [&](double seconds, auto&& sample) {
        size_t count = samplesFor(seconds, m_Rate);
        l.assign(count, 0.0f);
        for (size_t i = 0; i < count; ++i) {
            double t = i / m_Rate;
            double fadeOut = std::min(1.0, (count - 1 - i) / (0.005 * m_Rate));
            l[i] = static_cast<float>(v * fadeOut * sample(t));
        }
        r = l;
    };
    // Shared by reference with the formulas below; each case sets the filters it uses before
    // calling fill.
    Svf f1, f2;
    double phase = 0.0;
    switch (n.drum) {
    case Drum::Kick: {
        f1.set(3000.0, 0.0, m_Rate);
        fill(0.45, [&](double t) {
            // The pitch drops from 168 Hz towards 48 with a 30 ms time constant, which gives the
            // thump.
            double hz = 48.0 + 120.0 * std::exp(-t / 0.03);
            advance(phase, hz / m_Rate);
            double body = std::sin(kTwoPi * phase) * std::exp(-t / 0.2);
            f1.tick(rnd.bipolar());
            double click = 0.25 * f1.low * std::exp(-t / 0.003);
            return 0.6 * std::tanh(1.5 * (body + click)) / std::tanh(1.5);
        });
        break;
    }
    case Drum::Snare: {
        f1.set(1800.0, 0.1, m_Rate);
        fill(0.3, [&](double t) {
            double hz = 185.0 + 40.0 * std::exp(-t / 0.02);
            advance(phase, hz / m_Rate);
            double tone = 0.45 * std::sin(kTwoPi * phase) * std::exp(-t / 0.05);
            f1.tick(rnd.bipolar());
            // The high-pass output leaves the noise above the tone, and it decays more slowly, so
            // the rattle outlasts the drum's body.
            double rattle = 0.75 * f1.high * std::exp(-t / 0.09);
            return tone + rattle;
        });
        break;
    }
    case Drum::Hat:
    case Drum::OpenHat: {
        bool open = n.drum == Drum::OpenHat;
        f1.set(7500.0, 0.2, m_Rate);
        f2.set(11000.0, 0.1, m_Rate);
        fill(open ? 0.5 : 0.09, [&](double t) {
            double x = rnd.bipolar();
            f1.tick(x);
            // The second filter takes the first one's high output, so the tick order matters:
            // together they keep a band between 7500 and 11000 Hz.
            f2.tick(f1.high);
            double decay = std::exp(-t / (open ? 0.16 : 0.022));
            return 0.8 * f2.low * decay;
        });
        break;
    }
    case Drum::Clap: {
        f1.set(1200.0, 0.35, m_Rate);
        fill(0.35, [&](double t) {
            f1.tick(rnd.bipolar());
            // Three bursts 11 ms apart, each with a 4 ms decay, sound like several hands; the
            // longer tail joins at 30 ms.
            double e = 0.0;
            for (double at : {0.0, 0.011, 0.022})
                if (t >= at) e += std::exp(-(t - at) / 0.004);
            if (t >= 0.03) e += 0.8 * std::exp(-(t - 0.03) / 0.08);
            return 1.8 * f1.band * std::min(1.2, e);
        });
        break;
    }
    case Drum::Rim: {
        f1.set(2500.0, 0.5, m_Rate);
        fill(0.06, [&](double t) {
            advance(phase, 1700.0 / m_Rate);
            f1.tick(rnd.bipolar());
            // The 8 ms decay is over well inside the 60 ms buffer.
            return (0.5 * std::sin(kTwoPi * phase) + 0.6 * f1.band) * std::exp(-t / 0.008);
        });
        break;
    }
    case Drum::Tom:
    case Drum::HighTom: {
        double base = n.drum == Drum::Tom ? 95.0 : 145.0;
        fill(0.4, [&](double t) {
            // Starts at 1.5 times the base pitch and settles onto it: 142.5 to 95 Hz for the low
            // tom, 217.5 to 145 for the high one.
            advance(phase, (base + 0.5 * base * std::exp(-t / 0.05)) / m_Rate);
            return 0.45 * std::sin(kTwoPi * phase) * std::exp(-t / 0.15);
        });
        break;
    }
    case Drum::Crash: {
        f1.set(4000.0, 0.1, m_Rate);
        f2.set(9000.0, 0.0, m_Rate);
        fill(2.2, [&](double t) {
            f1.tick(rnd.bipolar());
            f2.tick(f1.high);
            // A 2 ms rise softens the onset. After 2.2 s the decay still leaves about 2 %, which
            // fill's fade takes to zero.
            double attack = std::min(1.0, t / 0.002);
            return 0.45 * f2.low * attack * std::exp(-t / 0.55);
        });
        break;
    }
    case Drum::Shaker: {
        f1.set(6000.0, 0.3, m_Rate);
        fill(0.12, [&](double t) {
            f1.tick(rnd.bipolar());
            // Rises for 10 ms, then decays; the max holds the decay factor at 1 during the rise,
            // so the two meet at the peak without a step.
            double e = std::min(1.0, t / 0.01) * std::exp(-std::max(0.0, t - 0.01) / 0.03);
            return 0.35 * f1.high * e;
        });
        break;
    }
    }
}

} // namespace tavik::musicsynth
