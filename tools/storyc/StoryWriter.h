#pragma once
// Turns checked sources into the packaged JSON the game reads: one script per language
// (TXT/<Language>/<name>.json), the picture lists (TXT/BG_LIST.json, TXT/CHARA_LIST.json) and the
// speaker banners (TXT/BANNERS.json).
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/storyc/AssetLists.h"
#include "tools/storyc/StorySource.h"

namespace tavik::storyc {

class StoryWriter {
public:
    // The packaged rows of one language: {"data":[SemesterItem...]}.
    static nlohmann::ordered_json script(const SourceScript& script, int language);
    static nlohmann::ordered_json visualList(const std::vector<VisualRow>& rows);
    static nlohmann::ordered_json banners(const std::vector<BannerRow>& rows);

    // Writes a record list with one row per line (so that line n+1 is row n), UTF-8 kept.
    // False (with a message in error) when the file cannot be written.
    static bool write(const std::filesystem::path& file, const nlohmann::ordered_json& document,
                      std::string& error);
};

// Korean scripts name the cast by their Korean names where the game maps them back: the
// character key (Sohib, Rika, Mita, Lena, Agnes) and the speaker banner (Kanca, Rika, Mita, Lena,
// Agnes). Any other text passes unchanged.
std::string koreanCharacter(const std::string& character);
std::string koreanDisplayName(const std::string& name);

} // namespace tavik::storyc
