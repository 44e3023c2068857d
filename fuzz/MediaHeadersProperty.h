#pragma once
// What the media header fuzzer demands of every input, shared with the test that replays its
// corpus. The bytes are read as a PNG, a WAV and an Ogg file (platform/MediaHeaders.h):
// - reading never crashes and reads only the bytes given;
// - a PNG read has a size of 1 to 65536 pixels a side, and is too large to draw exactly when a
//   side is beyond MAX_PICTURE_SIDE;
// - a sound read has 1 to 255 channels (a WAV up to 65535), a sample rate of 1 to
//   MAX_SAMPLE_RATE and a finite length of 0 or more seconds, and the bytes cut to any shorter
//   length never give a longer WAV (what is cut off is no sound).
#include <cmath>
#include <string>
#include <string_view>

#include "platform/MediaHeaders.h"

namespace tavik::fuzzing {

struct MediaHeadersCheck {
    bool picture = false;
    bool wav = false;
    bool ogg = false;
};

namespace detail {
inline std::string soundProblem(const char* kind, const SoundInfo& info, int maxChannels) {
    if (info.channels < 1 || info.channels > maxChannels)
        return std::string(kind) + " with a channel count out of range";
    if (info.sampleRate < 1 || info.sampleRate > MAX_SAMPLE_RATE)
        return std::string(kind) + " with a sample rate out of range";
    if (!std::isfinite(info.length) || info.length < 0) return std::string(kind) + " of no finite length";
    return {};
}
} // namespace detail

// "" when the property holds for bytes, else what broke.
inline std::string checkMediaHeaderBytes(std::string_view bytes, MediaHeadersCheck* result = nullptr) {
    MediaHeadersCheck check;
    if (auto size = readPngSizeFromBytes(bytes)) {
        check.picture = true;
        if (size->width < 1 || size->height < 1 || size->width > 65536 || size->height > 65536)
            return "a PNG of a size out of range";
        const bool tooLarge = size->width > MAX_PICTURE_SIDE || size->height > MAX_PICTURE_SIDE;
        if (pictureSizeProblem(*size).empty() == tooLarge) return "a PNG's size is told wrongly";
    }
    if (auto info = readWavInfoFromBytes(bytes)) {
        check.wav = true;
        if (auto broken = detail::soundProblem("a WAV", *info, 65535); !broken.empty()) return broken;
        // A shorter file is never a longer sound.
        for (std::size_t cut : {bytes.size() / 2, bytes.size() - bytes.size() / 8})
            if (auto shorter = readWavInfoFromBytes(bytes.substr(0, cut));
                shorter && shorter->length > info->length)
                return "a WAV cut short is longer than the whole";
    }
    if (auto info = readOggInfoFromBytes(bytes)) {
        check.ogg = true;
        if (auto broken = detail::soundProblem("an Ogg stream", *info, 255); !broken.empty()) return broken;
    }
    if (result) *result = check;
    return {};
}

} // namespace tavik::fuzzing
