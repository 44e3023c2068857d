#pragma once
// Resource paths are relative to the asset root ("TXT/BG_LIST", "IMG/CHARA/MITA",
// "Sounds/BGM/6") and can never leave it: this game builds paths from saved and scripted text.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavik {

// True for a path of non-empty segments separated by '/', none of them "." or "..", with no
// leading '/', no backslash, no NUL or other control character and no drive letter.
bool isSafeAssetPath(std::string_view path);

// Joins a safe resource path to the root; none (and a log line naming the path) when unsafe.
std::optional<std::filesystem::path> assetFile(const std::filesystem::path& root, std::string_view path);

} // namespace tavik
