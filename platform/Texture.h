#pragma once
// A picture asset ("IMG/BG/CLASSROOM" -> IMG/BG/CLASSROOM.png). The model knows the path, the
// file and the size (read from the PNG header); the pixels are the backend's, which keeps
// what it needs in `native` the first time it draws the texture.
#include <filesystem>
#include <memory>
#include <string>

namespace tavik {

struct Texture {
    std::string path;
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    mutable std::shared_ptr<void> native;
};
using TexturePtr = std::shared_ptr<const Texture>;

} // namespace tavik
