#pragma once
// Reads what the model needs from media files without decoding them: the size of a PNG and
// the length of a WAV or Ogg (Vorbis or Opus) sound. None for a file that is not one.
#include <filesystem>
#include <optional>

namespace tavik {

struct PictureSize {
    int width = 0;
    int height = 0;
};
struct SoundInfo {
    double length = 0;
    int sampleRate = 0;
    int channels = 0;
};

std::optional<PictureSize> readPngSize(const std::filesystem::path& file);
std::optional<SoundInfo> readWavInfo(const std::filesystem::path& file);
std::optional<SoundInfo> readOggInfo(const std::filesystem::path& file);

} // namespace tavik
