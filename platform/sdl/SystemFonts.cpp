/*
 * Lists fixed font paths for several systems and filters such a list down to the files that exist.
 * The two steps are separate, so present works on whatever list it is given, and it keeps the
 * order, which makes the order of the list the order of preference.
 */
#include "platform/sdl/SystemFonts.h"

namespace fs = std::filesystem;

namespace tavik {

const std::vector<fs::path>& SystemFonts::knownPlaces() {
    // Built once on the first call; the returned reference stays valid until the program's static
    // objects are destroyed.
    static const std::vector<fs::path> places = {
        // Latin
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/system/fonts/Roboto-Regular.ttf",
        "/System/Library/Fonts/Supplemental/Arial.ttf",
        "C:/Windows/Fonts/arial.ttf",
        // Hangul
        "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
        "/system/fonts/NotoSansCJK-Regular.ttc",
        "/System/Library/Fonts/AppleSDGothicNeo.ttc",
        "C:/Windows/Fonts/malgun.ttf",
    };
    return places;
}

std::vector<fs::path> SystemFonts::present(const std::vector<fs::path>& places) {
    std::vector<fs::path> out;
    for (const fs::path& p : places) {
        // With an error_code, a path that is missing or cannot be read is simply skipped instead
        // of throwing.
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) out.push_back(p);
    }
    return out;
}

} // namespace tavik
