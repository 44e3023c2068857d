#pragma once
// The TrueType faces the labels draw with, opened once per file, size and weight. A label
// without a font uses the default face. Bold runs use the face's bold sibling beside it
// ("main.ttf" -> "main-bold.ttf", "X-Regular.ttf" -> "X-Bold.ttf"), or the face made bold when
// there is none. Code points a face lacks (Hangul in a Latin face) come from the first fallback
// face that has them, so Korean never shows as boxes. The system's own faces come last of all:
// when none of the game's fonts opens, the text is still drawn (and the log says so, once).
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tavik {

class FontLibrary {
public:
    FontLibrary(std::filesystem::path defaultFace, std::vector<std::filesystem::path> fallbacks,
                std::vector<std::filesystem::path> systemFaces = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static int pixelSize(float fontSize);
    static std::filesystem::path boldSibling(const std::filesystem::path& file);

    // The face of a font file (the default face when empty) at a pixel size. Falls back to the
    // default face, then to the first fallback, then to the first system face, when the file
    // cannot be opened (logged once); null when no face at all opens.
    TTF_Font* face(const std::filesystem::path& file, int size, bool bold);
    // The first fallback face (then system face) with a glyph for the code point; null when none
    // has it.
    TTF_Font* fallback(std::uint32_t codePoint, int size, bool bold);
    const std::filesystem::path& defaultFace() const { return default_; }
    const std::vector<std::filesystem::path>& fallbacks() const { return fallbacks_; }
    const std::vector<std::filesystem::path>& systemFaces() const { return system_; }

private:
    TTF_Font* open(const std::filesystem::path& file, int size, bool bold);

    std::filesystem::path default_;
    std::vector<std::filesystem::path> fallbacks_;
    std::vector<std::filesystem::path> system_;
    bool toldSystemFace_ = false;
    bool toldNoFace_ = false;
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> faces_;
    std::set<std::string> failed_;
};

} // namespace tavik
