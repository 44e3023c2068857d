#pragma once
// The lint's check of a sound file under Sounds/: what keeps its bytes from playing ("" when
// nothing). A WAV must be one the game reads (a format of one channel or more and a sample rate,
// then its data, whole). An Ogg Vorbis stream is decoded as far as its three headers and its
// first sound packet, and must end with its end-of-stream page: an empty, garbage or cut-short
// file plays silence or stops early in the game with no word. An Ogg Opus stream is read as far
// as its two headers and a first packet.
#include <string>
#include <string_view>

namespace tavik {

std::string soundFileProblem(std::string_view extension, std::string_view bytes);

} // namespace tavik
