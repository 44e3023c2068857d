#pragma once
// A sound asset ("Sounds/BGM/6" -> Sounds/BGM/6.ogg or .wav) with its length in seconds, read
// from the WAV header or the Ogg stream; the samples are the backend's (kept in `native`).
#include <filesystem>
#include <memory>
#include <string>

namespace tavik {

struct AudioClip {
    std::string path;
    std::string name; // the last path segment ("6")
    std::filesystem::path file;
    double length = 0;
    int sampleRate = 0;
    int channels = 0;
    mutable std::shared_ptr<void> native;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace tavik
