#include "story/StoryLint.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/AssetPath.h"
#include "platform/Json.h"
#include "record/Constants.h"
#include "record/SaveData.h"
#include "story/StoryEngine.h"
#include "story/StoryText.h"

namespace tavik {

namespace {

using storytext::split;
using storytext::toLowerAscii;
using storytext::toUpperAscii;

void add(ContentProblems& out, const std::string& path, int row, std::string message) {
    out.push_back({path, row, std::move(message)});
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Rows by canonical EventID (the first row of each).
std::unordered_map<std::string, int> rowsById(const SemesterReader& script) {
    std::unordered_map<std::string, int> rows;
    int row = 0;
    for (const auto& item : script.data) {
        ++row;
        if (!item.isSeparator()) rows.emplace(*item.EventID, row);
    }
    return rows;
}

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The files under a folder of the asset root whose extension (in lower case) is one of those
// given, as resource paths with their extension ("Fonts/main.ttf"), sorted.
std::vector<std::string> filesUnder(const std::filesystem::path& root, std::string_view folder, bool nested,
                                    std::initializer_list<std::string_view> extensions) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    auto take = [&](const fs::directory_entry& entry) {
        std::error_code ec;
        if (!entry.is_regular_file(ec)) return;
        std::string extension = toLowerAscii(entry.path().extension().string());
        if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) return;
        found.push_back(entry.path().lexically_relative(root).generic_string());
    };
    std::error_code ec;
    fs::path dir = root / folder;
    if (!fs::is_directory(dir, ec)) return found;
    if (nested) {
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
            take(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(dir, ec))
            take(entry);
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

std::vector<StoryLint::ScriptRef> StoryLint::packagedScripts() {
    std::vector<ScriptRef> refs;
    for (std::string_view language : LANGUAGES) {
        std::string folder = "TXT/" + std::string(language) + "/";
        for (std::string_view gender : GENDERS) {
            for (int semester = 1; semester <= StoryEngine::LAST_SEMESTER; ++semester)
                refs.push_back({folder + std::string(gender) + "_SEMESTER_" + std::to_string(semester),
                                std::string(language), std::string(gender)});
            refs.push_back({folder + std::string(gender) + "_JOMBLO_ENDING", std::string(language),
                            std::string(gender)});
        }
        for (std::string_view name : LOVE_INTERESTS) {
            std::optional<std::string> gender;
            // A best friend is the friend of one gender only.
            if (name == Constants::BEST_MALE_FRIEND_NAME)
                gender = "COWOK";
            else if (name == Constants::BEST_FEMALE_FRIEND_NAME)
                gender = "CEWEK";
            refs.push_back({folder + std::string(name) + "_ENDING", std::string(language), gender});
        }
    }
    return refs;
}

std::vector<int> StoryLint::answerIndexes(const SemesterItem& row) {
    if (row.CG || row.isNarration()) return {0};
    std::vector<int> indexes;
    if (row.Answer_1 != SemesterItem::NO_ANSWER) indexes.push_back(0);
    if (row.Answer_2 != SemesterItem::NO_ANSWER) indexes.push_back(1);
    return indexes;
}

// ---- checks on one script ----

void StoryLint::checkHasRows(const std::string& path, const SemesterReader& script, ContentProblems& out) {
    if (script.data.empty()) add(out, path, 0, "the script has no rows");
}

void StoryLint::checkRowForm(const std::string& path, const SemesterReader& script, ContentProblems& out) {
    int row = 0;
    for (const auto& item : script.data) {
        ++row;
        if (item.isSeparator()) continue;
        if (!item.Answer_1) add(out, path, row, "Answer_1 is absent (write \"null\" for no answer)");
        if (!item.Answer_2) add(out, path, row, "Answer_2 is absent (write \"null\" for no answer)");
        if (!item.CG && item.Answer_1 && item.Answer_2 &&
            (item.Answer_1 == SemesterItem::NO_ANSWER) != (item.Answer_2 == SemesterItem::NO_ANSWER))
            add(out, path, row,
                "one answer is \"null\" and the other is not: both buttons show, one reading \"null\"");
        const std::string& id = *item.EventID;
        std::string padded = StoryEngine::Gameplay_GetEventID(std::string_view(id));
        if (padded != id)
            add(out, path, row,
                "EventID " + inQuotes(id) + " is not written in full (" + padded +
                    "); jumps cannot reach it");
        std::string_view day = std::string_view(id).substr(0, id.find('.'));
        if (!SaveData::parseDecimal(day))
            add(out, path, row, "EventID " + inQuotes(id) + " does not start with a day number");
    }
}

void StoryLint::checkJumpTargets(const std::string& path, const SemesterReader& script,
                                 ContentProblems& out) {
    auto ids = rowsById(script);
    auto check = [&](int row, const char* field, std::string_view target) {
        std::string canonical = StoryEngine::Gameplay_GetEventID(target);
        if (canonical.empty() || !ids.count(canonical))
            add(out, path, row, std::string(field) + " " + inQuotes(target) + " names no row of this script");
    };
    int row = 0;
    for (const auto& item : script.data) {
        ++row;
        if (SemesterItem::hasText(item.NextEventID))
            for (const auto& part : split(*item.NextEventID, '|'))
                check(row, "NextEventID", part);
        // Only a failing requirement of a row that is not an alternative jumps.
        bool canFail = SemesterItem::hasText(item.Requirement) && !item.Multibranch;
        if (SemesterItem::hasText(item.NextEventIfRequirementFail))
            check(row, "NextEventIfRequirementFail", *item.NextEventIfRequirementFail);
        else if (canFail)
            add(out, path, row, "a Requirement without NextEventIfRequirementFail");
    }
}

void StoryLint::checkAnswerParts(const std::string& path, const SemesterReader& script,
                                 ContentProblems& out) {
    int row = 0;
    for (const auto& item : script.data) {
        ++row;
        auto indexes = answerIndexes(item);
        auto check = [&](const char* field, const std::string& text) {
            auto parts = split(text, '|');
            for (int index : indexes)
                if (static_cast<std::size_t>(index) >= parts.size())
                    add(out, path, row,
                        std::string(field) + " has no part for answer " + std::to_string(index + 1));
        };
        if (SemesterItem::hasText(item.Interest)) check("Interest", *item.Interest);
        if (SemesterItem::hasText(item.NextEventID) && item.NextEventID->find('|') != std::string::npos)
            check("NextEventID", *item.NextEventID);
    }
}

void StoryLint::checkBlockEnds(const std::string& path, const SemesterReader& script, ContentProblems& out) {
    const auto& rows = script.data;
    if (!rows.empty() && rows.front().isSeparator())
        add(out, path, 1, "the first row has no EventID: the semester cannot start");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isSeparator()) continue;
        int row = static_cast<int>(i) + 1;
        if (i + 1 == rows.size())
            add(out, path, row, "a separator is the last row: the block before it ends nowhere");
        else if (!rows[i + 1].EventID)
            add(out, path, row, "a separator is followed by a row without an EventID");
        else if (rows[i + 1].isSeparator())
            add(out, path, row, "two separators in a row: the block after the first opens no event");
    }
}

void StoryLint::checkTexts(const std::string& path, const SemesterReader& script, ContentProblems& out) {
    int row = 0;
    for (const auto& item : script.data) {
        ++row;
        if (SemesterItem::hasText(item.Flag))
            if (auto check = SaveData::isWellFormedFlagText(*item.Flag); !check)
                add(out, path, row, "Flag " + inQuotes(*item.Flag) + ": " + check.reason);
        if (SemesterItem::hasText(item.Interest)) {
            for (const auto& part : split(*item.Interest, '|')) {
                std::string flag = std::string(Constants::IN_LOVE_FLAG) + "_" + part;
                if (auto check = SaveData::isWellFormedFlagText(flag); !check)
                    add(out, path, row, "Interest part " + inQuotes(part) + ": " + check.reason);
            }
        }
        if (item.Requirement)
            if (auto check = SaveData::isWellFormedRequirementText(*item.Requirement); !check)
                add(out, path, row, "Requirement " + inQuotes(*item.Requirement) + ": " + check.reason);
    }
}

void StoryLint::checkMultibranch(const std::string& path, const SemesterReader& script,
                                 ContentProblems& out) {
    struct Seen {
        int firstRow;
        int count;
        std::set<std::optional<std::string>> questions;
    };
    std::unordered_map<std::string, Seen> groups;
    const auto& rows = script.data;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& item = rows[i];
        if (item.isSeparator()) continue;
        int row = static_cast<int>(i) + 1;
        auto [it, first] = groups.try_emplace(*item.EventID, Seen{row, 0, {}});
        Seen& seen = it->second;
        ++seen.count;
        if (!first) {
            const auto& firstItem = rows[static_cast<std::size_t>(seen.firstRow - 1)];
            if (!item.Multibranch || !firstItem.Multibranch)
                add(out, path, row,
                    "EventID " + inQuotes(*item.EventID) + " repeats row " + std::to_string(seen.firstRow) +
                        " but the rows are not both Multibranch: only the first can be reached");
        }
        if (!seen.questions.insert(item.Question).second)
            add(out, path, row,
                "alternative of " + inQuotes(*item.EventID) + " repeats the Question of another");
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& item = rows[i];
        if (item.Multibranch && !item.isSeparator() && groups[*item.EventID].count < 2)
            add(out, path, static_cast<int>(i) + 1,
                "a Multibranch row without another alternative of its EventID");
    }
}

// ---- checks against the lists and the files ----

void StoryLint::checkScriptPictures(const ScriptRef& ref, const SemesterReader& script,
                                    const Index& backgrounds, const Index& characters,
                                    const Exists& pictureExists, ContentProblems& out) {
    const bool korean = ref.language == "Korea";
    auto keyOf = [&](std::string_view name) {
        std::string key = toLowerAscii(name);
        return korean ? StoryEngine::getNameFromKorea(std::string_view(key)) : key;
    };
    // Whom "Gebetan" can stand for: a love interest, or the player's best friend.
    std::vector<std::string> people = {"Mita", "Rika", "Agnes", "Lena"};
    if (!ref.gender || *ref.gender == "COWOK") people.emplace_back(Constants::BEST_MALE_FRIEND_NAME);
    if (!ref.gender || *ref.gender != "COWOK") people.emplace_back(Constants::BEST_FEMALE_FRIEND_NAME);
    auto isBestFriend = [](std::string_view name) {
        return name == Constants::BEST_MALE_FRIEND_NAME || name == Constants::BEST_FEMALE_FRIEND_NAME;
    };
    auto needFace = [&](int row, const std::string& key, const std::string& face) {
        if (key == "sohib") return; // that character has no face layer
        std::string picture = "IMG/CHARA/" + toUpperAscii(key) + "_" + toUpperAscii(face);
        if (!isSafeAssetPath(picture))
            add(out, ref.path, row, "face picture path " + inQuotes(picture) + " is unsafe");
        else if (!pictureExists(picture))
            add(out, ref.path, row, "missing face picture " + picture);
    };

    int row = 0;
    for (const auto& item : script.data) {
        ++row;
        const bool chat = item.Background == StoryEngine::CHAT_BACKGROUND;
        if (item.Background && !item.Background->empty() && !chat &&
            !backgrounds.count(toLowerAscii(*item.Background)))
            add(out, ref.path, row, "Background " + inQuotes(*item.Background) + " is not in TXT/BG_LIST");

        const bool gebetan = item.Character == Constants::PERSON_INTEREST_PARSE_NAME;
        if (SemesterItem::hasText(item.Character) && !gebetan && !characters.count(keyOf(*item.Character)))
            add(out, ref.path, row, "Character " + inQuotes(*item.Character) + " is not in TXT/CHARA_LIST");
        if (gebetan) {
            for (const auto& person : people)
                if (!characters.count(keyOf(person)))
                    add(out, ref.path, row,
                        "Gebetan can stand for " + person + ", who is not in TXT/CHARA_LIST");
        }

        if (!SemesterItem::hasText(item.Face) || chat) continue;
        if (gebetan) {
            for (const auto& person : people)
                needFace(row, keyOf(person),
                         isBestFriend(person) ? *item.Face
                                              : std::string(Constants::PERSON_INTEREST_DEFAULT_EXPRESSION));
        } else if (!SemesterItem::hasText(item.Character)) {
            add(out, ref.path, row, "a Face without a Character");
        } else {
            needFace(row, keyOf(*item.Character), *item.Face);
        }
    }
}

void StoryLint::checkMusic(const std::string& path, const SemesterReader& script, const Exists& trackExists,
                           ContentProblems& out) {
    int row = 0;
    for (const auto& item : script.data) {
        ++row;
        if (item.isSeparator()) continue;
        std::string name = SemesterItem::hasText(item.BGM) ? *item.BGM : std::string(Constants::DEFAULT_BGM);
        std::string track = "Sounds/BGM/" + name;
        if (!isSafeAssetPath(track))
            add(out, path, row, "BGM " + inQuotes(name) + " makes an unsafe path");
        else if (!trackExists(track))
            add(out, path, row, "BGM " + inQuotes(name) + " names no track under Sounds/BGM/");
    }
}

void StoryLint::checkListPictures(const std::string& path,
                                  const std::vector<VisualAssetReader::Entry>& entries,
                                  std::string_view folder, const Exists& pictureExists,
                                  ContentProblems& out) {
    for (const auto& entry : entries) {
        for (const auto& name : entry.layers.asset) {
            if (name.empty()) continue;
            std::string picture = std::string(folder) + toUpperAscii(name);
            if (!isSafeAssetPath(picture))
                add(out, path, entry.row, "picture " + inQuotes(name) + " makes an unsafe path");
            else if (!pictureExists(picture))
                add(out, path, entry.row, "missing picture " + picture + ".png");
        }
    }
}

void StoryLint::checkLocalization(std::string_view text, ContentProblems& out) {
    const std::string path(LOCALIZATION_PATH);
    std::string error;
    auto value = json::parse(text, &error);
    if (!value) {
        add(out, path, 0, "not JSON: " + error);
        return;
    }
    auto rows = value->is_object() ? value->find("Collection") : value->end();
    if (!value->is_object() || rows == value->end() || !rows->is_array()) {
        add(out, path, 0, "the table is an object with a \"Collection\" list");
        return;
    }
    if (rows->empty()) add(out, path, 0, "the table holds no texts");
    std::unordered_map<std::string, int> firstRow;
    int row = 0;
    for (const auto& entry : *rows) {
        ++row;
        json::FieldReader reader(entry);
        auto id = reader.text("ID");
        auto eng = reader.text("ENG");
        if (!reader.ok()) {
            add(out, path, row, reader.error());
            continue;
        }
        if (!id) add(out, path, row, "a text without an ID");
        if (!eng) add(out, path, row, "a text without ENG");
        if (id) {
            auto [it, added] = firstRow.emplace(*id, row);
            if (!added)
                add(out, path, row, "ID " + inQuotes(*id) + " repeats row " + std::to_string(it->second));
        }
    }
}

std::string StoryLint::pictureProblem(std::string_view bytes) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    constexpr std::string_view end = std::string_view("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    constexpr std::uint32_t maxSide = 16384;
    auto bigEndian = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    if (bytes.substr(0, signature.size()) != signature) return "not a PNG picture (no PNG signature)";
    if (bytes.size() < 33 || bigEndian(8) != 13 || bytes.substr(12, 4) != "IHDR")
        return "a PNG without its header chunk (" + std::to_string(bytes.size()) + " bytes)";
    std::uint32_t width = bigEndian(16), height = bigEndian(20);
    if (width == 0 || height == 0 || width > maxSide || height > maxSide)
        return "a PNG of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (bytes.size() < 33 + end.size() || bytes.substr(bytes.size() - end.size()) != end)
        return "a PNG cut short (no end chunk after " + std::to_string(bytes.size()) + " bytes)";
    return {};
}

std::string StoryLint::fontProblem(std::string_view bytes) {
    constexpr std::size_t headerSize = 12, recordSize = 16, headSize = 54;
    constexpr std::uint32_t headMagic = 0x5F0F3CF5;
    auto bigEndian = [&](std::size_t at, std::size_t width) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < width; ++i)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const std::string size = std::to_string(bytes.size()) + " bytes";
    const std::string_view version = bytes.substr(0, 4);
    if (version != std::string_view("\0\1\0\0", 4) && version != "OTTO" && version != "true")
        return "not a TrueType or OpenType font (no sfnt version at its start)";
    if (bytes.size() < headerSize) return "a font cut short (" + size + ", less than its header)";
    const std::size_t count = bigEndian(4, 2);
    if (count == 0) return "a font without tables";
    const std::size_t directoryEnd = headerSize + recordSize * count;
    if (bytes.size() < directoryEnd)
        return "a font cut short (" + size + ", less than its directory of " + std::to_string(count) +
               " tables)";
    // Tag to offset and length.
    std::map<std::string, std::pair<std::size_t, std::size_t>, std::less<>> tables;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = headerSize + recordSize * i;
        const std::string tag(bytes.substr(at, 4));
        const std::uint64_t offset = bigEndian(at + 8, 4), length = bigEndian(at + 12, 4);
        if (!std::all_of(tag.begin(), tag.end(), [](char c) { return c >= 0x20 && c <= 0x7e; }))
            return "a font table without a readable tag (table " + std::to_string(i + 1) + " of " +
                   std::to_string(count) + ")";
        if (offset < directoryEnd) return "font table '" + tag + "' starts inside the table directory";
        if (offset + length > bytes.size())
            return "a font cut short (table '" + tag + "' ends at byte " + std::to_string(offset + length) +
                   " of " + size + ")";
        if (!tables.emplace(tag, std::pair<std::size_t, std::size_t>(offset, length)).second)
            return "font table '" + tag + "' is listed twice";
    }
    for (std::string_view tag : {"cmap", "head", "hhea", "hmtx", "maxp"})
        if (!tables.count(tag)) return "a font without its '" + std::string(tag) + "' table";
    if (version == "OTTO" ? !tables.count("CFF ") && !tables.count("CFF2")
                          : !tables.count("glyf") || !tables.count("loca"))
        return version == "OTTO" ? "an OpenType font without its 'CFF ' outlines"
                                 : "a TrueType font without its 'glyf' and 'loca' outlines";
    auto [headAt, headLength] = tables.find("head")->second;
    if (headLength < headSize || bigEndian(headAt + 12, 4) != headMagic)
        return "a font whose 'head' table is not one (no magic number)";
    return {};
}

// ---- the whole pass ----

std::string StoryLint::Report::summary() const {
    std::string s = std::to_string(scripts) + " scripts (" + std::to_string(rows) + " rows), " +
                    std::to_string(backgrounds) + " backgrounds, " + std::to_string(characters) +
                    " characters, " + std::to_string(pictures) + " pictures, " + std::to_string(tracks) +
                    " tracks, " + std::to_string(texts) + " localized texts, " + std::to_string(scenes) +
                    " scenes, " + std::to_string(fonts) + " fonts: ";
    return s + (problems.empty() ? "no problems" : std::to_string(problems.size()) + " problems");
}

StoryLint::Report StoryLint::run(const ResourceLoader& resources, const SceneCheck& checkScene) {
    Report report;
    ContentProblems& out = report.problems;

    // Existence answers are cached: many rows name the same picture or track.
    std::unordered_map<std::string, bool> pictures, tracks;
    Exists pictureExists = [&](const std::string& picture) {
        auto [it, added] = pictures.try_emplace(picture, false);
        if (!added) return it->second;
        auto file = resources.find(picture, {".png"});
        it->second = file.has_value();
        // A picture that is there but cannot be one is told once, by its own path.
        if (file) {
            if (auto problem = pictureProblem(readBytes(*file)); !problem.empty())
                add(out, picture + ".png", 0, problem);
        }
        return it->second;
    };
    Exists trackExists = [&](const std::string& track) {
        auto [it, added] = tracks.try_emplace(track, false);
        if (added) it->second = resources.find(track, {".ogg", ".wav"}).has_value();
        return it->second;
    };
    auto loadText = [&](std::string_view path) -> std::optional<std::string> {
        if (!resources.hasText(path)) {
            add(out, std::string(path), 0, "missing");
            return std::nullopt;
        }
        auto text = resources.loadText(path);
        if (!text) add(out, std::string(path), 0, "unreadable");
        return text;
    };

    auto loadList = [&](std::string_view path, std::string_view folder, Index& index) {
        auto text = loadText(path);
        if (!text) return 0;
        auto list = VisualAssetReader::parse(*text, path, &out);
        if (!list) return 0;
        auto entries = list->entries(path, &out);
        int row = 0;
        for (const auto& asset : list->data) {
            ++row;
            for (const auto* name :
                 {&asset.Base, &asset.Overlay_1, &asset.Overlay_2, &asset.Overlay_3, &asset.Overlay_4})
                if (!*name)
                    add(out, std::string(path), row, "a picture field is absent (write \"\" for no picture)");
        }
        checkListPictures(std::string(path), entries, folder, pictureExists, out);
        for (auto& entry : entries)
            index.emplace(entry.key, entry.layers);
        return static_cast<int>(entries.size());
    };
    Index backgrounds, characters;
    report.backgrounds = loadList("TXT/BG_LIST", "IMG/BG/", backgrounds);
    report.characters = loadList("TXT/CHARA_LIST", "IMG/CHARA/", characters);

    for (const auto& ref : packagedScripts()) {
        auto text = loadText(ref.path);
        if (!text) continue;
        auto script = SemesterReader::parse(*text, ref.path, &out);
        if (!script) continue;
        ++report.scripts;
        report.rows += static_cast<int>(script->data.size());
        checkHasRows(ref.path, *script, out);
        checkRowForm(ref.path, *script, out);
        checkJumpTargets(ref.path, *script, out);
        checkAnswerParts(ref.path, *script, out);
        checkBlockEnds(ref.path, *script, out);
        checkTexts(ref.path, *script, out);
        checkMultibranch(ref.path, *script, out);
        checkScriptPictures(ref, *script, backgrounds, characters, pictureExists, out);
        checkMusic(ref.path, *script, trackExists, out);
    }

    if (auto text = loadText(LOCALIZATION_PATH)) {
        checkLocalization(*text, out);
        if (auto value = json::parse(*text);
            value && value->is_object() && value->contains("Collection") && (*value)["Collection"].is_array())
            report.texts = static_cast<int>((*value)["Collection"].size());
    }
    // The UI scenes, by the names the game loads them by, and every font file.
    if (checkScene) {
        for (const auto& path : filesUnder(resources.root(), "Scenes", false, {".json"})) {
            ++report.scenes;
            std::string name = std::filesystem::path(path).stem().string();
            if (auto error = checkScene(name); !error.empty()) add(out, path, 0, error);
        }
    }
    for (const auto& path : filesUnder(resources.root(), "Fonts", true, {".ttf", ".otf"})) {
        ++report.fonts;
        if (auto problem = fontProblem(readBytes(resources.root() / path)); !problem.empty())
            add(out, path, 0, problem);
    }

    report.pictures = static_cast<int>(pictures.size());
    report.tracks = static_cast<int>(tracks.size());
    return report;
}

} // namespace tavik
