/*
 * Ties SDL_ttf's lifetime to one object, which starts it in open(), builds the font library and
 * the measurer on top, and stops it in the destructor.
 */
#include "platform/sdl/FontMeasure.h"

#include <SDL_ttf.h>

#include "platform/Log.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TtfTextMeasure.h"

namespace tavik {

// Members are destroyed in reverse order, so measure goes before the library it was built on.
struct FontMeasure::Parts {
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TtfTextMeasure> measure;
};

std::unique_ptr<FontMeasure> FontMeasure::open(const std::filesystem::path& defaultFace,
                                               std::vector<std::filesystem::path> fallbacks) {
    if (TTF_Init() != 0) {
        log::error("cannot start SDL_ttf: ", TTF_GetError());
        return nullptr;
    }
    std::unique_ptr<FontMeasure> m(new FontMeasure);
    m->parts_ = std::make_unique<Parts>();
    // No face is opened yet: a missing font file does not make open() return null.
    m->parts_->fonts = std::make_unique<FontLibrary>(defaultFace, std::move(fallbacks));
    m->parts_->measure = std::make_unique<TtfTextMeasure>(*m->parts_->fonts);
    return m;
}

FontMeasure::~FontMeasure() {
    if (!parts_) return;
    parts_.reset(); // the faces close before SDL_ttf stops
    TTF_Quit();
}

const TextMeasure& FontMeasure::measure() const {
    return *parts_->measure;
}

} // namespace tavik
