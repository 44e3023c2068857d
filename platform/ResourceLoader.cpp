/*
 * Maps resource paths to files under a root folder and reads text assets whole. hasText and
 * loadText search through find with the same extension list, so they agree on which file counts.
 * loadText then tells the kinds of failure apart, for the log and for the caller.
 */
#include "platform/ResourceLoader.h"

#include <fstream>
#include <sstream>

#include "platform/AssetPath.h"
#include "platform/Log.h"

namespace tavik {

namespace {
// Text assets are looked up as PATH.json, then PATH.txt, then the bare name.
constexpr std::uintmax_t kMaxTextAsset = 16u << 20;
} // namespace

ResourceLoader::ResourceLoader(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path>
ResourceLoader::find(std::string_view path, std::initializer_list<std::string_view> extensions) const {
    auto base = assetFile(root_, path);
    if (!base) return std::nullopt;
    std::error_code ec;
    for (std::string_view ext : extensions) {
        std::filesystem::path candidate = *base;
        // Appends instead of replacing an extension, so "a.b" becomes "a.b.json".
        candidate += std::string(ext);
        // With an error code passed in, a file system error counts as not found instead of
        // throwing.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

bool ResourceLoader::hasText(std::string_view path) const {
    return find(path, {".json", ".txt", ""}).has_value();
}

std::optional<std::string> ResourceLoader::loadText(std::string_view path, std::string* whyNot) const {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        log::error("text asset \"", path, "\": ", why);
        if (whyNot) *whyNot = std::move(why);
        return std::nullopt;
    };
    auto file = find(path, {".json", ".txt", ""});
    if (!file && !isSafeAssetPath(path)) { // refused, and logged, by find
        if (whyNot) *whyNot = "refused: the path leaves the asset folder";
        return std::nullopt;
    }
    if (!file) {
        log::error("missing text asset \"", path, "\" under ", root_.string());
        if (whyNot) *whyNot = "no such file";
        return std::nullopt;
    }
    std::error_code ec;
    auto size = std::filesystem::file_size(*file, ec);
    if (ec) return fail("unreadable (" + ec.message() + ")");
    // Checked before reading, so an oversized file is not pulled into memory; exactly 16777216
    // bytes still passes.
    if (size > kMaxTextAsset)
        return fail("too large (" + std::to_string(size) + " bytes, the limit is " +
                    std::to_string(kMaxTextAsset) + ")");
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit of the output stream, not of this one, so it loads as an
    // empty text.
    if (!in && !in.eof()) return fail("unreadable (it could not be opened or read)");
    return text.str();
}

} // namespace tavik
