#pragma once
// The window's text measurement without a window, for tools: SDL_ttf started for as long as
// this lives, the faces of a default font file and its fallbacks (as the window opens them),
// and TtfTextMeasure over them, so a tool measures text exactly as the game draws it.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/TextMeasure.h"

namespace tavik {

class FontMeasure {
public:
    // Null when SDL_ttf cannot start.
    static std::unique_ptr<FontMeasure> open(const std::filesystem::path& defaultFace,
                                             std::vector<std::filesystem::path> fallbacks);
    ~FontMeasure();
    FontMeasure(const FontMeasure&) = delete;
    FontMeasure& operator=(const FontMeasure&) = delete;

    const TextMeasure& measure() const;

private:
    FontMeasure() = default;
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace tavik
