/*
 * Turns the program's arguments into an AppOptions, or into a one-line reason why they cannot be
 * used. A single pass from left to right compares each argument with the known options, takes a
 * value from the argument after it where one is needed, and checks it before storing it. The first
 * failure ends the pass and drops what was gathered so far, so main sees either a full set of
 * options or none. Rules that span several options, such as a screenshot needing the window, are
 * left to main.
 */
#include "AppOptions.h"

#include <charconv>

#include "record/NameRule.h"

namespace tavik {

// Printed as it stands: on stdout for --help, and on stderr below the reason when parsing fails.
// Nothing ties the text to the parser, so an option added or changed below has to be edited here
// as well.
const char* const kAppUsage = R"(Usage: tavik [options]

  --assets DIR       the packaged asset folder (default: the one installed with the game)
  --data-dir DIR     where preferences, screenshots and the log file live (default:
                     the system's folder for the game, ~/.local/share/Tavik/Tavik on
                     Linux; headless: $XDG_DATA_HOME/tavik, or ~/.local/share/tavik)
  --headless         no window and no sound: the runtime's deterministic backend
  --frames N         quit after N frames (headless runs 60 frames unless told)
  --screenshot FILE  save the last frame as a PNG before quitting (needs the window)
  --window WxH       the window's size in pixels (default 540x960, portrait)
  --fullscreen       start in fullscreen
  --seed N           seed of the random source (default: from the clock)
  --log-level LEVEL  debug, info, warning, error or off (default info)
  --scene NAME       open the scene Scenes/NAME of the assets instead of the game
                     (the test scenes: TestWindow, TestBusy; the typewriter
                     diagnostics: DevTools)
  --new-run NAME,GENDER[,SEMESTER[,LANGUAGE]]
                     developer start: register a new run (GENDER COWOK or CEWEK,
                     SEMESTER 1 to 7, where 7 is the ending; LANGUAGE English,
                     Indonesia or Korea, default the stored one or Indonesia) and go
                     straight into play
  --developer        developer build: in play, F9 (or the DEV tab) opens the stat
                     cheats; Escape closes them
  --renderer KIND    automatic (default: accelerated where there is one), accelerated
                     or software
  --bench N          draw N frames as fast as possible, redrawing each one, and print
                     the frame times (typing labels named Typing* type as they go)
  --help             this text
)";

namespace {
// True only if the whole text is one number that fits N. The end pointer check refuses trailing
// characters, as in "12x"; empty text, a leading space or a plus sign fail too, and so does "-1"
// when N is unsigned.
template <typename N> bool number(const std::string& text, N& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
} // namespace

// The error must be empty on entry, because some branches write their own message only if none is
// there yet. A repeated option overwrites the earlier one.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop does not read it as an option. Whatever follows is
        // taken, even text starting with dashes. The pointer leads into args, so callers copy the
        // string.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        // Parsing goes on after this, so a bad option later in the line still gives an error
        // instead of the help.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--developer") {
            o.developer = true;
        } else if (a == "--scene") {
            const std::string* v = value("--scene");
            if (!v) return std::nullopt;
            // The name has to be a single path component; two dots in a row are refused anywhere,
            // even in "a..b".
            if (v->empty() || v->find('/') != std::string::npos || v->find('\\') != std::string::npos ||
                v->find("..") != std::string::npos) {
                error = "--scene needs the name of a scene, for example TestWindow";
                return std::nullopt;
            }
            o.scene = *v;
        } else if (a == "--new-run") {
            const std::string* v = value("--new-run");
            if (!v) return std::nullopt;
            const std::size_t comma = v->find(',');
            // A missing comma passes npos on to the next search. "Ann,CEWEK,7" gives comma 3,
            // second 9 and third npos.
            const std::size_t second = comma == std::string::npos ? comma : v->find(',', comma + 1);
            const std::size_t third = second == std::string::npos ? second : v->find(',', second + 1);
            AppOptions::NewRun run;
            run.name = NameRule::clean(v->substr(0, comma)); // bad bytes and control characters go
            // Without a second comma the length is a huge number, which substr cuts at the end of
            // the text.
            run.gender = comma == std::string::npos ? "" : v->substr(comma + 1, second - comma - 1);
            // The name is tested after cleaning, so one that loses all its characters is refused.
            // The gender must match in capitals.
            bool ok = !run.name.empty() && (run.gender == "COWOK" || run.gender == "CEWEK");
            // Left out, the semester stays 1; present but empty, as in "Ann,COWOK,", it fails as a
            // number.
            if (ok && second != std::string::npos)
                ok = number(v->substr(second + 1, third - second - 1), run.semester) && run.semester >= 1 &&
                     run.semester <= 7;
            if (ok && third != std::string::npos) {
                // Takes all the rest, so a further comma ends up in the language and fails the
                // comparison.
                run.language = v->substr(third + 1);
                ok = run.language == "English" || run.language == "Indonesia" || run.language == "Korea";
            }
            if (!ok) {
                error =
                    "--new-run is NAME,GENDER[,SEMESTER[,LANGUAGE]]: GENDER COWOK or CEWEK, SEMESTER 1 to 7, "
                    "LANGUAGE English, Indonesia or Korea";
                return std::nullopt;
            }
            o.newRun = run;
        } else if (a == "--renderer") {
            const std::string* v = value("--renderer");
            if (!v) return std::nullopt;
            // main treats any other word as automatic, so a misspelling is caught only here.
            if (*v != "automatic" && *v != "accelerated" && *v != "software") {
                error = "--renderer is automatic, accelerated or software";
                return std::nullopt;
            }
            o.renderer = *v;
        } else if (a == "--bench") {
            const std::string* v = value("--bench");
            long n = 0;
            // Zero is refused because a bench of 0 means no benchmark.
            if (!v || !number(*v, n) || n < 1) {
                // Keeps the "needs a value" message if the lookup has already set it.
                if (error.empty()) error = "--bench needs a number of frames of 1 or more";
                return std::nullopt;
            }
            o.bench = n;
        } else if (a == "--assets" || a == "--data-dir" || a == "--screenshot") {
            // Still names the option after i has moved, since a is bound to the element and not to
            // the index.
            const std::string* v = value(a.c_str());
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = a + " needs a non-empty value";
                return std::nullopt;
            }
            (a == "--assets" ? o.assets : a == "--data-dir" ? o.dataDir : o.screenshot) = *v;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            long n = 0;
            if (!v || !number(*v, n) || n < 0) {
                if (error.empty()) error = "--frames needs a whole number of 0 or more";
                return std::nullopt;
            }
            // Zero differs from not given: headless, 0 runs no frames and an absent value runs 60.
            o.frames = n;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            std::uint64_t n = 0;
            if (!v || !number(*v, n)) {
                if (error.empty()) error = "--seed needs a whole number";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--window") {
            const std::string* v = value("--window");
            if (!v) return std::nullopt;
            auto x = v->find('x');
            int w = 0, h = 0;
            // For "540x960" the parts are "540" and "960"; "540x960x2" fails because "960x2" is
            // not a whole number. Width runs from 90 and height from 160, both up to 16384.
            if (x == std::string::npos || !number(v->substr(0, x), w) || !number(v->substr(x + 1), h) ||
                w < 90 || h < 160 || w > 16384 || h > 16384) {
                error = "--window needs WIDTHxHEIGHT, for example 540x960";
                return std::nullopt;
            }
            o.windowWidth = w;
            o.windowHeight = h;
        } else if (a == "--log-level") {
            const std::string* v = value("--log-level");
            if (!v || !log::parseLevel(*v, o.logLevel)) {
                if (error.empty()) error = "--log-level is debug, info, warning, error or off";
                return std::nullopt;
            }
        } else {
            // Stray words land here, and so does "--frames=10", because a value must be an
            // argument of its own.
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

} // namespace tavik
