#pragma once
// A font face asset ("Fonts/Roman" -> Fonts/Roman.ttf or .otf); the backend opens the file.
#include <filesystem>
#include <memory>
#include <string>

namespace tavik {

struct Font {
    std::string path;
    std::filesystem::path file;
    mutable std::shared_ptr<void> native;
};
using FontPtr = std::shared_ptr<const Font>;

} // namespace tavik
