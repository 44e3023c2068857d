#pragma once

#include "Song.h"

#include <string>
#include <string_view>

namespace tavik::musicsynth {

// Reads the note format described in README.md into a Song whose voices hold every note in beats.
// Any mistake throws NoteError with the file name given and the line it is on.
class NoteParser {
public:
    static Song parse(std::string_view text, const std::string& fileName);
    static Song parseFile(const std::string& path);
};

} // namespace tavik::musicsynth
