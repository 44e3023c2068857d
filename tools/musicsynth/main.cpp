// tavik-musicsynth: renders a note source (.notes) into a 16-bit stereo WAV at build time.

#include "AudioStats.h"
#include "NoteError.h"
#include "NoteParser.h"
#include "Renderer.h"
#include "WavWriter.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

using namespace tavik::musicsynth;

namespace {

int usage() {
    std::cerr << "usage: tavik-musicsynth [--stats] [--solo VOICE] IN.notes OUT.wav\n"
                 "       tavik-musicsynth --check IN.notes...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool stats = false, check = false;
    std::string solo;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--stats") == 0) {
            stats = true;
        } else if (std::strcmp(argv[i], "--solo") == 0 && i + 1 < argc) {
            solo = argv[++i];
        } else if (std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            return usage();
        } else {
            files.emplace_back(argv[i]);
        }
    }
    if (check ? files.empty() : files.size() != 2) return usage();
    try {
        if (check) {
            for (const std::string& f : files)
                NoteParser::parseFile(f);
            return 0;
        }
        Song song = NoteParser::parseFile(files[0]);
        if (!solo.empty()) {
            // For mixing by ear: only the named voice, levelled as usual.
            std::erase_if(song.voices, [&](const Voice& v) { return v.name != solo; });
            if (song.voices.empty()) throw std::runtime_error("no voice named '" + solo + "'");
        }
        StereoBuffer audio = Renderer::render(song);
        WavWriter::write(files[1], audio, song.sampleRate);
        if (stats)
            std::cout << files[1] << ": " << AudioStats::measure(audio, song.sampleRate).describe(song.loop)
                      << "\n";
        return 0;
    } catch (const NoteError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "tavik-musicsynth: " << e.what() << "\n";
        return 1;
    }
}
