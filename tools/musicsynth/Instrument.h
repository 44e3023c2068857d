#pragma once

#include "NoteSpec.h"
#include "Voice.h"

#include <vector>

namespace tavik::musicsynth {

// The sound of one voice: renders single notes, each from its own first sample, release and ring-out
// included. Voice settings left at their defaults take the instrument's own values.
class Instrument {
public:
    Instrument(InstrumentKind kind, const VoiceParams& params, int sampleRate);

    // Fills left/right (resized to the note's full length) with the note, roughly -6 dBFS at full velocity.
    void render(const NoteSpec& note, std::vector<float>& left, std::vector<float>& right) const;

private:
    struct Envelope {
        double attack, decay, sustain, release;
        double level(double t, double held) const;
        double beforeRelease(double t) const;
    };

    double pick(double value, double fallback) const { return value >= 0.0 ? value : fallback; }
    Envelope envelope(double a, double d, double s, double r) const;
    double hzAt(const NoteSpec& note, double t) const;

    void lead(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const;
    void pad(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const;
    void pluck(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const;
    void bell(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const;
    void keys(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const;
    void bass(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const;
    void simple(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const;
    void noise(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const;
    void drum(const NoteSpec& n, std::vector<float>& l, std::vector<float>& r) const;

    InstrumentKind m_Kind;
    VoiceParams m_Params;
    double m_Rate;
};

} // namespace tavik::musicsynth
