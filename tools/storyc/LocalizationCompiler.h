#pragma once
// The key-value text table "Localization": rows "Indonesian | English | Korean" of a source
// under content/localization/ become {"Collection":[{"ID":..,"ENG":..,"KOR":..}]}. The key is the
// Indonesian text; KOR is an extra column that readers of ID and ENG alone skip.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/storyc/Diagnostics.h"

namespace tavik::storyc {

class LocalizationCompiler {
public:
    static nlohmann::ordered_json compile(std::string_view text, const std::string& file,
                                          Diagnostics& diagnostics);
};

} // namespace tavik::storyc
