#pragma once

#include "StereoBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavik::musicsynth {

// Decodes a whole Ogg Vorbis file through libvorbisfile: every frame the stream holds (a mono
// stream on both sides), and the loop its LOOPSTART and LOOPLENGTH comments mark, in frames.
class OggVorbisReader {
public:
    struct Decoded {
        StereoBuffer audio;
        int sampleRate = 0;
        long long loopStart = -1; // none marked
        long long loopLength = 0;

        // The frames a looping player repeats: the marked loop, or the whole stream.
        StereoBuffer loop() const;
    };
    // Throws std::runtime_error for a file that is missing or not Ogg Vorbis.
    static Decoded read(const std::string& path);
    static Decoded decode(const std::vector<uint8_t>& bytes);
};

} // namespace tavik::musicsynth
