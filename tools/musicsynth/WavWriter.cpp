/*
 * Builds a whole WAV file in memory, a 44-byte header and then interleaved left and right samples,
 * and passes the bytes on to be written. Numbers are split up low byte first by shifting, so the
 * result does not depend on the byte order of the machine.
 */
#include "WavWriter.h"

#include "FileOutput.h"

#include <algorithm>
#include <cmath>

namespace tavik::musicsynth {

namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

int16_t quantise(float x) {
    // Full scale maps to +-32767. Louder samples are clamped before the cast, as a value outside
    // the range of int16_t has no defined conversion from double.
    double v = std::round(static_cast<double>(x) * 32767.0);
    return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

} // namespace

std::vector<uint8_t> WavWriter::encode(const StereoBuffer& buffer, int sampleRate) {
    const uint32_t channels = 2, bits = 16;
    const uint32_t blockAlign = channels * bits / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(buffer.frames()) * blockAlign;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts what follows this field: 100 frames make 400 data bytes, so 436 is stored.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, channels);
    put32(out, static_cast<uint32_t>(sampleRate));
    put32(out, static_cast<uint32_t>(sampleRate) * blockAlign);
    put16(out, blockAlign);
    put16(out, bits);
    putTag(out, "data");
    put32(out, dataBytes);
    for (size_t i = 0; i < buffer.frames(); ++i) {
        put16(out, static_cast<uint16_t>(quantise(buffer.left[i])));
        put16(out, static_cast<uint16_t>(quantise(buffer.right[i])));
    }
    return out;
}

void WavWriter::write(const std::string& path, const StereoBuffer& buffer, int sampleRate) {
    writeFileAtomically(path, encode(buffer, sampleRate));
}

} // namespace tavik::musicsynth
