#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavik::musicsynth {

// Writes through a temporary file renamed into place, so a failed build never leaves half a file
// where the game looks. Throws std::runtime_error when the file cannot be written.
void writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace tavik::musicsynth
