#pragma once

#include "OggVorbisReader.h"
#include "StereoBuffer.h"

#include <string>
#include <vector>

namespace tavik::musicsynth {

// Measures a decoded file against the render it was encoded from: that its length, its loudness
// and, for a loop, its loop points and the seam where the end runs back into the start came
// through the lossy coding. A loop is what the file's LOOPSTART and LOOPLENGTH mark, which must
// be there and hold exactly the rendered frames.
//
// The seam is judged on the decoded frames either side of the loop point: the loop's last 512
// and its first 512 frames, which the player plays one after the other. Each half must come
// through the coding about as well as the other copy of the same frames in the file (the context
// the loop is written with, coded in the middle of the stream). Two codings of the same frames
// differ by up to about 4 dB in their noise; a stream's cold last block measured 9 dB worse, and
// a gap or a click far more. And the loop must line up with the render to the frame: it matches
// the render better where it is than one, two or three frames either way.
class EncodingCheck {
public:
    struct Limits {
        double rmsToleranceDb = 0.1;  // decoded RMS against the render's
        double peakCeilingDb = -1.0;  // the source's ceiling...
        double peakToleranceDb = 0.5; // ...which decoded peaks may pass by this much (and never 0 dBFS)
        bool loop = true;
        double seamMarginDb = 6.0; // a seam half's noise above its copy's
    };

    struct Result {
        size_t frames = 0, renderedFrames = 0; // of the loop, for a loop
        long long loopStart = -1;
        int sampleRate = 0;
        double rmsDb = 0, renderedRmsDb = 0, peakDb = 0;
        // Coding noise to signal, dB: of the whole loop, of the loop's last and first half
        // window, and of their copies in the context.
        double loopNoiseDb = 0;
        double endNoiseDb = 0, startNoiseDb = 0, endCopyNoiseDb = 0, startCopyNoiseDb = 0;
        int lag = 0; // frames by which the decoded loop lines up best with the render
        std::vector<std::string> problems;

        bool ok() const { return problems.empty(); }
        std::string describe(bool loop) const;
    };

    static constexpr size_t HALF_WINDOW = 512;

    static Result compare(const StereoBuffer& rendered, const OggVorbisReader::Decoded& decoded,
                          const Limits& limits);
};

} // namespace tavik::musicsynth
