#pragma once
// The four biographies of the extras screen, in character order (Mita, Rika, Agnes, Lena), in
// one language. Each opens with a birth-date line and a hobby line, then an empty line and a
// few short paragraphs. The English and Indonesian texts carry "[namaplayer]" (and Agnes's
// "[namasekolah]") for the biography page to fill; the Korean ones tell it without them.
#include <string>
#include <vector>

#include "localization/ScreenLanguage.h"

namespace tavik {

class ExtrasBiodata {
public:
    static std::vector<std::string> texts(ScreenLanguage::Id language);
};

} // namespace tavik
