// tavik-musicsynth: renders a note source (.notes) into a 16-bit stereo WAV or an Ogg Vorbis file
// at build time, and checks an encoded file against its source.

#include "AudioStats.h"
#include "EncodingCheck.h"
#include "NoteError.h"
#include "NoteParser.h"
#include "OggVorbisReader.h"
#include "OggVorbisWriter.h"
#include "Renderer.h"
#include "WavWriter.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace tavik::musicsynth;

namespace {

// Returns 2, so that a script can tell a wrong command line from a failed run, which gives 1.
int usage() {
    std::cerr << "usage: tavik-musicsynth [--stats] [--solo VOICE] [--quality Q] IN.notes OUT.wav|OUT.ogg\n"
                 "       tavik-musicsynth --compare IN.notes FILE.ogg\n"
                 "       tavik-musicsynth --check IN.notes...\n";
    return 2;
}

bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    // The size is tested first because s.size() - n would wrap round for a string shorter than the
    // suffix.
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Renders the source as the build encoded it and measures the decoded file against it.
int compare(const std::string& source, const std::string& file) {
    Song song = NoteParser::parseFile(source);
    // main passes the song through the same prepared() before encoding, and the two must stay in
    // step for this comparison to mean anything.
    StereoBuffer rendered = Renderer::render(OggVorbisWriter::prepared(song));
    OggVorbisReader::Decoded decoded = OggVorbisReader::read(file);
    // Frames at different rates do not line up in time, so a comparison would be pointless.
    if (decoded.sampleRate != song.sampleRate) {
        std::cerr << file << ": " << decoded.sampleRate << " Hz, the source renders at " << song.sampleRate
                  << " Hz\n";
        return 1;
    }
    EncodingCheck::Limits limits;
    limits.loop = song.loop;
    // The ceiling is the one the source asks for, taken from the song as parsed and not from the
    // prepared copy.
    limits.peakCeilingDb = song.peakDb;
    // Short bursts of noise (a whoosh, a tick) come through a little less exactly than music.
    limits.rmsToleranceDb = song.loop ? 0.1 : 0.3;
    EncodingCheck::Result r = EncodingCheck::compare(rendered, decoded, limits);
    std::cout << file << ": " << r.describe(song.loop) << "\n";
    for (const std::string& problem : r.problems)
        std::cerr << file << ": " << problem << "\n";
    return r.ok() ? 0 : 1;
}

} // namespace

// Options and file names may come in any order. When both are given, --check wins over --compare.
int main(int argc, char** argv) {
    bool stats = false, check = false, compareMode = false;
    std::string solo;
    std::optional<float> quality;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        // As the very last argument, --solo and --quality have no value to take. They then fall
        // through to the unknown-option branch and give the usage text.
        if (std::strcmp(argv[i], "--stats") == 0) {
            stats = true;
        } else if (std::strcmp(argv[i], "--solo") == 0 && i + 1 < argc) {
            solo = argv[++i];
        } else if (std::strcmp(argv[i], "--quality") == 0 && i + 1 < argc) {
            char* end = nullptr;
            quality = std::strtof(argv[++i], &end);
            // Text after the number, as in '0.5x', leaves end short of the terminator and is
            // refused.
            if (*end != '\0' || *quality < -0.1f || *quality > 1.0f) return usage();
        } else if (std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else if (std::strcmp(argv[i], "--compare") == 0) {
            compareMode = true;
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            // A lone '-' does not come here: it counts as a file name.
            return usage();
        } else {
            files.emplace_back(argv[i]);
        }
    }
    if (check ? files.empty() : files.size() != 2) return usage();
    try {
        if (check) {
            // Parsing is the whole check. The first bad file throws and ends the run, so later
            // ones are not looked at.
            for (const std::string& f : files)
                NoteParser::parseFile(f);
            return 0;
        }
        if (compareMode) return compare(files[0], files[1]);
        Song song = NoteParser::parseFile(files[0]);
        if (!solo.empty()) {
            // For mixing by ear: only the named voice, levelled as usual.
            std::erase_if(song.voices, [&](const Voice& v) { return v.name != solo; });
            if (song.voices.empty()) throw std::runtime_error("no voice named '" + solo + "'");
        }
        const bool ogg = endsWith(files[1], ".ogg");
        // Has to come before render(), so that the audio is made from the adjusted song. A WAV is
        // rendered from the song as parsed.
        if (ogg) song = OggVorbisWriter::prepared(std::move(song));
        StereoBuffer audio = Renderer::render(song);
        if (ogg)
            OggVorbisWriter::write(files[1], audio, song.sampleRate,
                                   quality.value_or(OggVorbisWriter::defaultQuality(song)), song.loop);
        else
            WavWriter::write(files[1], audio, song.sampleRate);
        // The figures come from the audio before encoding, hence the '(rendered)' mark for Ogg.
        if (stats)
            std::cout << files[1] << ": " << AudioStats::measure(audio, song.sampleRate).describe(song.loop)
                      << (ogg ? " (rendered)" : "") << "\n";
        return 0;
    } catch (const NoteError& e) {
        // The text already begins with file and line, so the program name is left out.
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "tavik-musicsynth: " << e.what() << "\n";
        return 1;
    }
}
