#pragma once
// The command line of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace tavik {

struct AppOptions {
    std::string assets;  // empty: the packaged asset folder found next to the program
    std::string dataDir; // empty: $XDG_DATA_HOME/tavik or ~/.local/share/tavik
    bool headless = false;
    std::optional<long> frames;
    std::string screenshot;
    int windowWidth = 540, windowHeight = 960;
    bool fullscreen = false;
    std::optional<std::uint64_t> seed;
    log::Level logLevel = log::Level::Info;
    std::string scene; // a scene to open instead of the game's first one
    struct NewRun {
        std::string name;
        std::string gender;
        int semester = 1;
        std::string language; // empty: the stored one
    };
    std::optional<NewRun> newRun;       // the developer start
    bool developer = false;             // the cheat panel in play (F9)
    std::string renderer = "automatic"; // automatic, accelerated or software
    long bench = 0;                     // frames of the drawing benchmark (0: none)
    bool help = false;
};

extern const char* const kAppUsage;

// Parses argv[1..]; none and the reason when an option is unknown or its value is bad.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error);

} // namespace tavik
