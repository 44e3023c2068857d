#pragma once
// Where a program of the game finds the packaged asset folder when it is not told: the build's
// (assets/ beside the program's app/ folder: build/assets for build/app/tavik), or the installed
// one, which `cmake --install` puts at TAVIK_INSTALLED_ASSETS from the program's folder
// (bin/../share/tavik). The program's own place comes from /proc/self/exe, so a program started
// through PATH, whose argv[0] is a bare name, finds its folder too.
#include <filesystem>
#include <initializer_list>

namespace tavik {

inline std::filesystem::path defaultAssetFolder(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::weakly_canonical(fs::path(argv0), ec);
    const fs::path dir = self.parent_path();
    const fs::path build = dir.parent_path() / "assets";
#ifdef TAVIK_INSTALLED_ASSETS
    const fs::path installed = (dir / TAVIK_INSTALLED_ASSETS).lexically_normal();
#else
    const fs::path installed = build;
#endif
    for (const fs::path& candidate : {dir / "assets", build, installed})
        if (fs::is_directory(candidate, ec)) return candidate;
    return build;
}

} // namespace tavik
