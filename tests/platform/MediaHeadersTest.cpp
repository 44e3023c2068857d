/*
 * Checks the header readers for WAV and Ogg Vorbis and the limit on picture sizes, without any
 * media files of its own. Small byte strings are built field by field, with rates, channel counts
 * and lengths that may be nonsense, and given to the readers in memory. Sounds that are accepted
 * are then written to disk and read again through the file readers, which must give the same
 * length.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/MediaHeaders.h"

namespace tavik {
namespace {

// Appends the low `bytes` bytes of v, lowest first: 8000 (0x1F40) in 4 bytes becomes 40 1F 00 00.
// `bytes` must not exceed 4, as a shift by 32 or more is undefined for a 32-bit value.
void le(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A WAV of the format given, with `data` bytes of sound of which `held` are in the file.
std::string wav(std::uint16_t channels, std::uint32_t rate, std::uint32_t data, std::uint32_t held) {
    std::string fmt, out = "RIFF";
    le(fmt, 1, 2);
    le(fmt, channels, 2);
    le(fmt, rate, 4);
    le(fmt, rate * channels * 2, 4);
    le(fmt, channels * 2, 2);
    le(fmt, 16, 2);
    // The RIFF size leaves out its own 8 bytes: "WAVE", the fmt chunk's header and body, the data
    // chunk's header, then the sound. 8000 bytes of sound give 8036.
    le(out, 4 + 8 + 16 + 8 + data, 4);
    out += "WAVEfmt ";
    le(out, 16, 4);
    out += fmt + "data";
    le(out, data, 4);
    return out + std::string(held, '\0');
}

// The first page of an Ogg Vorbis stream whose identification header says channels and rate,
// then a last page at granule position `samples`.
std::string ogg(std::uint8_t channels, std::uint32_t rate, std::uint32_t samples) {
    std::string packet = "\x01vorbis";
    le(packet, 0, 4);
    packet += static_cast<char>(channels);
    le(packet, rate, 4);
    // The fields so far take 7 + 4 + 1 + 4 = 16 bytes, and 14 zeros fill the identification header
    // to its 30.
    packet += std::string(30 - packet.size(), '\0');
    std::string out = "OggS";
    out += std::string(22, '\0');
    out += '\x01';
    // The page has one segment, and this is its length: 30, which fits the single byte.
    out += static_cast<char>(packet.size());
    out += packet;
    out += "OggS";
    out += std::string(2, '\0');
    // The granule position is 64 bits wide, written as a low and a high half. At 32000 Hz, 64000
    // samples last 2.0 seconds.
    le(out, samples, 4);
    le(out, 0, 4);
    return out + std::string(16, '\0');
}

TEST(MediaHeaders, SoundsWithoutARateOrAChannelAreRefused) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ogg;
        double length; // < 0: refused
    };
    // WAV lengths follow from 16-bit samples: 8000 Hz in one channel is 16000 bytes a second, so
    // 8000 bytes last 0.5 s and the 4000 left of a cut file 0.25 s.
    const Case cases[] = {
        {"a whole WAV", wav(1, 8000, 8000, 8000), false, 0.5},
        {"a WAV cut short is as long as what is left", wav(1, 8000, 8000, 4000), false, 0.25},
        {"a WAV with a negative sample rate", wav(1, 0xFFFFFFF0u, 8000, 8000), false, -1},
        {"a WAV of 0 channels", wav(0, 8000, 8000, 8000), false, -1},
        {"a WAV of 0 Hz", wav(2, 0, 8000, 8000), false, -1},
        {"a WAV beyond the highest sample rate", wav(1, 2000000, 8000, 8000), false, -1},
        {"an Ogg Vorbis stream", ogg(2, 32000, 64000), true, 2.0},
        {"an Ogg Vorbis stream of 0 channels", ogg(0, 32000, 64000), true, -1},
        {"an Ogg Vorbis stream with a negative sample rate", ogg(2, 0x80000000u, 64000), true, -1},
        {"no sound at all", "RIFF", false, -1},
    };
    for (const Case& c : cases) {
        auto info = c.ogg ? readOggInfoFromBytes(c.bytes) : readWavInfoFromBytes(c.bytes);
        if (c.length < 0) {
            EXPECT_FALSE(info) << c.what;
            continue;
        }
        ASSERT_TRUE(info) << c.what;
        EXPECT_NEAR(info->length, c.length, 1e-9) << c.what;
        EXPECT_GT(info->channels, 0) << c.what;
        EXPECT_GT(info->sampleRate, 0) << c.what;
        // The length 0.25 doubles as the mark of the cut file, so a whole sound of that length
        // cannot be added to the table without a field of its own.
        EXPECT_EQ(info->cutShort, c.length == 0.25) << c.what;
        // The file reader reads the same.
        const auto file = std::filesystem::path(TAVIK_BINARY_DIR) / "media_headers_case";
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the reader opens the file. Each case overwrites the last.
        std::ofstream(file, std::ios::binary) << c.bytes;
        auto fromFile = c.ogg ? readOggInfo(file) : readWavInfo(file);
        ASSERT_TRUE(fromFile) << c.what;
        EXPECT_EQ(fromFile->length, info->length) << c.what;
    }
}

TEST(MediaHeaders, APictureBeyondTheLargestTheGameDrawsIsTold) {
    EXPECT_EQ(pictureSizeProblem({1080, 3520}), "");
    EXPECT_EQ(pictureSizeProblem({MAX_PICTURE_SIDE, MAX_PICTURE_SIDE}), "");
    EXPECT_EQ(pictureSizeProblem({16000, 16000}),
              "a picture of 16000 x 16000 pixels, larger than the game draws (4096 pixels a side)");
    // One side past the limit is enough, however small the other is.
    EXPECT_NE(pictureSizeProblem({1, MAX_PICTURE_SIDE + 1}), "");
}

} // namespace
} // namespace tavik
