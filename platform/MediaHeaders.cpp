/*
 * Pulls a picture's size or a sound's length out of PNG, WAV and Ogg bytes by looking at fixed
 * header positions, with no decoding. The public functions wrap a path or a byte view in a Source
 * and hand it to one parser per format, so a file and its bytes go through the same checks. A
 * parser asks for bytes by absolute offset and gives up with none as soon as a read falls outside
 * the input or a signature does not match. Multi-byte numbers are put together by the small
 * helpers, big-endian for PNG and little-endian for WAV and Ogg.
 */
#include "platform/MediaHeaders.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace tavik {

namespace {
// Each byte is widened before its shift: a plain byte would be promoted to signed int, where a
// high byte moved by 24 could overflow. The bytes 00 00 02 80 give 640.
std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint32_t le32(const unsigned char* p) {
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}
std::uint16_t le16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}
// Starts from the last byte, the most significant, and pushes it up by 8 bits with each further
// byte.
std::uint64_t le64(const unsigned char* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// Where the readers take their bytes from: a file (read where they look, never whole) or the
// bytes of one.
class Source {
public:
    virtual ~Source() = default;
    virtual std::uint64_t size() const = 0;
    // False when the n bytes at offset are not all there.
    virtual bool read(std::uint64_t offset, unsigned char* out, std::size_t n) = 0;
};

class FileSource : public Source {
public:
    // Opened at the end so that tellg gives the size; it returns -1 on failure, which the max
    // turns into 0.
    explicit FileSource(const std::filesystem::path& file) : in_(file, std::ios::binary | std::ios::ate) {
        if (in_) size_ = static_cast<std::uint64_t>(std::max<std::streamoff>(0, in_.tellg()));
    }
    bool ok() const { return static_cast<bool>(in_); }
    std::uint64_t size() const override { return size_; }
    bool read(std::uint64_t offset, unsigned char* out, std::size_t n) override {
        // Compared by subtraction, because offset + n could wrap around. With 10 bytes, offset 8
        // and n 4, only 2 remain, so the read is refused.
        if (offset > size_ || n > size_ - offset) return false;
        // A read that came up short leaves the stream's fail state set, and seekg would then do
        // nothing.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
        return static_cast<std::size_t>(in_.gcount()) == n;
    }

private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

class BytesSource : public Source {
public:
    // Keeps only a view: the caller's bytes must outlive this source.
    explicit BytesSource(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    bool read(std::uint64_t offset, unsigned char* out, std::size_t n) override {
        if (offset > bytes_.size() || n > bytes_.size() - offset) return false;
        std::memcpy(out, bytes_.data() + offset, n);
        return true;
    }

private:
    std::string_view bytes_;
};

// The WAV and Ogg parsers store 0 for a rate above the maximum, so such a sound is refused here
// too.
bool soundFormatOk(const SoundInfo& info) {
    return info.channels > 0 && info.sampleRate > 0 && info.sampleRate <= MAX_SAMPLE_RATE;
}

std::optional<PictureSize> pngSize(Source& in) {
    unsigned char h[24];
    // 24 bytes reach just to the end of the height: signature (8), chunk length (4), "IHDR" (4),
    // width (4), height (4).
    if (!in.read(0, h, sizeof h)) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(h, signature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
    std::uint32_t w = be32(h + 16), hgt = be32(h + 20);
    // The bound keeps both casts to int in range. It is looser than MAX_PICTURE_SIDE, so a side of
    // 5000 is still read here and pictureSizeProblem can report it.
    if (w == 0 || hgt == 0 || w > 1u << 16 || hgt > 1u << 16) return std::nullopt;
    return PictureSize{static_cast<int>(w), static_cast<int>(hgt)};
}

std::optional<SoundInfo> wavInfo(Source& in) {
    unsigned char h[12];
    if (!in.read(0, h, 12) || std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint64_t pos = 12;
    SoundInfo info;
    std::uint32_t byteRate = 0;
    bool format = false;
    // Walks the chunks until the sound data turns up, stepping over unknown ones; at most 64 are
    // looked at, so a long run of tiny chunks ends in none.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char c[8];
        if (!in.read(pos, c, 8)) return std::nullopt;
        std::uint32_t size = le32(c + 4);
        if (std::memcmp(c, "fmt ", 4) == 0) {
            unsigned char f[16];
            if (size < 16 || !in.read(pos + 8, f, 16)) return std::nullopt;
            info.channels = le16(f + 2);
            const std::uint32_t rate = le32(f + 4);
            // Read as unsigned: a rate with its top bit set is no rate, not a negative one.
            info.sampleRate = rate > static_cast<std::uint32_t>(MAX_SAMPLE_RATE) ? 0 : static_cast<int>(rate);
            byteRate = le32(f + 8);
            format = true;
        } else if (std::memcmp(c, "data", 4) == 0) {
            // The length needs the byte rate, so a data chunk that comes before the format chunk
            // is refused.
            if (!format || byteRate == 0 || !soundFormatOk(info)) return std::nullopt;
            const std::uint64_t there = in.size() - std::min(in.size(), pos + 8);
            // With a byte rate of 176400, a chunk declaring 176400 bytes of which 88200 are there
            // lasts 0.5 seconds and counts as cut short.
            info.length = double(std::min<std::uint64_t>(size, there)) / double(byteRate);
            info.cutShort = size > there;
            return info;
        }
        // Chunks are padded to an even length and the padding is not in size: a size of 5 moves on
        // by 8 + 5 + 1 = 14.
        pos += 8 + std::uint64_t(size) + (size & 1);
    }
    return std::nullopt;
}

std::optional<SoundInfo> oggInfo(Source& in) {
    const std::uint64_t fileSize = in.size();
    // Room for the largest first page header (27 fixed bytes and up to 255 segment sizes) plus the
    // 19 packet bytes looked at below.
    unsigned char page[27 + 255 + 19] = {};
    if (fileSize < 28 ||
        !in.read(0, page, static_cast<std::size_t>(std::min<std::uint64_t>(sizeof page, fileSize))))
        return std::nullopt;
    if (std::memcmp(page, "OggS", 4) != 0) return std::nullopt;
    std::size_t segments = page[26];
    // From here on the 19 packet bytes are known to come from the input, not from the zeroed rest
    // of the buffer.
    if (27 + segments + 19 > fileSize) return std::nullopt;
    const unsigned char* packet = page + 27 + segments;
    SoundInfo info;
    std::uint64_t preSkip = 0;
    bool opus = false;
    if (packet[0] == 1 && std::memcmp(packet + 1, "vorbis", 6) == 0) {
        info.channels = packet[11];
        const std::uint32_t rate = le32(packet + 12);
        info.sampleRate = rate > static_cast<std::uint32_t>(MAX_SAMPLE_RATE) ? 0 : static_cast<int>(rate);
    } else if (std::memcmp(packet, "OpusHead", 8) == 0) {
        opus = true;
        info.channels = packet[9];
        preSkip = le16(packet + 10);
        info.sampleRate = 48000; // Opus granule positions always count 48 kHz samples
    } else {
        return std::nullopt;
    }
    if (!soundFormatOk(info)) return std::nullopt;
    // The last page's granule position is the stream's length in samples.
    const std::uint64_t tail = std::min<std::uint64_t>(fileSize, 65536);
    std::vector<unsigned char> buf(static_cast<std::size_t>(tail));
    if (!in.read(fileSize - tail, buf.data(), buf.size())) return std::nullopt;
    // Goes backwards from the last place where the mark and the granule position (bytes 6 to 13)
    // still fit in the buffer, so the first match is the latest page.
    for (std::size_t i = buf.size() - 14 + 1; i-- > 0;) {
        if (std::memcmp(&buf[i], "OggS", 4) != 0) continue;
        std::uint64_t granule = le64(&buf[i + 6]);
        if (granule == ~std::uint64_t(0)) continue; // a page on which no packet ends
        // The pre-skip samples are decoded but not played. A granule of 96312 with a pre-skip of
        // 312 leaves 96000 samples, 2 seconds; a smaller granule than the pre-skip gives 0 instead
        // of wrapping.
        if (opus) granule = granule > preSkip ? granule - preSkip : 0;
        info.length = double(granule) / double(info.sampleRate);
        return info;
    }
    return std::nullopt;
}
} // namespace

std::optional<PictureSize> readPngSize(const std::filesystem::path& file) {
    FileSource in(file);
    return in.ok() ? pngSize(in) : std::nullopt;
}
std::optional<PictureSize> readPngSizeFromBytes(std::string_view bytes) {
    BytesSource in(bytes);
    return pngSize(in);
}

std::string pictureSizeProblem(PictureSize size) {
    if (size.width <= MAX_PICTURE_SIDE && size.height <= MAX_PICTURE_SIDE) return {};
    return "a picture of " + std::to_string(size.width) + " x " + std::to_string(size.height) +
           " pixels, larger than the game draws (" + std::to_string(MAX_PICTURE_SIDE) + " pixels a side)";
}

std::optional<SoundInfo> readWavInfo(const std::filesystem::path& file) {
    FileSource in(file);
    return in.ok() ? wavInfo(in) : std::nullopt;
}
std::optional<SoundInfo> readWavInfoFromBytes(std::string_view bytes) {
    BytesSource in(bytes);
    return wavInfo(in);
}

std::optional<SoundInfo> readOggInfo(const std::filesystem::path& file) {
    FileSource in(file);
    return in.ok() ? oggInfo(in) : std::nullopt;
}
std::optional<SoundInfo> readOggInfoFromBytes(std::string_view bytes) {
    BytesSource in(bytes);
    return oggInfo(in);
}

} // namespace tavik
