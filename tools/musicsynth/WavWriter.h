#pragma once

#include "StereoBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavik::musicsynth {

// 16-bit PCM stereo WAV. Samples are rounded (no dither), so the same buffer gives the same bytes.
class WavWriter {
public:
    static std::vector<uint8_t> encode(const StereoBuffer& buffer, int sampleRate);

    // Writes through a temporary file renamed into place, so a failed build never leaves half a file
    // where the game looks. Throws std::runtime_error when the file cannot be written.
    static void write(const std::string& path, const StereoBuffer& buffer, int sampleRate);
};

} // namespace tavik::musicsynth
