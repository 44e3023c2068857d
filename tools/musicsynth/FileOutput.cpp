/*
 * Writes the bytes to a sibling path ending in .part and then renames that to the target, throwing
 * when a checked step fails.
 */
#include "FileOutput.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tavik::musicsynth {

void writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path target(path);
    std::filesystem::path temp = target;
    temp += ".part";
    {
        // The enclosing block closes the stream before the rename, which some platforms refuse for
        // an open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temp.string());
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        // The messages below do not use ec, so overwriting it here loses nothing.
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("cannot move " + temp.string() + " to " + target.string());
    }
}

} // namespace tavik::musicsynth
