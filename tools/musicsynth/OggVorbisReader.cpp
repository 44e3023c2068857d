/*
 * Decodes an Ogg Vorbis stream held in memory into two float channels and picks up the loop its
 * comments mark. Control runs from read, which loads the file and puts its path before decode's
 * errors, to decode, which gives libvorbisfile callbacks over one shared Memory cursor. The loop
 * marks are only collected there; they are checked against the decoded length when loop cuts the
 * audio.
 */
#include "OggVorbisReader.h"

#include <strings.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tavik::musicsynth {

namespace {

// A borrowed view of the caller's bytes with a read position. The position never passes the size,
// which the subtraction in readMemory relies on.
struct Memory {
    const std::vector<uint8_t>* bytes = nullptr;
    size_t at = 0;
};

size_t readMemory(void* to, size_t size, size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    size_t wanted = size * count;
    size_t n = std::min(wanted, m->bytes->size() - m->at);
    std::memcpy(to, m->bytes->data() + m->at, n);
    m->at += n;
    return size ? n / size : 0;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<Memory*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->at)
                                            : static_cast<ogg_int64_t>(m->bytes->size());
    ogg_int64_t to = base + offset;
    // A position equal to the size is allowed, as the library seeks to the end to learn the
    // stream's length. A refused seek leaves the position unchanged.
    if (to < 0 || to > static_cast<ogg_int64_t>(m->bytes->size())) return -1;
    m->at = static_cast<size_t>(to);
    return 0;
}

long tellMemory(void* source) {
    return static_cast<long>(static_cast<Memory*>(source)->at);
}

// The number after NAME= in a comment such as "LOOPSTART=2048", or -1.
long long commentNumber(const char* comment, const char* name) {
    size_t n = std::strlen(name);
    // Letter case is ignored, and '=' must follow the name at once, so LOOPSTARTED=5 does not
    // count as LOOPSTART.
    if (strncasecmp(comment, name, n) != 0 || comment[n] != '=') return -1;
    char* end = nullptr;
    long long v = std::strtoll(comment + n + 1, &end, 10);
    return end && *end == '\0' && v >= 0 ? v : -1;
}

} // namespace

StereoBuffer OggVorbisReader::Decoded::loop() const {
    // Marks that are absent or reach beyond the audio give the whole stream. With start 2048 and
    // length 32000 in 36096 frames, frames 2048 to 34047 come back.
    if (loopStart < 0 || loopLength <= 0 || static_cast<size_t>(loopStart + loopLength) > audio.frames())
        return audio;
    StereoBuffer out;
    auto from = audio.left.begin() + loopStart;
    out.left.assign(from, from + loopLength);
    auto fromRight = audio.right.begin() + loopStart;
    out.right.assign(fromRight, fromRight + loopLength);
    return out;
}

OggVorbisReader::Decoded OggVorbisReader::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return decode(bytes);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

OggVorbisReader::Decoded OggVorbisReader::decode(const std::vector<uint8_t>& bytes) {
    Memory memory{&bytes, 0};
    OggVorbis_File file;
    // No close callback, as the bytes stay the caller's.
    ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0)
        throw std::runtime_error("not an Ogg Vorbis stream");
    Decoded out;
    vorbis_info* info = ov_info(&file, -1);
    out.sampleRate = static_cast<int>(info->rate);
    const int channels = info->channels;
    if (vorbis_comment* comments = ov_comment(&file, -1))
        for (int i = 0; i < comments->comments; ++i) {
            if (long long v = commentNumber(comments->user_comments[i], "LOOPSTART"); v >= 0)
                out.loopStart = v;
            if (long long v = commentNumber(comments->user_comments[i], "LOOPLENGTH"); v >= 0)
                out.loopLength = v;
        }
    ogg_int64_t frames = ov_pcm_total(&file, -1);
    if (frames > 0) {
        out.audio.left.reserve(static_cast<size_t>(frames));
        out.audio.right.reserve(static_cast<size_t>(frames));
    }
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // n counts frames per channel, and pcm points into the decoder's own buffers, so the
        // frames are copied before the next call. A negative result, a gap in the data included,
        // rejects the whole stream.
        long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            ov_clear(&file);
            throw std::runtime_error("a damaged Ogg Vorbis stream");
        }
        const float* right = channels > 1 ? pcm[1] : pcm[0];
        out.audio.left.insert(out.audio.left.end(), pcm[0], pcm[0] + n);
        out.audio.right.insert(out.audio.right.end(), right, right + n);
    }
    ov_clear(&file);
    return out;
}

} // namespace tavik::musicsynth
