#pragma once

#include "Song.h"
#include "StereoBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavik::musicsynth {

// Ogg Vorbis through libvorbisenc, variable bit rate at a quality from -0.1 (smallest) to 1.0.
// The decoded file has exactly the frames it was given (the last page's granule position cuts
// the final block). One logical stream with a fixed serial number: the same buffer gives the
// same bytes.
//
// A loop is written with LOOP_CONTEXT frames of itself on either side, its last frames before it
// and its first after it, and its place in the comments LOOPSTART and LOOPLENGTH (in frames),
// which SDL_mixer's music player follows: it plays on to the loop's end and goes back to its
// start. A lossy coder codes a stream's first and last block worse than the rest, as it has no
// neighbours to lap them with; with the context around it, the loop's own first and last frames
// sit in the middle of the stream, and the seam sounds like any other moment of the track. The
// context is 64 ms on each side at 32 kHz; played from the top, a track starts with the last
// 64 ms of its own loop, which is what every repeat hears there too.
class OggVorbisWriter {
public:
    static constexpr size_t LOOP_CONTEXT = 2048;

    // Music is levelled by RMS and rides its limiter's ceiling, and lossy coding lifts peaks by
    // up to about 1.5 dB: music for Ogg is limited this much lower, so that what the player
    // decodes peaks where the source says. Effects, levelled to a single peak, are left alone.
    static constexpr double MUSIC_PEAK_HEADROOM_DB = 1.5;
    // The qualities the game's files use: music small (about 80 kbit/s at 32 kHz stereo),
    // effects near transparent, as they are short and played decoded.
    static constexpr float MUSIC_QUALITY = 0.25f;
    static constexpr float EFFECT_QUALITY = 0.6f;

    // The song as it is rendered for Ogg (the ceiling lowered for music).
    static Song prepared(Song song);
    static float defaultQuality(const Song& song) { return song.loop ? MUSIC_QUALITY : EFFECT_QUALITY; }

    // Throws std::runtime_error when the encoder refuses the rate or the quality.
    static std::vector<uint8_t> encode(const StereoBuffer& buffer, int sampleRate, float quality, bool loop);
    static void write(const std::string& path, const StereoBuffer& buffer, int sampleRate, float quality,
                      bool loop);
};

} // namespace tavik::musicsynth
