/*
 * Checks resource paths purely as text and joins the accepted ones to the asset root. assetFile()
 * runs the check first, so a refused path never becomes a file name, and neither function looks at
 * the disk.
 */
#include "platform/AssetPath.h"

#include "platform/Log.h"

namespace tavik {

bool isSafeAssetPath(std::string_view path) {
    if (path.empty() || path.size() > 512) return false;
    if (path.front() == '/') return false;
    std::size_t start = 0;
    // The <= gives a trailing '/' one more round: "IMG/" comes back with start 4, finds an empty
    // segment and is refused, while "IMG/A" leaves with start 6.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment) {
            auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> assetFile(const std::filesystem::path& root, std::string_view path) {
    if (!isSafeAssetPath(path)) {
        log::error("refused resource path outside the asset root: \"", path, "\"");
        return std::nullopt;
    }
    return root / std::filesystem::path(std::string(path));
}

} // namespace tavik
