// tavik-storyc: the story compiler. Reads the story sources of content/story/ and the text
// table of content/localization/, checks them and writes the packaged JSON assets.
//
//   tavik-storyc story --out <asset dir> --lists <list dir> [--complete] [--report] <source.story>...
//   tavik-storyc localization --out <file.json> <source>
//
// Every source error is printed as file:line: error: message and the run fails, writing nothing.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/storyc/AssetLists.h"
#include "tools/storyc/Diagnostics.h"
#include "tools/storyc/LocalizationCompiler.h"
#include "tools/storyc/StoryChecker.h"
#include "tools/storyc/StoryParser.h"
#include "tools/storyc/StoryWriter.h"

namespace fs = std::filesystem;
using namespace tavik::storyc;

namespace {

// Exit code 2 stands for a wrong command line; errors in the sources or in writing return 1.
int usage() {
    std::cerr << "usage: tavik-storyc story --out <asset dir> --lists <list dir> [--complete] [--report] "
                 "<source.story>...\n"
                 "       tavik-storyc localization --out <file.json> <source>\n";
    return 2;
}

bool readFile(const fs::path& file, std::string& text, Diagnostics& d) {
    // Binary mode keeps the bytes as they are on every platform; the story parser drops the '\r'
    // of CRLF line ends itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        d.error(file.string(), 0, "cannot read the file");
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// The name becomes an output file name, so dots, slashes and spaces are kept out. The explicit
// ranges do not depend on the locale, as std::isalnum would.
bool isScriptName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Every script path the game can ask for: two genders, six semesters, the endings of each name
// that the love-interest rule can return and the single-life endings.
std::vector<std::string> requiredScripts() {
    // Gives 20 names: six semesters and one single-life ending for each of two genders, which
    // makes 14, and six named endings.
    std::vector<std::string> names;
    for (const char* gender : {"COWOK", "CEWEK"}) {
        for (int n = 1; n <= 6; ++n)
            names.push_back(std::string(gender) + "_SEMESTER_" + std::to_string(n));
        names.push_back(std::string(gender) + "_JOMBLO_ENDING");
    }
    for (const char* who : {"Mita", "Rika", "Agnes", "Lena", "Kanca", "Sohib"})
        names.push_back(std::string(who) + "_ENDING");
    return names;
}

// The sets count each asset once, however many events use it. One source row holds all three
// languages, so the same event count is printed three times.
void report(const std::vector<SourceScript>& scripts, const AssetLists& lists) {
    std::set<std::string> cgs, tracks, backgrounds, characters;
    std::size_t faces = 0;
    for (const VisualRow& c : lists.characters)
        faces += c.faces.size();
    std::cout << "script                     events per language (Indonesia English Korea)\n";
    for (const SourceScript& s : scripts) {
        std::size_t events = 0;
        for (const SourceRow& r : s.rows) {
            if (r.separator) continue;
            ++events;
            // An empty cg is a value of its own but names no picture, so it is not counted.
            if (r.cg && !r.cg->empty()) cgs.insert(*r.cg);
            // An event without a bgm key is counted as using track "6".
            tracks.insert(r.bgm ? *r.bgm : "6");
            if (r.background) backgrounds.insert(*r.background);
            if (r.character) characters.insert(*r.character);
        }
        // Pads names to 25 characters, with at least one space after a longer one:
        // COWOK_SEMESTER_1 has 16 characters and gets 9 spaces.
        std::cout << "  " << s.name << std::string(s.name.size() < 25 ? 25 - s.name.size() : 1, ' ') << events
                  << ' ' << events << ' ' << events << '\n';
    }
    std::cout << "lists: " << lists.backgrounds.size() << " backgrounds, " << lists.characters.size()
              << " characters, " << faces << " faces, " << lists.banners.size() << " banners, "
              << lists.tracks.size() << " tracks\n"
              << "used by the scripts: " << backgrounds.size() << " backgrounds, " << characters.size()
              << " characters, " << cgs.size() << " CGs, " << tracks.size() << " tracks\n";
}

// Reads the lists, then parses and checks every source, and writes only if no error came up on the
// way. Without any source it still writes the three lists.
int story(const std::vector<std::string>& args) {
    fs::path out, listDir;
    bool complete = false, wantReport = false;
    std::vector<fs::path> sources;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option that comes last, without its value, fails this test and ends in the "--"
        // branch below, which prints the usage.
        if (args[i] == "--out" && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == "--lists" && i + 1 < args.size())
            listDir = args[++i];
        else if (args[i] == "--complete")
            complete = true;
        else if (args[i] == "--report")
            wantReport = true;
        else if (args[i].starts_with("--"))
            return usage();
        else
            sources.emplace_back(args[i]);
    }
    if (out.empty() || listDir.empty()) return usage();

    Diagnostics d;
    AssetLists lists;
    std::string text;
    // A list that cannot be read does not stop the run: the error is kept and the other lists and
    // sources are still gone through. The text buffer is reused for each file.
    if (readFile(listDir / "BG_LIST.list", text, d))
        lists.readBackgrounds(text, (listDir / "BG_LIST.list").string(), d);
    if (readFile(listDir / "CHARA_LIST.list", text, d))
        lists.readCharacters(text, (listDir / "CHARA_LIST.list").string(), d);
    if (readFile(listDir / "BANNERS.list", text, d))
        lists.readBanners(text, (listDir / "BANNERS.list").string(), d);
    if (readFile(listDir / "TRACKS.list", text, d))
        lists.readTracks(text, (listDir / "TRACKS.list").string(), d);

    std::vector<SourceScript> scripts;
    std::map<std::string, std::string> names;
    for (const fs::path& source : sources) {
        // The stem is the file name without folder and extension:
        // content/story/COWOK_SEMESTER_1.story gives COWOK_SEMESTER_1.
        const std::string name = source.stem().string();
        if (!isScriptName(name)) {
            d.error(source.string(), 0, "a script name is letters, digits and '_' (e.g. COWOK_SEMESTER_1)");
            continue;
        }
        // Two sources in different folders can share a stem and would then write the same output
        // files. emplace keeps the first path, which the message names.
        if (!names.emplace(name, source.string()).second) {
            d.error(source.string(), 0, "script " + name + " is also compiled from " + names[name]);
            continue;
        }
        // The name is already recorded at this point, so with --complete an unreadable source is
        // not reported a second time as missing.
        if (!readFile(source, text, d)) continue;
        scripts.push_back(StoryParser::parse(text, source.string(), name, d));
        // The checker is given the lists, so they have to be loaded before this loop. It also runs
        // on scripts that had parse errors.
        StoryChecker::check(scripts.back(), lists, d);
    }
    if (complete)
        for (const std::string& name : requiredScripts())
            if (!names.count(name)) d.error(listDir.string(), 0, "no source for the script " + name);

    // Nothing above this point writes a file, so any error leaves the packaged assets untouched.
    if (!d.empty()) {
        d.print(std::cerr);
        std::cerr << "tavik-storyc: " << d.count() << " error(s); nothing written\n";
        return 1;
    }

    std::string error;
    // The && chain stops at the first failure, and the loop below writes nothing once ok is false,
    // so error still holds the message of the write that failed.
    bool ok =
        StoryWriter::write(out / "TXT/BG_LIST.json", StoryWriter::visualList(lists.backgrounds), error) &&
        StoryWriter::write(out / "TXT/CHARA_LIST.json", StoryWriter::visualList(lists.characters), error) &&
        StoryWriter::write(out / "TXT/BANNERS.json", StoryWriter::banners(lists.banners), error);
    for (const SourceScript& s : scripts)
        for (int lang = 0; ok && lang < kLanguageCount; ++lang)
            ok = StoryWriter::write(out / "TXT" / kLanguageFolders[lang] / (s.name + ".json"),
                                    StoryWriter::script(s, lang), error);
    if (!ok) {
        std::cerr << "tavik-storyc: " << error << '\n';
        return 1;
    }
    // The report is printed only after every file has been written.
    if (wantReport) report(scripts, lists);
    return 0;
}

// Takes exactly one source; a second path is answered with the usage text.
int localization(const std::vector<std::string>& args) {
    fs::path out, source;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size())
            out = args[++i];
        else if (args[i].starts_with("--") || !source.empty())
            return usage();
        else
            source = args[i];
    }
    if (out.empty() || source.empty()) return usage();
    Diagnostics d;
    std::string text;
    nlohmann::ordered_json table;
    // If the file cannot be read, table stays null, but the error in d ends the run before it
    // could be written.
    if (readFile(source, text, d)) table = LocalizationCompiler::compile(text, source.string(), d);
    if (!d.empty()) {
        d.print(std::cerr);
        std::cerr << "tavik-storyc: " << d.count() << " error(s); nothing written\n";
        return 1;
    }
    std::string error;
    if (!StoryWriter::write(out, table, error)) {
        std::cerr << "tavik-storyc: " << error << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    // argv + 2 skips the program name and the command; the argc test above keeps this range valid,
    // and it is empty when only a command is given.
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "story") return story(args);
    if (command == "localization") return localization(args);
    return usage();
}
