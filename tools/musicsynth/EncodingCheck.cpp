/*
 * Compares decoded audio with the render and adds a sentence to the problem list for each check
 * that fails, so an empty list is a pass. The loop marks come first, then length and levels, then
 * for a loop its alignment and its seam; an early return keeps later stages from indexing frames
 * that are not there. The noise figures share one helper that pairs frames through two index
 * functions, so the same render frames can be held against the loop and against their copies in
 * the file.
 */
#include "EncodingCheck.h"

#include "AudioStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace tavik::musicsynth {

namespace {

// Cuts the text at 199 characters. The values are all doubles, so frame counts are cast by the
// callers and printed with %.0f.
std::string format(const char* pattern, double a, double b = 0, double c = 0) {
    char text[200];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// Noise to signal in dB over `count` frames: frame refAt(k) of the render against frame decAt(k)
// of the decoded sound.
template <typename RefAt, typename DecAt>
double noiseToSignal(const StereoBuffer& ref, const StereoBuffer& dec, size_t count, RefAt refAt,
                     DecAt decAt) {
    // The tiny starting values keep the division and the logarithm finite: identical sounds give a
    // very low figure, and silence against silence gives 0 dB.
    double signal = 1e-12, noise = 1e-12;
    for (size_t k = 0; k < count; ++k) {
        size_t i = refAt(k), j = decAt(k);
        double l = ref.left[i], r = ref.right[i];
        double dl = dec.left[j] - l, dr = dec.right[j] - r;
        signal += l * l + r * r;
        noise += dl * dl + dr * dr;
    }
    return 10.0 * std::log10(noise / signal);
}

} // namespace

EncodingCheck::Result EncodingCheck::compare(const StereoBuffer& rendered,
                                             const OggVorbisReader::Decoded& file, const Limits& limits) {
    Result r;
    r.sampleRate = file.sampleRate;
    r.loopStart = file.loopStart;
    if (limits.loop && (file.loopStart < 0 || file.loopLength <= 0))
        r.problems.push_back("no loop marked (LOOPSTART and LOOPLENGTH)");
    else if (limits.loop && static_cast<size_t>(file.loopStart + file.loopLength) > file.audio.frames())
        r.problems.push_back("the marked loop runs past the end of the stream");
    // Without usable marks there is no loop to cut out, so the levels and noise figures keep their
    // defaults.
    if (!r.ok()) return r;
    const StereoBuffer decoded = limits.loop ? file.loop() : file.audio;
    r.frames = decoded.frames();
    r.renderedFrames = rendered.frames();
    r.rmsDb = AudioStats::toDb(AudioStats::rmsOf(decoded));
    r.renderedRmsDb = AudioStats::toDb(AudioStats::rmsOf(rendered));
    r.peakDb = AudioStats::toDb(AudioStats::peakOf(decoded));
    if (r.frames != r.renderedFrames)
        r.problems.push_back(
            format("%.0f frames decoded, %.0f rendered: the length (and any loop point) moved",
                   static_cast<double>(r.frames), static_cast<double>(r.renderedFrames)));
    if (std::abs(r.rmsDb - r.renderedRmsDb) > limits.rmsToleranceDb)
        r.problems.push_back(format("RMS %.2f dBFS decoded, %.2f rendered: more than %.2f dB apart", r.rmsDb,
                                    r.renderedRmsDb, limits.rmsToleranceDb));
    // With the default limits this is min(-1.0 + 0.5, -0.05) = -0.5 dBFS; looser limits stop at
    // -0.05.
    double ceiling = std::min(limits.peakCeilingDb + limits.peakToleranceDb, -0.05);
    if (r.peakDb > ceiling)
        r.problems.push_back(format("peak %.2f dBFS decoded, above %.2f dBFS", r.peakDb, ceiling));
    // The noise helper reads both buffers at the same positions, so the lengths must agree, and a
    // loop under 2048 frames is too short for the seam test.
    if (!limits.loop || r.frames != r.renderedFrames || r.frames < 4 * HALF_WINDOW) return r;

    const long n = static_cast<long>(r.frames);
    const long half = static_cast<long>(HALF_WINDOW);
    const long start = static_cast<long>(file.loopStart);
    // Frame k of the loop `shift` frames on, read circularly.
    auto loopAt = [n](long shift) {
        // The second modulo brings negative positions back into range: with n = 48000, frame 0
        // shifted by -3 gives -3, then 47997.
        return [n, shift](size_t k) {
            return static_cast<size_t>(((static_cast<long>(k) + shift) % n + n) % n);
        };
    };
    r.loopNoiseDb = noiseToSignal(rendered, decoded, r.frames, loopAt(0), loopAt(0));
    double best = r.loopNoiseDb;
    for (int lag = -3; lag <= 3; ++lag) {
        // Lag 0 is already measured. Because only a strictly lower figure replaces the best, a tie
        // with lag 0 leaves the loop point as correct.
        double noise = lag == 0 ? best : noiseToSignal(rendered, decoded, r.frames, loopAt(0), loopAt(lag));
        if (noise < best) {
            best = noise;
            r.lag = lag;
        }
    }
    // A decoded loop that matches the render best when read later than where it is starts early.
    if (r.lag != 0)
        r.problems.push_back("the loop point is " + std::to_string(std::abs(r.lag)) +
                             (std::abs(r.lag) == 1 ? " frame " : " frames ") +
                             (r.lag > 0 ? "early" : "late") + " against the render");
    // The copies are read from 512 frames before the loop and 512 frames after it, so both ranges
    // must lie inside the stream.
    if (start < half || start + n + half > static_cast<long>(file.audio.frames())) {
        r.problems.push_back("the loop has no context around it: its seam is the stream's cold edge");
        return r;
    }
    r.endNoiseDb = noiseToSignal(rendered, decoded, HALF_WINDOW, loopAt(n - half), loopAt(n - half));
    r.startNoiseDb = noiseToSignal(rendered, decoded, HALF_WINDOW, loopAt(0), loopAt(0));
    // The loop's last frames lead into it in the file, its first frames follow it.
    auto fileAt = [](long from) { return [from](size_t k) { return static_cast<size_t>(from) + k; }; };
    // The same render frames as for endNoiseDb, but read from just before the loop start instead
    // of from the loop's own end.
    r.endCopyNoiseDb =
        noiseToSignal(rendered, file.audio, HALF_WINDOW, loopAt(n - half), fileAt(start - half));
    r.startCopyNoiseDb = noiseToSignal(rendered, file.audio, HALF_WINDOW, loopAt(0), fileAt(start + n));
    // With the default margin of 6 dB, last frames at -30 dB fail against a copy at -38 dB, while
    // -33 dB passes.
    if (r.endNoiseDb > r.endCopyNoiseDb + limits.seamMarginDb)
        r.problems.push_back(
            format("the loop's last frames are %.1f dB from the render, their copy %.1f dB: the "
                   "seam is heard",
                   r.endNoiseDb, r.endCopyNoiseDb));
    if (r.startNoiseDb > r.startCopyNoiseDb + limits.seamMarginDb)
        r.problems.push_back(
            format("the loop's first frames are %.1f dB from the render, their copy %.1f dB: the "
                   "seam is heard",
                   r.startNoiseDb, r.startCopyNoiseDb));
    return r;
}

std::string EncodingCheck::Result::describe(bool loop) const {
    // Both patterns get three values; the one without a loop uses two, and snprintf ignores the
    // spare.
    std::string text =
        format(loop ? "loop %.2f s (%.0f frames from %.0f)" : "%.2f s (%.0f frames)",
               static_cast<double>(frames) / sampleRate, static_cast<double>(frames),
               static_cast<double>(loopStart)) +
        format("  rms %.2f dBFS (rendered %.2f)  peak %.2f dBFS", rmsDb, renderedRmsDb, peakDb);
    if (loop && frames == renderedFrames && frames >= 4 * HALF_WINDOW)
        text += format("  coding noise %.1f dB; at the seam: last frames %.1f dB", loopNoiseDb, endNoiseDb) +
                format(" (their copy %.1f), first frames %.1f dB", endCopyNoiseDb, startNoiseDb) +
                format(" (their copy %.1f)", startCopyNoiseDb);
    return text;
}

} // namespace tavik::musicsynth
