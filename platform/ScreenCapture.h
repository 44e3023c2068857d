#pragma once
// Capture of the screen as the player sees it (the canvas, without the window's bars), for the
// screenshot share. A capture is taken from the next frame that is drawn and delivered after
// that frame: a file appears whole (written aside, then renamed into place) or not at all, so
// a task that waits for the file to exist never reads half a picture.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace tavik {

struct CapturedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows from the top, 4 bytes a pixel
};

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // Writes the next drawn frame as a PNG file; false when the capture cannot be taken.
    virtual bool captureToFile(const std::filesystem::path& file) = 0;
    // Hands the next drawn frame's pixels to done, on the main thread.
    virtual void captureToImage(std::function<void(const CapturedImage&)> done) = 0;
    // The picture as the bytes of a PNG file; empty when it cannot be encoded.
    virtual std::vector<std::uint8_t> encodePng(const CapturedImage& image) = 0;
};

} // namespace tavik
