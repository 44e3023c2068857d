// tavik-story: the story tools.
//   tavik-story lint [--assets DIR]
//   tavik-story walk --assets DIR --language L --gender G --semester S [--seed N]
//                    [--answers LIST] [--record FILE] [--restart-after K]
//   tavik-story play --assets DIR --language L --gender G [--name NAME] [--seed N]
//                    [--answers LIST | --policy first|random|careful|romance:NAME] [--second-chance
//                    never|always]
//                    [--data-dir DIR] [--max-events N] [--story-seed N]
//                    [--report-saves on|off] [--switch-language L]
//   tavik-story sim --assets DIR --language L --gender G --policy first|random|careful [--runs N]
//                   [--jobs J] [--seed S] [--second-chance never|always] [--format json|table]
//                   [--chart FILE.svg]
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "DialogueFitCheck.h"
#include "GameFilesCheck.h"
#include "SceneCheck.h"
#include "app/AssetFolder.h"
#include "devtools/ScreenPlay.h"
#include "devtools/ScreenSim.h"
#include "platform/Log.h"
#include "platform/ResourceLoader.h"
#include "platform/headless/FixedAdvanceTextMeasure.h"
#if TAVIK_HAVE_SDL
#include "platform/sdl/FontMeasure.h"
#endif
#include "story/StoryLint.h"
#include "story/StoryWalk.h"

namespace {

using namespace tavik;

// Kept apart from the 1 that lint returns for problems, so a calling script can tell a command
// that could not run from content that failed.
constexpr int EXIT_USAGE = 2;

// This text is kept in step by hand: a new option also has to be listed in main's call of
// Options::parse and read in its command's function.
constexpr const char* USAGE =
    "usage:\n"
    "  tavik-story lint [--assets DIR]\n"
    "      checks every packaged script, both picture lists, the Localization table, every\n"
    "      scene under Scenes/ (built as the game builds it, and those the game loads by name\n"
    "      present), every font under Fonts/, every sound under Sounds/ (an Ogg decoded to\n"
    "      its first sound packet), the banner and achievement id tables and every CG named;\n"
    "      prints PATH:ROW: message per problem and exits 1 when there is any; warns (without\n"
    "      failing) of an answer worse than the other in everything and of numbers written\n"
    "      as digits that differ between the languages of an event; lays every text out in\n"
    "      the dialogue box with the game's faces: a warning where a text with answers reaches\n"
    "      them, a problem where a whole line would lie under them or past the box\n"
    "  tavik-story walk --assets DIR --language L --gender G --semester S [--seed N]\n"
    "                   [--answers LIST] [--record FILE] [--restart-after K]\n"
    "      plays one semester script and prints one JSON line per event and an end line;\n"
    "      LIST is comma-separated 0 or 1 (none: 0 every time); FILE a stored record to resume\n"
    "  tavik-story play --assets DIR --language L --gender G [--name NAME] [--seed N]\n"
    "                   [--answers LIST | --policy first|random|careful|romance:NAME]\n"
    "                   [--second-chance never|always] [--data-dir DIR] [--max-events N]\n"
    "                   [--story-seed N] [--report-saves on|off] [--switch-language L]\n"
    "      plays the whole game headless through its screens (taps and the back key, as a\n"
    "      player) and prints one JSON line per event, answer, alert, exam, game over, second\n"
    "      chance and win, then an end line; DIR a data folder with a run in progress continues it;\n"
    "      --story-seed replays the story draws of a logged \"story seed N\";\n"
    "      --report-saves on adds flushed lines for every record handed to the disk and saved\n"
    "      (the kill soak's); --switch-language L changes the language in the settings first\n"
    "  tavik-story sim --assets DIR --language L --gender G --policy first|random|careful|romance:NAME\n"
    "                  [--runs N] [--jobs J] [--seed S] [--second-chance never|always]\n"
    "                  [--format json|table] [--chart FILE.svg]\n"
    "      plays N whole runs through the screens (run k with seed S+k, J worker processes,\n"
    "      the cores by default) and reports how they end: each ending, each game-over cause\n"
    "      per semester, the survival curve by semester and day, the share of events, gallery\n"
    "      CGs and achievement slots reached, the second chances used; --chart writes the\n"
    "      survival curve and the endings as SVG; exits 1 when a run got stuck or broke the\n"
    "      record's invariants, which play and sim check after every answer\n";

// The options after the command: --name value pairs, each name at most once.
struct Options {
    // std::less<> lets get look a name up by string_view without building a string first.
    std::map<std::string, std::string, std::less<>> values;
    // Empty when parsing succeeded. When it is set, values may hold the pairs read before the
    // fault and must not be used.
    std::string error;

    // Reads the arguments in pairs and stops at the first fault. {"--seed", "7", "--runs", "3"}
    // gives seed 7 and runs 3. The text after a name is its value whatever it looks like, so
    // "--name --seed" sets the name to "--seed".
    static Options parse(const std::vector<std::string>& args,
                         std::initializer_list<std::string_view> known) {
        Options o;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& name = args[i];
            bool isKnown = false;
            for (auto k : known)
                isKnown = isKnown || name == k;
            // Tested before the value is looked for, so a mistyped last option is told as unknown
            // and not as lacking a value.
            if (!isKnown) {
                o.error = "unknown option " + name;
                return o;
            }
            if (i + 1 >= args.size()) {
                o.error = name + " needs a value";
                return o;
            }
            // ++i steps onto the value, and the loop's own step then reaches the next name.
            // emplace does not overwrite, so its false result is what shows a repeated option.
            if (!o.values.emplace(name, args[++i]).second) {
                o.error = name + " is given twice";
                return o;
            }
        }
        return o;
    }
    // nullopt means not given, which the commands keep apart from a value that is given but empty.
    std::optional<std::string> get(std::string_view name) const {
        auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

// Takes the text only when the whole of it is a number that fits the type: "12" passes, while
// "12x", "", " 12" and "+12" do not, and "-1" is refused for the unsigned seeds. A number too
// large for the type is refused as well, not cut down.
template <typename Number> std::optional<Number> parseNumber(const std::string& text) {
    Number value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Returns the exit code so that a caller can report and leave in one statement.
int usageError(const std::string& message) {
    std::cerr << "tavik-story: " << message << "\n" << USAGE;
    return EXIT_USAGE;
}

// The packaged asset folder of the build, or the installed one.
std::filesystem::path defaultAssets(const char* argv0) {
    return defaultAssetFolder(argv0);
}

// Prints its own message when there is no folder, so the commands only have to return EXIT_USAGE.
// A folder named with --assets is used or refused; the default is not tried in its place.
std::optional<std::filesystem::path> assetsOption(const Options& o, const char* argv0) {
    std::filesystem::path dir =
        o.get("--assets") ? std::filesystem::path(*o.get("--assets")) : defaultAssets(argv0);
    // With an error code the test does not throw: a path that cannot be looked at counts as no
    // folder.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::cerr << "tavik-story: no asset folder at " << dir.string() << "\n";
        return std::nullopt;
    }
    return dir;
}

// The dialogue box's layout check, measured with the game's own faces where the tool has the
// window's text measurement (the headless one's approximation otherwise).
int checkDialogueFit(const ResourceLoader& resources, ContentProblems& problems, ContentProblems& warnings) {
    auto box = DialogueFitCheck::readBox(resources, problems);
    // readBox has already put the reason among the problems, so the lint still fails although no
    // text was laid out.
    if (!box) return 0;
#if TAVIK_HAVE_SDL
    // readBox gives a Box only when both faces were found, so the two font pointers can be
    // followed here. If the faces cannot be opened, control falls through to the approximate
    // measure below.
    if (auto fonts = FontMeasure::open(box->roman.font->file, {box->hangul.font->file}))
        return DialogueFitCheck::check(resources, fonts->measure(), *box, problems, warnings);
#endif
    const FixedAdvanceTextMeasure approximate;
    return DialogueFitCheck::check(resources, approximate, *box, problems, warnings);
}

// Runs the story checks, then the dialogue layout, then the game files. The later checks append to
// the lists in the first one's report, so printing waits until all three are done. Problems go out
// before warnings, and the summary comes last.
int lint(const Options& o, const char* argv0) {
    auto dir = assetsOption(o, argv0);
    if (!dir) return EXIT_USAGE;
    ResourceLoader resources(*dir);
    std::unique_ptr<SceneCheck> checkScene;
    // The constructor throws when it cannot make its data folder. Without it no scene could be
    // checked, so the command ends here with the usage code and not with the 1 that means faulty
    // content.
    try {
        checkScene = std::make_unique<SceneCheck>(*dir);
    } catch (const std::exception& e) {
        std::cerr << "tavik-story lint: " << e.what() << "\n";
        return EXIT_USAGE;
    }
    // One SceneCheck serves every scene the lint asks for; it is captured by reference and lives
    // until this function returns.
    auto report = StoryLint::run(resources, [&](const std::string& scene) { return (*checkScene)(scene); });
    const int dialogueTexts = checkDialogueFit(resources, report.problems, report.warnings);
    const GameFilesCheck::Counts files = GameFilesCheck::run(resources, report.problems);
    for (const auto& problem : report.problems)
        std::cout << problem.text() << "\n";
    // The word "warning" is put in here, so these lines can be told from problems, which are
    // printed in their own text form.
    for (const auto& warning : report.warnings)
        std::cout << warning.path << ":" << warning.row << ": warning: " << warning.message << "\n";
    std::cout << "tavik-story lint: " << report.summary() << ", " << dialogueTexts
              << " dialogue texts laid out (and " << files.sounds << " sounds, " << files.cgs << " CGs)\n";
    // Warnings alone leave the exit code at 0.
    return report.problems.empty() ? 0 : 1;
}

// Turns the options into StoryWalkOptions and leaves the rest to StoryWalk::run. Numbers and the
// answer list are checked here, but language, gender and semester are passed on as optionals, so a
// missing one is not noticed in this function.
int walk(const Options& o, const char* argv0) {
    StoryWalkOptions w;
    auto dir = assetsOption(o, argv0);
    if (!dir) return EXIT_USAGE;
    w.assets = *dir;
    w.language = o.get("--language");
    w.gender = o.get("--gender");
    if (auto s = o.get("--semester")) {
        w.semester = parseNumber<int>(*s);
        // The empty optional is tested first; only then may the number be read. 0 and negative
        // numbers are refused along with text that is no number.
        if (!w.semester || *w.semester < 1) return usageError("--semester takes a number from 1");
    }
    if (auto s = o.get("--seed")) {
        auto seed = parseNumber<std::uint64_t>(*s);
        if (!seed) return usageError("--seed takes a whole number");
        w.seed = *seed;
    }
    if (auto s = o.get("--answers")) {
        w.answers = StoryWalk::parseAnswers(*s);
        // An empty result means the list could not be read. Without this test a mistyped list
        // would look the same as no --answers at all.
        if (!w.answers) return usageError("--answers takes a comma-separated list of 0 and 1");
    }
    if (auto s = o.get("--restart-after")) {
        w.restartAfter = parseNumber<int>(*s);
        if (!w.restartAfter || *w.restartAfter < 1)
            return usageError("--restart-after takes a number from 1");
    }
    if (auto file = o.get("--record")) {
        // Opened as binary so that the record's bytes reach the walk unchanged.
        std::ifstream in(*file, std::ios::binary);
        if (!in) {
            std::cerr << "tavik-story walk: cannot read the record " << *file << "\n";
            // The command line itself was well formed, so this is a failure of the walk and does
            // not print the usage text.
            return StoryWalk::EXIT_FAILED;
        }
        std::ostringstream text;
        text << in.rdbuf();
        w.recordText = text.str();
    }
    return StoryWalk::run(w, std::cout, std::cerr);
}

// The language and the route that play and sim require; the problem when one is missing or wrong.
std::optional<std::string> readRoute(const Options& o, std::string& language, std::string& gender) {
    // Returns the message for usageError, or nullopt when all is well. The names must match
    // exactly, case included.
    auto l = o.get("--language");
    if (!l || (*l != "Indonesia" && *l != "English" && *l != "Korea"))
        return "--language is Indonesia, English or Korea";
    auto g = o.get("--gender");
    if (!g || (*g != "COWOK" && *g != "CEWEK")) return "--gender is COWOK or CEWEK";
    // Written only after both options have passed, so a refused call leaves the caller's strings
    // untouched.
    language = *l;
    gender = *g;
    return std::nullopt;
}

// Checks every option before the run begins, so a bad value costs no playing time. An option that
// is not given leaves the default of ScreenPlayOptions in place.
int play(const Options& o, const char* argv0) {
    ScreenPlayOptions p;
    auto dir = assetsOption(o, argv0);
    if (!dir) return EXIT_USAGE;
    p.assets = *dir;
    if (auto error = readRoute(o, p.language, p.gender)) return usageError(*error);
    if (auto v = o.get("--name")) {
        // "--name" followed by an empty argument does parse as a pair, so the empty name has to be
        // refused here.
        if (v->empty()) return usageError("--name takes a name");
        p.name = *v;
    }
    if (auto v = o.get("--seed")) {
        auto seed = parseNumber<std::uint64_t>(*v);
        if (!seed) return usageError("--seed takes a whole number");
        p.seed = *seed;
    }
    if (auto v = o.get("--story-seed")) {
        auto seed = parseNumber<std::uint64_t>(*v);
        if (!seed) return usageError("--story-seed takes a whole number");
        p.storySeed = *seed;
    }
    // Both say how questions are answered, so giving the two together is refused rather than
    // letting one win silently.
    if (o.get("--answers") && o.get("--policy"))
        return usageError("--answers and --policy exclude each other");
    if (auto v = o.get("--answers")) {
        p.answers = StoryWalk::parseAnswers(*v);
        if (!p.answers) return usageError("--answers takes a comma-separated list of 0 and 1");
    }
    if (auto v = o.get("--policy")) {
        auto policy = ScreenPlay::parsePolicy(*v);
        if (!policy) return usageError("--policy is first, random, careful or romance:NAME");
        // The parsed policy has two parts, the kind and a person, and both have to be handed on
        // together.
        p.policy = policy->policy;
        p.romance = policy->person;
    }
    if (auto v = o.get("--second-chance")) {
        if (*v != "never" && *v != "always") return usageError("--second-chance is never or always");
        // The test above leaves just two words, so one comparison settles the choice; anything but
        // "always" is "never" by now. The on/off and json/table options work the same way.
        p.secondChance = *v == "always";
    }
    // Taken as given, without a test that the folder exists.
    if (auto v = o.get("--data-dir")) p.dataDir = *v;
    if (auto v = o.get("--report-saves")) {
        if (*v != "on" && *v != "off") return usageError("--report-saves is on or off");
        p.reportSaves = *v == "on";
    }
    if (auto v = o.get("--switch-language")) {
        if (*v != "Indonesia" && *v != "English" && *v != "Korea")
            return usageError("--switch-language is Indonesia, English or Korea");
        p.switchLanguage = *v;
    }
    if (auto v = o.get("--max-events")) {
        auto n = parseNumber<int>(*v);
        if (!n || *n < 1) return usageError("--max-events takes a number from 1");
        p.maxEvents = *n;
    }
    return ScreenPlay::run(p, std::cout, std::cerr);
}

// Gathers the options for a series of runs. It shares the route and policy readers with play, so
// both commands accept the same words, but here a policy is required.
int sim(const Options& o, const char* argv0) {
    ScreenSimOptions s;
    auto dir = assetsOption(o, argv0);
    if (!dir) return EXIT_USAGE;
    s.assets = *dir;
    if (auto error = readRoute(o, s.language, s.gender)) return usageError(*error);
    if (auto v = o.get("--runs")) {
        auto runs = parseNumber<int>(*v);
        if (!runs || *runs < 1) return usageError("--runs takes a number from 1");
        s.runs = *runs;
    }
    // hardware_concurrency may answer 0 when the number is not known, and max then makes it 1;
    // with 8 it stays 8. This default is set before --jobs is read so that the option can replace
    // it.
    s.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (auto v = o.get("--jobs")) {
        auto jobs = parseNumber<int>(*v);
        if (!jobs || *jobs < 1) return usageError("--jobs takes a number from 1");
        s.jobs = *jobs;
    }
    // Parsed whether or not the option was given, with empty text in place of a missing one; play,
    // by contrast, skips this step and keeps its default.
    auto policy = ScreenPlay::parsePolicy(o.get("--policy").value_or(""));
    if (!policy) return usageError("--policy is first, random, careful or romance:NAME");
    s.policy = policy->policy;
    s.romance = policy->person;
    if (auto v = o.get("--seed")) {
        auto seed = parseNumber<std::uint64_t>(*v);
        if (!seed) return usageError("--seed takes a whole number");
        s.seed = *seed;
    }
    if (auto v = o.get("--second-chance")) {
        if (*v != "never" && *v != "always") return usageError("--second-chance is never or always");
        s.secondChance = *v == "always";
    }
    if (auto v = o.get("--format")) {
        if (*v != "json" && *v != "table") return usageError("--format is json or table");
        // table stays at its default when --format is absent.
        s.table = *v == "table";
    }
    if (auto v = o.get("--chart")) s.chart = *v;
    return ScreenSim::run(s, std::cout, std::cerr);
}

} // namespace

// Takes the command from the first argument, reads the remaining ones against that command's own
// list of options, and returns the command's exit code. Nothing is run when the options do not
// parse.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help is known only as the first argument; after a command, "--help" is an unknown option.
    // The emptiness test must come first, since args[0] is read right after it.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::cout << USAGE;
        // The same text is printed in both cases, but a call without a command counts as a usage
        // error while asking for help succeeds.
        return args.empty() ? EXIT_USAGE : 0;
    }
    log::setLevel(log::Level::Warning);
    std::string command = args[0];
    // Options::parse expects names and values only, so the command has to be taken off first or it
    // would be reported as an unknown option.
    args.erase(args.begin());
    if (command == "lint") {
        // Each command lists just the options it reads, so one that belongs to another command,
        // such as --seed here, is refused instead of ignored.
        auto o = Options::parse(args, {"--assets"});
        return o.error.empty() ? lint(o, argv[0]) : usageError(o.error);
    }
    if (command == "walk") {
        auto o = Options::parse(args, {"--assets", "--language", "--gender", "--semester", "--seed",
                                       "--answers", "--record", "--restart-after"});
        return o.error.empty() ? walk(o, argv[0]) : usageError(o.error);
    }
    if (command == "play") {
        auto o = Options::parse(args, {"--assets", "--language", "--gender", "--name", "--seed", "--answers",
                                       "--policy", "--second-chance", "--data-dir", "--max-events",
                                       "--story-seed", "--report-saves", "--switch-language"});
        return o.error.empty() ? play(o, argv[0]) : usageError(o.error);
    }
    if (command == "sim") {
        // The list only says which names are allowed; that --language, --gender and --policy must
        // be given is checked in sim.
        auto o = Options::parse(args, {"--assets", "--runs", "--jobs", "--policy", "--seed", "--language",
                                       "--gender", "--second-chance", "--format", "--chart"});
        return o.error.empty() ? sim(o, argv[0]) : usageError(o.error);
    }
    // Reached only when no command matched, as each branch above returns.
    return usageError("unknown command " + command);
}
