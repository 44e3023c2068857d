/*
 * Works out picture sizes and sound lengths from a few header fields. Each reader opens the file
 * itself, checks the format's marker bytes and fetches blocks with readAt; the be and le helpers
 * then build numbers independently of the machine's byte order. A failed check or a short read
 * ends in nullopt.
 */
#include "platform/MediaHeaders.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace tavik {

namespace {
std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint32_t le32(const unsigned char* p) {
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}
std::uint16_t le16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}
std::uint64_t le64(const unsigned char* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}
bool readAt(std::ifstream& in, std::streamoff offset, unsigned char* out, std::size_t n) {
    // Drops the end-of-file or failure state an earlier short read left, which would make the next
    // read fail.
    in.clear();
    in.seekg(offset);
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in.gcount()) == n;
}
} // namespace

std::optional<PictureSize> readPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Eight signature bytes, the first chunk's length and type (4 each), then width at 16 and
    // height at 20.
    unsigned char h[24];
    if (!in || !readAt(in, 0, h, sizeof h)) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(h, signature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
    std::uint32_t w = be32(h + 16), hgt = be32(h + 20);
    if (w == 0 || hgt == 0 || w > 1u << 16 || hgt > 1u << 16) return std::nullopt;
    return PictureSize{static_cast<int>(w), static_cast<int>(hgt)};
}

std::optional<SoundInfo> readWavInfo(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[12];
    if (!in || !readAt(in, 0, h, 12) || std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::streamoff pos = 12;
    SoundInfo info;
    std::uint32_t byteRate = 0;
    // Chunks are walked in file order, at most 64 of them. The fmt chunk must come before data,
    // since the length needs its byte rate.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char c[8];
        if (!readAt(in, pos, c, 8)) return std::nullopt;
        std::uint32_t size = le32(c + 4);
        if (std::memcmp(c, "fmt ", 4) == 0) {
            unsigned char f[16];
            if (size < 16 || !readAt(in, pos + 8, f, 16)) return std::nullopt;
            info.channels = le16(f + 2);
            info.sampleRate = static_cast<int>(le32(f + 4));
            byteRate = le32(f + 8);
        } else if (std::memcmp(c, "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            // 352800 bytes at 176400 bytes per second (44100 Hz, stereo, 16 bit) give 2 seconds.
            info.length = double(size) / double(byteRate);
            return info;
        }
        // Chunks are padded to an even length: size 5 moves on by 8 + 5 + 1 = 14.
        pos += 8 + std::streamoff(size) + (size & 1);
    }
    return std::nullopt;
}

std::optional<SoundInfo> readOggInfo(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::streamoff fileSize = in.tellg();
    // Room for the 27-byte page header, up to 255 segment sizes and the 19 bytes of an OpusHead
    // packet.
    unsigned char page[27 + 255 + 19];
    if (fileSize < 28 || !readAt(in, 0, page, std::min<std::streamoff>(sizeof page, fileSize)))
        return std::nullopt;
    if (std::memcmp(page, "OggS", 4) != 0) return std::nullopt;
    std::size_t segments = page[26];
    const unsigned char* packet = page + 27 + segments;
    if (27 + segments + 19 > sizeof page) return std::nullopt;
    SoundInfo info;
    std::uint64_t preSkip = 0;
    bool opus = false;
    if (packet[0] == 1 && std::memcmp(packet + 1, "vorbis", 6) == 0) {
        info.channels = packet[11];
        info.sampleRate = static_cast<int>(le32(packet + 12));
    } else if (std::memcmp(packet, "OpusHead", 8) == 0) {
        opus = true;
        info.channels = packet[9];
        preSkip = le16(packet + 10);
        info.sampleRate = 48000; // Opus granule positions always count 48 kHz samples
    } else {
        return std::nullopt;
    }
    if (info.sampleRate <= 0) return std::nullopt;
    // The last page's granule position is the stream's length in samples.
    std::streamoff tail = std::min<std::streamoff>(fileSize, 65536);
    // An Ogg page is at most 27 + 255 + 255 * 255 = 65307 bytes, so a tail of 65536 has room for a
    // whole last page.
    std::vector<unsigned char> buf(static_cast<std::size_t>(tail));
    if (!readAt(in, fileSize - tail, buf.data(), buf.size())) return std::nullopt;
    // Goes backwards so that the first hit is the last page, and starts far enough from the end to
    // keep the 8-byte granule at i + 6 inside the buffer.
    for (std::size_t i = buf.size() >= 14 ? buf.size() - 14 : 0; i-- > 0;) {
        if (std::memcmp(&buf[i], "OggS", 4) == 0) {
            std::uint64_t granule = le64(&buf[i + 6]);
            // Samples skipped at the start don't count: 96312 - 312 = 96000, or 2 seconds. A
            // granule below preSkip gives 0, as the unsigned difference would wrap.
            if (opus) granule = granule > preSkip ? granule - preSkip : 0;
            info.length = double(granule) / double(info.sampleRate);
            return info;
        }
    }
    return std::nullopt;
}

} // namespace tavik
