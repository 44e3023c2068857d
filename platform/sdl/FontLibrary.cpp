/*
 * Finds a usable face for a label by trying files in order, with open() doing the loading and
 * caching for both face() and fallback(). The cache keeps failures as null entries, so a missing
 * file is tried once per size and weight. The library owns the faces it returns: they stay valid
 * until it is destroyed, which must happen while SDL_ttf is still running.
 */
#include "platform/sdl/FontLibrary.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace fs = std::filesystem;

namespace tavik {

FontLibrary::FontLibrary(fs::path defaultFace, std::vector<fs::path> fallbacks,
                         std::vector<fs::path> systemFaces)
    : default_(std::move(defaultFace)), fallbacks_(std::move(fallbacks)), system_(std::move(systemFaces)) {}

FontLibrary::~FontLibrary() {
    // A bold entry may share its sibling's face: close each face once.
    std::set<TTF_Font*> open;
    for (auto& [key, font] : faces_)
        if (font) open.insert(font);
    for (TTF_Font* font : open)
        TTF_CloseFont(font);
}

// Rounds to the nearest whole pixel and keeps the result within 1 to 512: 23.5 gives 24, 0.2 gives
// 1 and 900 gives 512. NaN and infinity give 36.
int FontLibrary::pixelSize(float fontSize) {
    if (!std::isfinite(fontSize)) return 36;
    return std::clamp(static_cast<int>(std::lround(fontSize)), 1, 512);
}

fs::path FontLibrary::boldSibling(const fs::path& file) {
    std::string stem = file.stem().string();
    std::string ext = file.extension().string();
    std::error_code ec;
    // Only a name that ends in "-Regular" qualifies: for "X-Regular" the match is at 1, and 1 + 8
    // is the length 9. When no "X-Bold" file exists, the suffixes below are tried on the full
    // stem.
    auto regular = stem.rfind("-Regular");
    if (regular != std::string::npos && regular + 8 == stem.size()) {
        fs::path p = file.parent_path() / (stem.substr(0, regular) + "-Bold" + ext);
        if (fs::is_regular_file(p, ec)) return p;
    }
    for (const char* suffix : {"-bold", "-Bold", "Bold"}) {
        fs::path p = file.parent_path() / (stem + suffix + ext);
        if (fs::is_regular_file(p, ec)) return p;
    }
    return {};
}

TTF_Font* FontLibrary::open(const fs::path& file, int size, bool bold) {
    auto key = std::make_tuple(file.string(), size, bold);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (bold) {
        fs::path sibling = boldSibling(file);
        if (!sibling.empty()) font = open(sibling, size, false);
        // Opened afresh rather than taken from the regular entry, because the style belongs to the
        // TTF_Font and would turn the plain text using that entry bold too.
        if (!font) {
            // No bold face beside it: the regular face, made bold by the rasteriser.
            font = TTF_OpenFont(file.string().c_str(), size);
            if (font) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        } else {
            faces_[key] = font; // shared with the sibling's own entry, closed once below
            return font;
        }
    } else {
        font = TTF_OpenFont(file.string().c_str(), size);
    }
    // failed_ is keyed by file alone, so a file that fails at several sizes is logged once.
    if (!font && failed_.insert(file.string()).second)
        log::error("cannot open the font ", file.string(), ": ", TTF_GetError());
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        TTF_SetFontKerning(font, 1);
    }
    faces_[key] = font;
    return font;
}

TTF_Font* FontLibrary::face(const fs::path& file, int size, bool bold) {
    if (!file.empty())
        if (TTF_Font* f = open(file, size, bold)) return f;
    if (!default_.empty())
        if (TTF_Font* f = open(default_, size, bold)) return f;
    for (const fs::path& f : fallbacks_)
        if (TTF_Font* font = open(f, size, bold)) return font;
    for (const fs::path& f : system_)
        if (TTF_Font* font = open(f, size, bold)) {
            if (!toldSystemFace_) {
                toldSystemFace_ = true;
                log::error("none of the game's fonts opens (", default_.string(),
                           "): the text is drawn with the system's ", f.string(),
                           "; installing the game again brings its own faces back");
            }
            return font;
        }
    if (!toldNoFace_) {
        toldNoFace_ = true;
        log::error("no font opens, neither the game's (", default_.string(),
                   ") nor one of the system's: no text can be drawn");
    }
    return nullptr;
}

// A face that did not open is null and is skipped before the glyph test. The default face is not
// searched here.
TTF_Font* FontLibrary::fallback(std::uint32_t cp, int size, bool bold) {
    for (const fs::path& f : fallbacks_)
        if (TTF_Font* font = open(f, size, bold); font && TTF_GlyphIsProvided32(font, cp)) return font;
    for (const fs::path& f : system_)
        if (TTF_Font* font = open(f, size, bold); font && TTF_GlyphIsProvided32(font, cp)) return font;
    return nullptr;
}

} // namespace tavik
