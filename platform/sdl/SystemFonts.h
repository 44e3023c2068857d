#pragma once
// The faces the system itself ships, where its desktop keeps them: the last resort of the text
// when none of the game's own fonts opens (a broken or half-removed install), so the player
// still reads the screens (and the note that says what is wrong) instead of a wordless game.
// Latin faces first, then faces with Hangul for the Korean screens.
#include <filesystem>
#include <vector>

namespace tavik {

struct SystemFonts {
    // The well-known places of the common faces on Linux, Android, macOS and Windows.
    static const std::vector<std::filesystem::path>& knownPlaces();
    // Those of places that are files, in the order given.
    static std::vector<std::filesystem::path> present(const std::vector<std::filesystem::path>& places);
};

} // namespace tavik
