#pragma once
// Reads what the model needs from media files without decoding them: the size of a PNG and
// the length of a WAV or Ogg (Vorbis or Opus) sound. None for a file that is not one, and for
// a sound without a sample rate (or one beyond MAX_SAMPLE_RATE) or without a channel. Each
// reader takes a file or (...FromBytes) the bytes of one; both read the same way.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

struct PictureSize {
    int width = 0;
    int height = 0;
};
struct SoundInfo {
    double length = 0;
    int sampleRate = 0;
    int channels = 0;
    bool cutShort = false; // a WAV whose data chunk runs past the end of the file
};

// The largest picture the game draws, a side: a background of 16000 x 16000 pixels would take
// 1.5 GB to decode and show black. The packaged pictures are at most 3520 pixels a side.
inline constexpr int MAX_PICTURE_SIDE = 4096;
inline constexpr int MAX_SAMPLE_RATE = 768000;

std::optional<PictureSize> readPngSize(const std::filesystem::path& file);
std::optional<PictureSize> readPngSizeFromBytes(std::string_view bytes);
// What keeps a picture of this size from being drawn ("" when nothing): a side beyond
// MAX_PICTURE_SIDE.
std::string pictureSizeProblem(PictureSize size);

// The length of a WAV is that of the sound data the file holds (a file cut short is as long as
// what is left of it).
std::optional<SoundInfo> readWavInfo(const std::filesystem::path& file);
std::optional<SoundInfo> readWavInfoFromBytes(std::string_view bytes);
std::optional<SoundInfo> readOggInfo(const std::filesystem::path& file);
std::optional<SoundInfo> readOggInfoFromBytes(std::string_view bytes);

} // namespace tavik
