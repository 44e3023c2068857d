/*
 * Turns a Song into finished stereo audio. Notes are timed through the swing curve, rendered by
 * their voice's instrument and added to three buses: dry, reverb send and echo send. The echoes
 * also feed the reverb, and the sum is high-passed; a loop then has its overhang folded back over
 * its start. Loudness is set on that mix, and only afterwards is the quiet end of an effect
 * trimmed, so the trimming threshold applies to the final level.
 */
#include "Renderer.h"

#include "Echo.h"
#include "Instrument.h"
#include "LoudnessNormaliser.h"
#include "Reverb.h"

#include <algorithm>
#include <cmath>

namespace tavik::musicsynth {

namespace {

constexpr double kLoopTailSeconds = 8.0; // long enough for the room and the echoes to die away

// Grows the bus when a note rings past its end. A gain of 0 returns before that, so a voice panned
// hard left can leave the right side shorter than the left.
void addInto(std::vector<float>& bus, size_t at, const std::vector<float>& block, double gain) {
    if (gain == 0.0) return;
    if (bus.size() < at + block.size()) bus.resize(at + block.size(), 0.0f);
    for (size_t i = 0; i < block.size(); ++i)
        bus[at + i] += static_cast<float>(block[i] * gain);
}

void addBuffer(StereoBuffer& into, const StereoBuffer& from, double gain) {
    if (into.frames() < from.frames()) into.resize(from.frames());
    for (size_t i = 0; i < from.frames(); ++i) {
        into.left[i] += static_cast<float>(from.left[i] * gain);
        into.right[i] += static_cast<float>(from.right[i] * gain);
    }
}

void matchLengths(StereoBuffer& a, StereoBuffer& b, StereoBuffer& c) {
    // Both sides are measured, since addInto may have grown one without the other.
    size_t n = std::max({a.frames(), b.frames(), c.frames(), a.right.size(), b.right.size(), c.right.size()});
    a.resize(n);
    b.resize(n);
    c.resize(n);
}

} // namespace

double Renderer::secondsAt(const Song& song, double beats) {
    double whole = std::floor(beats);
    double f = beats - whole;
    double split = song.swing / 100.0;
    // Swing is the percentage of the beat at which its midpoint lands, and whole beats do not
    // move. At 66, 0.5 becomes 0.66, 0.25 becomes 0.33 and 0.75 becomes 0.83; 50 leaves the timing
    // straight.
    double warped = f < 0.5 ? f * split / 0.5 : split + (f - 0.5) * (1.0 - split) / 0.5;
    return (whole + warped) * song.secondsPerBeat();
}

size_t Renderer::loopFrames(const Song& song) {
    return static_cast<size_t>(std::llround(secondsAt(song, song.lengthBeats) * song.sampleRate));
}

StereoBuffer Renderer::mix(const Song& song) {
    const int rate = song.sampleRate;
    const size_t length = loopFrames(song);
    const size_t tail = static_cast<size_t>((song.loop ? kLoopTailSeconds : song.tailSeconds) * rate);
    StereoBuffer dry(length + tail), room(length + tail), echo(length + tail);

    std::vector<float> left, right;
    for (size_t vi = 0; vi < song.voices.size(); ++vi) {
        const Voice& voice = song.voices[vi];
        const VoiceParams& p = voice.params;
        Instrument instrument(voice.kind, p, rate);
        // Constant-power panning: pan -1 to 1 maps to 0 to 90 degrees, and the factor of root 2
        // makes the centre exactly unity. Pan 0 gives about 1.0 on both sides, pan -1 gives 1.414
        // and 0.
        const double angle = (p.pan + 1.0) * 0.785398163397448;
        const double panL = std::cos(angle) * 1.41421356, panR = std::sin(angle) * 1.41421356;
        for (size_t k = 0; k < voice.notes.size(); ++k) {
            const NoteEvent& e = voice.notes[k];
            double start = secondsAt(song, e.start);
            // The end is warped separately from the start, so swing changes the held time too: at
            // 66, the first half of a beat lasts 0.66 of it and the second 0.34.
            double end = secondsAt(song, e.start + e.length);
            NoteSpec note;
            // Pitch counts semitones with 69 at 440 Hz, so 81 gives 880 Hz.
            note.startHz = 440.0 * std::pow(2.0, (e.pitch - 69.0) / 12.0);
            note.endHz = 440.0 * std::pow(2.0, (e.glideTo - 69.0) / 12.0);
            note.heldSeconds = std::max(0.01, (end - start) * p.gate);
            note.velocity = e.velocity;
            note.drum = e.drum;
            // Built only from the positions of the voice and the note, so a song gets the same
            // seeds on each render while the notes within a voice get different ones. Inserting a
            // note shifts the seeds of those after it.
            note.seed = (static_cast<uint64_t>(vi + 1) << 32) ^ (k * 0x9E3779B1ull) ^ 0x7A71Cull;
            instrument.render(note, left, right);
            size_t at = static_cast<size_t>(std::llround(start * rate));
            addInto(dry.left, at, left, p.volume * panL);
            addInto(dry.right, at, right, p.volume * panR);
            addInto(room.left, at, left, p.volume * p.reverb * panL);
            addInto(room.right, at, right, p.volume * p.reverb * panR);
            addInto(echo.left, at, left, p.volume * p.echo * panL);
            addInto(echo.right, at, right, p.volume * p.echo * panR);
        }
    }
    matchLengths(dry, room, echo);

    // The delay goes through the swing curve as well: half a beat at swing 66 becomes 0.66 of a
    // beat, so the echo of a note on the beat lands on the swung offbeat.
    StereoBuffer repeats = Echo(rate, secondsAt(song, song.echoBeats), song.echoFeedback).process(echo);
    addBuffer(room, repeats, 0.35);
    StereoBuffer wet = Reverb(rate, song.reverbSize, song.reverbDamp).process(room);
    StereoBuffer out = std::move(dry);
    addBuffer(out, repeats, 1.0);
    addBuffer(out, wet, 1.0);

    // Remove any DC offset (a gentle high-pass at 20 Hz).
    const double a = 1.0 - std::exp(-2.0 * 3.14159265358979 * 20.0 / rate);
    double sl = 0.0, sr = 0.0;
    for (size_t i = 0; i < out.frames(); ++i) {
        // sl and sr follow the slow part of the signal, which is then subtracted. This runs before
        // the overhang is folded, as a filter starting from zero on the finished loop would leave
        // a mismatch at the seam.
        sl += a * (out.left[i] - sl);
        sr += a * (out.right[i] - sr);
        out.left[i] = static_cast<float>(out.left[i] - sl);
        out.right[i] = static_cast<float>(out.right[i] - sr);
    }

    if (song.loop && length > 0) {
        // Fade the last half second of the overhang (by then far below hearing) so nothing is cut
        // off on a step, then lay the overhang over the start.
        size_t total = out.frames();
        // Limited to the overhang, so the fade never reaches into the loop's own frames.
        size_t fade = std::min(total - length, static_cast<size_t>(0.5 * rate));
        for (size_t i = 0; i < fade; ++i) {
            double g = static_cast<double>(i) / static_cast<double>(fade);
            out.left[total - 1 - i] = static_cast<float>(out.left[total - 1 - i] * g);
            out.right[total - 1 - i] = static_cast<float>(out.right[total - 1 - i] * g);
        }
        for (size_t i = length; i < total; ++i) {
            // The modulo lets a short loop take its overhang in several layers: with a 2 s loop,
            // the 8 s tail folds over it four times, as if earlier passes were still ringing.
            out.left[i % length] += out.left[i];
            out.right[i % length] += out.right[i];
        }
        out.resize(length);
    }
    return out;
}

StereoBuffer Renderer::render(const Song& song) {
    StereoBuffer out = mix(song);
    LoudnessNormaliser::Target target{song.levelByRms, song.targetRmsDb, song.peakDb};
    LoudnessNormaliser::apply(out, target, song.sampleRate, song.loop);
    if (!song.loop) {
        // An effect ends where it falls below -70 dBFS, with a 10 ms fade so it never ends on a step.
        const float quiet = 3.2e-4f;
        size_t end = out.frames();
        while (end > 0 && std::abs(out.left[end - 1]) < quiet && std::abs(out.right[end - 1]) < quiet)
            --end;
        size_t fade = static_cast<size_t>(0.01 * song.sampleRate);
        // The fade is placed after the last audible frame where the buffer has room, so it falls
        // on frames already below the threshold. A silent effect keeps at most the length of the
        // fade.
        end = std::min(out.frames(), end + fade);
        out.resize(end);
        for (size_t i = 0; i < std::min(fade, end); ++i) {
            double g = static_cast<double>(i) / static_cast<double>(fade);
            out.left[end - 1 - i] = static_cast<float>(out.left[end - 1 - i] * g);
            out.right[end - 1 - i] = static_cast<float>(out.right[end - 1 - i] * g);
        }
    }
    return out;
}

} // namespace tavik::musicsynth
