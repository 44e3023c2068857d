/*
 * Checks the files the game reads beside the story and appends what is wrong to one shared problem
 * list. run calls the checks one after another; they depend on each other only through that list,
 * to which each adds. The banner and achievement tables are judged by running their real readers
 * and catching what these log, while sounds go through soundFileProblem. The CG check first
 * gathers the trigger names from the in-game scene and then compares every script row with them.
 */
#include "GameFilesCheck.h"

#include <charconv>
#include <functional>

#include "SoundFileCheck.h"
#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/AssetLibrary.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/ResourceLoader.h"
#include "presentation/NameBannerTable.h"
#include "services/AchievementIdTable.h"
#include "services/GPGSIds.h"
#include "services/gcController.h"
#include "story/SemesterReader.h"
#include "story/StoryLint.h"
#include "story/StoryText.h"

namespace tavik {

namespace {

// The content errors the game's reader logs about path while it reads, as problems: the reader
// says in the game what it says here.
void readerErrors(std::string_view path, ContentProblems& out, const std::function<void()>& read) {
    // Heard, not printed: the lint prints what it finds in its own form.
    const log::Level level = log::level();
    // Error is the level that lets the reader's errors reach the sink; with a stricter level set
    // by the caller they could be lost. The caller's level is put back after the read.
    log::setLevel(log::Level::Error);
    log::setStderr(false);
    std::vector<std::string> said;
    // The message arrives as a view, so it is copied to be looked at after the read. The sink
    // holds a reference to said and therefore has to be removed before this function returns.
    const int sink = log::addSink([&](log::Level, std::string_view message) { said.emplace_back(message); });
    read();
    log::removeSink(sink);
    log::setStderr(true);
    log::setLevel(level);
    const std::string prefix = std::string(path) + ":";
    // Only messages that begin with this path and a colon are kept; whatever else was logged
    // during the read is dropped.
    for (const std::string& message : said) {
        if (!message.starts_with(prefix)) continue;
        // "PATH:ROW: message"
        const std::size_t colon = message.find(": ", prefix.size());
        // For "TXT/BANNERS:12: no name" the prefix is 12 characters long, the next ": " is found
        // at 14, the digits between them give row 12, and the text from 16 on, "no name", becomes
        // the message. A message without a readable row is left out.
        int row = 0;
        if (colon == std::string::npos ||
            std::from_chars(message.data() + prefix.size(), message.data() + colon, row).ec != std::errc())
            continue;
        out.push_back({std::string(path), row, message.substr(colon + 2)});
    }
}

// Only the presence of each file is tested here, not its content.
void checkScenes(const ResourceLoader& resources, ContentProblems& out) {
    for (const std::string& scene : GameFilesCheck::requiredScenes()) {
        const std::string path = "Scenes/" + scene + ".json";
        std::error_code ec;
        if (!std::filesystem::is_regular_file(resources.root() / path, ec))
            out.push_back({path, 0,
                           "missing: the game loads scene \"" + scene + "\"" +
                               (scene == GameController::UI_MAINMENU ? " and cannot start without it" : "")});
    }
}

void checkBanners(const ResourceLoader& resources, ContentProblems& out) {
    const std::string path = "TXT/BANNERS";
    auto text = resources.hasText(path) ? resources.loadText(path) : std::nullopt;
    if (!text) {
        out.push_back({path, 0, "missing: no speaker shows a name banner"});
        return;
    }
    AssetLibrary assets(resources);
    NameBannerTable table;
    // out may already hold problems of earlier checks, so the size before the read tells whether
    // the reader itself complained. The message about an empty table is added only when it did
    // not, to avoid telling the same fault twice.
    const std::size_t before = out.size();
    readerErrors(path, out, [&] { table = NameBannerTable::read(*text, path, &assets); });
    if (table.Data.empty() && out.size() == before)
        out.push_back({path, 0, "the banner table has no row: no speaker shows a name banner"});
}

// What load returns is of no interest here; its logged errors are the result.
void checkAchievementIds(const ResourceLoader& resources, std::string_view path, ContentProblems& out) {
    readerErrors(path, out, [&] { AchievementIdTable::load(resources, path); });
}

void checkSounds(const ResourceLoader& resources, ContentProblems& out, int& count) {
    for (const std::string& path :
         StoryLint::filesUnder(resources.root(), "Sounds", true, {".ogg", ".wav"})) {
        // Counted before the check, so the total includes the files that turn out broken.
        ++count;
        // soundFileProblem compares with ".wav" exactly, so an upper-case ".WAV" would be judged
        // as Ogg if it were not lowered first.
        const std::string extension =
            storytext::toLowerAscii(std::filesystem::path(path).extension().string());
        if (auto problem = soundFileProblem(extension, StoryLint::readBytes(resources.root() / path));
            !problem.empty())
            out.push_back({path, 0, problem});
    }
}

void checkCgNames(const ResourceLoader& resources, ContentProblems& out, int& count) {
    const std::string scenePath = "Scenes/" + std::string(GameController::UI_INGAMEMENU) + ".json";
    const std::string sceneText = StoryLint::readBytes(resources.root() / scenePath);
    const std::set<std::string> names = GameFilesCheck::cgNames(sceneText);
    count = static_cast<int>(names.size());
    if (names.empty()) return; // no in-game scene, or one without its CG animation: told by its own check
    for (const auto& ref : StoryLint::packagedScripts()) {
        auto text = resources.hasText(ref.path) ? resources.loadText(ref.path) : std::nullopt;
        if (!text) continue; // told by the story's checks
        // Logging is off for the parse alone, and the level is restored before the continue below
        // can leave this round.
        const log::Level level = log::level();
        log::setLevel(log::Level::Off); // the story's checks tell what is wrong with the script itself
        auto script = SemesterReader::parse(*text, ref.path);
        log::setLevel(level);
        if (!script) continue;
        int row = 0;
        for (const auto& item : script->data) {
            ++row;
            // A row without a CG is fine. The comparison is exact, so a difference in case makes
            // the name unknown.
            if (!item.CG || item.CG->empty() || names.count(*item.CG)) continue;
            out.push_back({ref.path, row,
                           "CG \"" + *item.CG + "\" is no CG of the in-game screen (" + scenePath +
                               "): the picture never shows"});
        }
    }
}

// Walks the whole tree below node, including the children of a "CG" node itself. Names from
// several such nodes end up in one set, so a repeated trigger counts once.
void collectCgNames(const json::Value& node, std::set<std::string>& names) {
    if (!node.is_object()) return;
    auto name = node.find("name");
    auto components = node.find("components");
    if (name != node.end() && *name == "CG" && components != node.end() && components->is_array()) {
        for (const auto& c : *components) {
            // Whatever lacks the expected shape is passed over in silence; a scene without usable
            // triggers simply yields no names.
            if (!c.is_object() || c.value("type", json::Value()) != "Animator") continue;
            auto controller = c.find("controller");
            if (controller == c.end() || !controller->is_object()) continue;
            auto parameters = controller->find("parameters");
            if (parameters == controller->end() || !parameters->is_array()) continue;
            for (const auto& p : *parameters)
                if (p.is_object() && p.value("type", json::Value()) == "trigger" && p.contains("name") &&
                    p["name"].is_string())
                    names.insert(p["name"].get<std::string>());
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children)
            collectCgNames(child, names);
}

} // namespace

const std::set<std::string>& GameFilesCheck::requiredScenes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::set<std::string> scenes = {
        std::string(BOOT_SCENE),
        std::string(GameController::UI_LOGO),
        std::string(GameController::UI_LOADING),
        std::string(GameController::UI_MAINMENU),
        std::string(GameController::UI_REGISTER),
        std::string(GameController::UI_INGAMEMENU),
    };
    return scenes;
}

std::set<std::string> GameFilesCheck::cgNames(std::string_view sceneText) {
    std::set<std::string> names;
    auto doc = json::parse(sceneText);
    // Text that does not parse and a scene without a node list both give the empty set, which
    // checkCgNames takes as nothing to compare with.
    if (!doc || !doc->is_object() || !doc->contains("nodes") || !(*doc)["nodes"].is_array()) return names;
    for (const auto& node : (*doc)["nodes"])
        collectCgNames(node, names);
    return names;
}

GameFilesCheck::Counts GameFilesCheck::run(const ResourceLoader& resources, ContentProblems& out) {
    Counts counts;
    checkScenes(resources, out);
    checkBanners(resources, out);
    checkAchievementIds(resources, GPGSIds::ASSET_PATH, out);
    checkAchievementIds(resources, mobileStoreSocial::gcController::ASSET_PATH, out);
    // The last two checks fill in their count through a reference; the others leave counts alone.
    checkSounds(resources, out, counts.sounds);
    checkCgNames(resources, out, counts.cgs);
    return counts;
}

} // namespace tavik
