/*
 * Encodes small stereo buffers and reads the bytes back with little-endian helpers, so the header
 * fields and the sample values are checked without a WAV reader.
 */
#include "WavWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace tavik::musicsynth;

namespace {

uint32_t read32(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is widened to unsigned first, because a byte of 0x80 or more shifted by 24 as
    // an int would reach the sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t read16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
int16_t sampleAt(const std::vector<uint8_t>& b, size_t index) {
    // Left and right values alternate after the 44-byte header: index 3 is byte 50, the right
    // value of the second frame.
    return static_cast<int16_t>(read16(b, 44 + 2 * index));
}

} // namespace

TEST(WavWriter, HeaderDescribes16BitStereoPcm) {
    StereoBuffer buffer(1000);
    std::vector<uint8_t> wav = WavWriter::encode(buffer, 32000);
    ASSERT_EQ(wav.size(), 44u + 4000u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(read32(wav, 4), 36u + 4000u);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(read16(wav, 20), 1); // PCM
    EXPECT_EQ(read16(wav, 22), 2); // channels
    EXPECT_EQ(read32(wav, 24), 32000u);
    EXPECT_EQ(read32(wav, 28), 32000u * 4u);
    EXPECT_EQ(read16(wav, 32), 4);
    EXPECT_EQ(read16(wav, 34), 16);
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    EXPECT_EQ(read32(wav, 40), 4000u);
}

TEST(WavWriter, InterleavesRoundsAndClamps) {
    StereoBuffer buffer(3);
    buffer.left = {0.5f, -1.0f, 2.0f};
    buffer.right = {-0.25f, 1.0f, -3.0f};
    std::vector<uint8_t> wav = WavWriter::encode(buffer, 44100);
    EXPECT_EQ(sampleAt(wav, 0), 16384); // round(0.5 * 32767)
    // -0.25 * 32767 is -8191.75, which rounds to -8192.
    EXPECT_EQ(sampleAt(wav, 1), -8192);
    EXPECT_EQ(sampleAt(wav, 2), -32767);
    EXPECT_EQ(sampleAt(wav, 3), 32767);
    EXPECT_EQ(sampleAt(wav, 4), 32767); // over full scale: clamped, not wrapped
    // Clamping stops at -32768, one step below the -32767 that -1.0 scales to.
    EXPECT_EQ(sampleAt(wav, 5), -32768);
}
