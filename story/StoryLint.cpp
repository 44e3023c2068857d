/*
 * Gathers faults in the packaged story content and returns them as entries of path, row and
 * message, going on after a fault so that one pass tells of many. The run method drives the work:
 * it loads the background and character lists into indexes, parses the scripts and hands each to
 * the separate checks, compares the languages of a script row by row, and ends with the
 * localization table, scenes and fonts. The lists must come first, because the picture check looks
 * names up in them. The checks share only the output list and two caches of existence answers,
 * whose sizes become the picture and track counts. Faults go to problems; lopsided answers and
 * numbers that differ between languages go to warnings.
 */
#include "story/StoryLint.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/AssetPath.h"
#include "platform/Json.h"
#include "platform/MediaHeaders.h"
#include "record/Constants.h"
#include "record/SaveData.h"
#include "story/StoryEngine.h"
#include "story/StoryText.h"

namespace tavik {

namespace {

using storytext::split;
using storytext::toLowerAscii;
using storytext::toUpperAscii;

// Rows count from 1, in the order of the script or list. Row 0 says that the problem belongs to
// the file as a whole, as with a missing file or a damaged picture.
void add(ContentProblems& out, const std::string& path, int row, std::string message) {
    out.push_back({path, row, std::move(message)});
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Rows by canonical EventID (the first row of each).
std::unordered_map<std::string, int> rowsById(const SemesterReader& script) {
    // The key is the identifier exactly as the row holds it, while jump targets are padded before
    // the lookup. A row held as "3.1" is therefore not found by a jump to "3.1", which is looked
    // up as "3.100000"; checkRowForm reports such rows.
    std::unordered_map<std::string, int> rows;
    int row = 0;
    for (const auto& item : script.data) {
        ++row;
        // Separators are left out but still counted, so that the numbers stay positions in the
        // script. The emplace keeps the entry already there, which makes the first of several
        // alternatives the one a lookup returns.
        if (!item.isSeparator()) rows.emplace(*item.EventID, row);
    }
    return rows;
}

} // namespace

// Binary mode keeps the bytes unchanged on platforms that translate line ends, which the PNG
// signature needs. A file that cannot be opened gives an empty string, and the picture and font
// checks then report it as having no valid start.
std::string StoryLint::readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Returns paths relative to root with forward slashes, so the messages read the same on each
// platform. A folder that is not there gives an empty list, not an error. The extensions must be
// passed in lower case with their point, since only the file's own extension is lowered before the
// comparison.
std::vector<std::string> StoryLint::filesUnder(const std::filesystem::path& root, std::string_view folder,
                                               bool nested,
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
    // Directory iteration has no defined order; sorting keeps the report the same from one run to
    // the next.
    std::sort(found.begin(), found.end());
    return found;
}

// Builds the list of scripts that should exist from the languages, genders and love interests,
// without looking at the disk, so that a missing script is noticed when run tries to load it. The
// names must stay in step with StoryEngine::semesterScriptPath: language Korea, gender COWOK and
// semester 3 give TXT/Korea/COWOK_SEMESTER_3.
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
            // Left empty when players of either gender can reach the ending. checkScriptPictures
            // then has to allow for both best friends.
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

// Gives the 0-based answers a player can pick on this row. A CG or narration row goes on as if the
// first answer was given, so it yields 0 whatever its answer fields hold. An absent answer differs
// from NO_ANSWER and therefore counts as one that can be picked; two NO_ANSWER fields give an
// empty list.
std::vector<int> StoryLint::answerIndexes(const SemesterItem& row) {
    if (row.CG || row.isNarration()) return {0};
    std::vector<int> indexes;
    if (row.Answer_1 != SemesterItem::NO_ANSWER) indexes.push_back(0);
    if (row.Answer_2 != SemesterItem::NO_ANSWER) indexes.push_back(1);
    return indexes;
}

// ---- checks on one script ----

void StoryLint::checkHasRows(const std::string& path, const SemesterReader& script, ContentProblems& out) {
    // An empty list is valid for the parser but ends the semester at once when played. The other
    // checks loop over the rows and would stay silent about it.
    if (script.data.empty()) add(out, path, 0, "the script has no rows");
}

void StoryLint::checkRowForm(const std::string& path, const SemesterReader& script, ContentProblems& out) {
    int row = 0;
    for (const auto& item : script.data) {
        ++row;
        if (item.isSeparator()) continue;
        if (!item.Answer_1) add(out, path, row, "Answer_1 is absent (write \"null\" for no answer)");
        if (!item.Answer_2) add(out, path, row, "Answer_2 is absent (write \"null\" for no answer)");
        // Compares the two fields only when both are present, since an absent one has just been
        // reported above. CG rows are exempt because answerIndexes does not look at their answers
        // either.
        if (!item.CG && item.Answer_1 && item.Answer_2 &&
            (item.Answer_1 == SemesterItem::NO_ANSWER) != (item.Answer_2 == SemesterItem::NO_ANSWER))
            add(out, path, row,
                "one answer is \"null\" and the other is not: both buttons show, one reading \"null\"");
        const std::string& id = *item.EventID;
        // A jump pads its target to six digits before looking for it, but the row is compared as
        // it stands. So "3.1" in a row is reported with "3.100000" as the form to write.
        std::string padded = StoryEngine::Gameplay_GetEventID(std::string_view(id));
        if (padded != id)
            add(out, path, row,
                "EventID " + inQuotes(id) + " is not written in full (" + padded +
                    "); jumps cannot reach it");
        // The day is the text before the first point: "3.100000" gives "3". Without a point, find
        // returns npos and the whole identifier has to be the number.
        std::string_view day = std::string_view(id).substr(0, id.find('.'));
        if (!SaveData::parseDecimal(day))
            add(out, path, row, "EventID " + inQuotes(id) + " does not start with a day number");
    }
}

void StoryLint::checkJumpTargets(const std::string& path, const SemesterReader& script,
                                 ContentProblems& out) {
    auto ids = rowsById(script);
    // Looks the target up in the same padded form the engine uses, so a target may be written
    // short where a row's own identifier may not. An empty target is reported as well.
    auto check = [&](int row, const char* field, std::string_view target) {
        std::string canonical = StoryEngine::Gameplay_GetEventID(target);
        if (canonical.empty() || !ids.count(canonical))
            add(out, path, row, std::string(field) + " " + inQuotes(target) + " names no row of this script");
    };
    int row = 0;
    for (const auto& item : script.data) {
        ++row;
        // Each part is checked, even one for an answer the row does not offer; whether there are
        // enough parts is left to checkAnswerParts.
        if (SemesterItem::hasText(item.NextEventID))
            for (const auto& part : split(*item.NextEventID, '|'))
                check(row, "NextEventID", part);
        // Only a failing requirement of a row that is not an alternative jumps.
        bool canFail = SemesterItem::hasText(item.Requirement) && !item.Multibranch;
        // A target that is written down must exist even when this row cannot fail, so that it does
        // not turn into a dead jump once a Requirement is added.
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
        // Checks that each answer that can be picked has its part between the bars. With both
        // answers open and the text "2", split gives one part: index 0 is covered, index 1 is not
        // less than 1, and the message names answer 2. Surplus parts are accepted.
        auto check = [&](const char* field, const std::string& text) {
            auto parts = split(text, '|');
            for (int index : indexes)
                if (static_cast<std::size_t>(index) >= parts.size())
                    add(out, path, row,
                        std::string(field) + " has no part for answer " + std::to_string(index + 1));
        };
        if (SemesterItem::hasText(item.Interest)) check("Interest", *item.Interest);
        // Only a text with a bar is divided among the answers. Without one the single target
        // serves both, so asking for a second part would report a correct row.
        if (SemesterItem::hasText(item.NextEventID) && item.NextEventID->find('|') != std::string::npos)
            check("NextEventID", *item.NextEventID);
    }
}

void StoryLint::checkBlockEnds(const std::string& path, const SemesterReader& script, ContentProblems& out) {
    const auto& rows = script.data;
    // The engine starts a semester on the first row, so a separator there leaves it without an
    // event to show. The emptiness test must come before front(), which is undefined on an empty
    // vector.
    if (!rows.empty() && rows.front().isSeparator())
        add(out, path, 1, "the first row has no EventID: the semester cannot start");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isSeparator()) continue;
        int row = static_cast<int>(i) + 1;
        // This test comes first because the two branches after it read rows[i + 1], which does not
        // exist for the last row. The problem is put on the separator and not on the row that
        // follows it; of three separators in a row, the first two are each reported.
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
                // The part is tested inside the flag text it forms, IN_LOVE_FLAG followed by an
                // underscore and the part, so it is held to the rules for flags and not to looser
                // ones of its own.
                std::string flag = std::string(Constants::IN_LOVE_FLAG) + "_" + part;
                if (auto check = SaveData::isWellFormedFlagText(flag); !check)
                    add(out, path, row, "Interest part " + inQuotes(part) + ": " + check.reason);
            }
        }
        // Tests for presence and not for text, unlike Flag and Interest above, so an empty
        // Requirement also goes through the form check.
        if (item.Requirement)
            if (auto check = SaveData::isWellFormedRequirementText(*item.Requirement); !check)
                add(out, path, row, "Requirement " + inQuotes(*item.Requirement) + ": " + check.reason);
    }
}

// Works in two passes over the rows. The first groups them by EventID, compares each later row
// with the first of its group and counts; the second finds groups of one, which is not known until
// the whole script has been counted. If rows 4, 5 and 9 share an identifier, both 5 and 9 are
// compared with row 4.
void StoryLint::checkMultibranch(const std::string& path, const SemesterReader& script,
                                 ContentProblems& out) {
    struct Seen {
        int firstRow;
        int count;
        // The questions met so far in the group. The optional is kept as it is, so two
        // alternatives that both lack a Question count as repeating each other.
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
        // This runs for each repeated identifier, also when the rows are not both Multibranch, so
        // one row can get both messages.
        if (!seen.questions.insert(item.Question).second)
            add(out, path, row,
                "alternative of " + inQuotes(*item.EventID) + " repeats the Question of another");
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& item = rows[i];
        // The separator test must stay before the lookup, which dereferences EventID. The lookup
        // adds nothing to the map, since the first pass entered each row that is not a separator.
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
    // Turns a displayed name into the key used by TXT/CHARA_LIST and by the picture names. There
    // is one list for all languages, so the names in Korean scripts are translated to the same
    // keys after lowering.
    auto keyOf = [&](std::string_view name) {
        std::string key = toLowerAscii(name);
        return korean ? StoryEngine::getNameFromKorea(std::string_view(key)) : key;
    };
    // Whom "Gebetan" can stand for: a love interest, or the player's best friend.
    std::vector<std::string> people = {"Mita", "Rika", "Agnes", "Lena"};
    // An unknown gender satisfies both conditions and gives six people. COWOK adds only the male
    // friend, another gender only the female one.
    if (!ref.gender || *ref.gender == "COWOK") people.emplace_back(Constants::BEST_MALE_FRIEND_NAME);
    if (!ref.gender || *ref.gender != "COWOK") people.emplace_back(Constants::BEST_FEMALE_FRIEND_NAME);
    auto isBestFriend = [](std::string_view name) {
        return name == Constants::BEST_MALE_FRIEND_NAME || name == Constants::BEST_FEMALE_FRIEND_NAME;
    };
    // Builds the path from key and face in capitals: key "mita" with face "smile" gives
    // IMG/CHARA/MITA_SMILE, to which the lookup adds the extension. The path is tested before
    // pictureExists is called, so text from a script never reaches the loader as an unsafe path.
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
        // The chat background is exempt from the list, and an absent or empty Background asks for
        // nothing. The name is lowered for the comparison, so capitals in a script do not matter.
        if (item.Background && !item.Background->empty() && !chat &&
            !backgrounds.count(toLowerAscii(*item.Background)))
            add(out, ref.path, row, "Background " + inQuotes(*item.Background) + " is not in TXT/BG_LIST");

        const bool gebetan = item.Character == Constants::PERSON_INTEREST_PARSE_NAME;
        if (SemesterItem::hasText(item.Character) && !gebetan && !characters.count(keyOf(*item.Character)))
            add(out, ref.path, row, "Character " + inQuotes(*item.Character) + " is not in TXT/CHARA_LIST");
        if (gebetan) {
            // The row cannot tell who will be the person of interest when it is played, so each
            // candidate has to be in the list. One row can therefore give several messages.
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
        // A row without music is checked with the default track. If that track is missing, each
        // such row is reported, not just one.
        std::string name = SemesterItem::hasText(item.BGM) ? *item.BGM : std::string(Constants::DEFAULT_BGM);
        std::string track = "Sounds/BGM/" + name;
        if (!isSafeAssetPath(track))
            add(out, path, row, "BGM " + inQuotes(name) + " makes an unsafe path");
        else if (!trackExists(track))
            add(out, path, row, "BGM " + inQuotes(name) + " names no track under Sounds/BGM/");
    }
}

// Looks up the layers of each entry in the given folder, which must end in a slash: "park" in
// IMG/BG/ becomes IMG/BG/PARK. An empty name means that the layer has no picture and is passed
// over. The row comes from the entry itself, so it stays right even if entries and rows do not
// match one to one.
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
    // The table is searched only when the value is an object; otherwise end() stands in. The
    // condition that follows tests in the same order, so the iterator is dereferenced only after
    // it is known to point at something.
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
        // When a field cannot be read, the entry gets that one message and is skipped. Its texts
        // would otherwise also be called absent.
        if (!reader.ok()) {
            add(out, path, row, reader.error());
            continue;
        }
        if (!id) add(out, path, row, "a text without an ID");
        if (!eng) add(out, path, row, "a text without ENG");
        if (id) {
            // The map keeps the first row of an ID, so a third use is reported against the first
            // and not against the second.
            auto [it, added] = firstRow.emplace(*id, row);
            if (!added)
                add(out, path, row, "ID " + inQuotes(*id) + " repeats row " + std::to_string(it->second));
        }
    }
}

// Returns an empty string for a picture that passes, otherwise the reason. It looks only at the
// signature, the header chunk with its dimensions and the closing chunk; the image data between
// them is not decoded. The tests run from front to back because each one relies on the bytes the
// previous one made sure of.
std::string StoryLint::pictureProblem(std::string_view bytes) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    // The length is given because the literal begins with zero bytes. Built from the pointer
    // alone, the view would end at the first of them and be empty, and each file would then seem
    // to have its end.
    constexpr std::string_view end = std::string_view("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    constexpr auto maxSide = static_cast<std::uint32_t>(MAX_PICTURE_SIDE);
    auto bigEndian = [&](std::size_t at) {
        std::uint32_t v = 0;
        // The cast to unsigned char is needed where char is signed: a byte of 0x80 or more would
        // otherwise be extended with ones and spoil the higher bytes. The bytes 0, 0, 1, 0 give
        // 256. There is no bounds check, so callers test the size first.
        for (std::size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    if (bytes.substr(0, signature.size()) != signature) return "not a PNG picture (no PNG signature)";
    // 33 bytes are the 8 of the signature plus the header chunk: 4 for its length, 4 for its type,
    // 13 of data and 4 of checksum. The size test has to be first, since it protects the reads to
    // its right and those of width and height below.
    if (bytes.size() < 33 || bigEndian(8) != 13 || bytes.substr(12, 4) != "IHDR")
        return "a PNG without its header chunk (" + std::to_string(bytes.size()) + " bytes)";
    std::uint32_t width = bigEndian(16), height = bigEndian(20);
    const std::string size = "a PNG of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width == 0 || height == 0) return size;
    // The game refuses it when it loads it (the cap is the game's own).
    if (width > maxSide || height > maxSide)
        return size + ", larger than the game draws (" + std::to_string(maxSide) + " pixels a side)";
    // Header and end chunk need at least 33 + 12 = 45 bytes; without that test the subtraction
    // could wrap around on a short file. The comparison is with the very last bytes, so data added
    // after the end chunk is reported too.
    if (bytes.size() < 33 + end.size() || bytes.substr(bytes.size() - end.size()) != end)
        return "a PNG cut short (no end chunk after " + std::to_string(bytes.size()) + " bytes)";
    return {};
}

// Returns an empty string for a font that passes, otherwise the reason. It checks the version,
// walks the table directory, then asks for the needed tables and for the magic number in 'head'.
// Glyphs and checksums are not examined. A font collection does not start with one of the accepted
// versions and is turned down at once.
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
    // The first version needs its explicit length because it starts with a zero byte. A file
    // shorter than four bytes gives a shorter view that matches none of the three.
    if (version != std::string_view("\0\1\0\0", 4) && version != "OTTO" && version != "true")
        return "not a TrueType or OpenType font (no sfnt version at its start)";
    if (bytes.size() < headerSize) return "a font cut short (" + size + ", less than its header)";
    const std::size_t count = bigEndian(4, 2);
    if (count == 0) return "a font without tables";
    // The directory follows the header, 16 bytes for each table: 10 tables end it at 12 + 160 =
    // 172. The size is compared with this before the loop, so the reads in the loop stay inside
    // the file.
    const std::size_t directoryEnd = headerSize + recordSize * count;
    if (bytes.size() < directoryEnd)
        return "a font cut short (" + size + ", less than its directory of " + std::to_string(count) +
               " tables)";
    // Tag to offset and length.
    std::map<std::string, std::pair<std::size_t, std::size_t>, std::less<>> tables;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = headerSize + recordSize * i;
        const std::string tag(bytes.substr(at, 4));
        // Both values are 32 bits wide in the file. They are held in 64 bits so that their sum
        // cannot wrap; a huge offset would otherwise appear to end inside the file.
        const std::uint64_t offset = bigEndian(at + 8, 4), length = bigEndian(at + 12, 4);
        // The tag is used in the messages below, so it must be printable ASCII. This test
        // therefore precedes the ones that quote it.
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
    // An OTTO font fails only when it has neither of the two CFF tables, while the other versions
    // fail as soon as one of 'glyf' and 'loca' is missing.
    if (version == "OTTO" ? !tables.count("CFF ") && !tables.count("CFF2")
                          : !tables.count("glyf") || !tables.count("loca"))
        return version == "OTTO" ? "an OpenType font without its 'CFF ' outlines"
                                 : "a TrueType font without its 'glyf' and 'loca' outlines";
    // The result of find can be dereferenced because the loop over the needed tables has already
    // returned if 'head' was absent. The length test guards the read at offset 12, and the
    // directory loop made sure that the table lies inside the file.
    auto [headAt, headLength] = tables.find("head")->second;
    if (headLength < headSize || bigEndian(headAt + 12, 4) != headMagic)
        return "a font whose 'head' table is not one (no magic number)";
    return {};
}

// ---- warnings ----

namespace {

// What one answer brings: the five stats, its interest part, and the flag points of the event it
// alone jumps to.
struct AnswerGain {
    std::array<int, STATUS_TYPE_COUNT> stats{};
    int interest = 0;
    int flags = 0;
};

// Adds up what a comma-separated flag text is worth. The number after the last underscore counts,
// and an entry without one counts as 1: "shy_2,brave" gives 2 + 1 = 3. In "shy_boy" the end is no
// number, so this entry is also worth 1.
int flagPoints(const SemesterItem::Text& flag) {
    int points = 0;
    if (!SemesterItem::hasText(flag)) return 0;
    for (std::string_view entry : split(*flag, ',')) {
        const auto underscore = entry.rfind('_');
        const auto value = underscore == std::string_view::npos
                               ? std::optional<int>(1)
                               : SaveData::parseDecimal(entry.substr(underscore + 1));
        points += value.value_or(1);
    }
    return points;
}

AnswerGain gainOf(const SemesterItem& row, int answer, const SemesterReader& script,
                  const std::unordered_map<std::string, int>& rows) {
    AnswerGain gain;
    for (EStatusType type : ALL_STATUS_TYPES)
        gain.stats[static_cast<std::size_t>(type)] = row.statChange(type, answer);
    // An interest part that is missing or not a number counts as 0 here, so this comparison can go
    // on; the form of the part is checked elsewhere.
    if (SemesterItem::hasText(row.Interest))
        gain.interest = SaveData::parseDecimal(storytext::answerPart(*row.Interest, answer)).value_or(0);
    // Flags are compared only when the answers lead to different events. Without a bar both go to
    // the same row and its flags would add equally to each side. Only the event jumped to is
    // looked at, not what comes after it, and a target that does not exist adds nothing.
    if (SemesterItem::hasText(row.NextEventID) && row.NextEventID->find('|') != std::string::npos) {
        const std::string part = storytext::answerPart(*row.NextEventID, answer);
        const std::string target = StoryEngine::Gameplay_GetEventID(std::string_view(part));
        if (auto it = rows.find(target); it != rows.end())
            gain.flags = flagPoints(script.data[static_cast<std::size_t>(it->second - 1)].Flag);
    }
    return gain;
}

// Whether a gives at least what b gives everywhere and more somewhere.
bool dominates(const AnswerGain& a, const AnswerGain& b) {
    bool more = a.interest > b.interest || a.flags > b.flags;
    if (a.interest < b.interest || a.flags < b.flags) return false;
    for (std::size_t i = 0; i < a.stats.size(); ++i) {
        if (a.stats[i] < b.stats[i]) return false;
        more = more || a.stats[i] > b.stats[i];
    }
    return more;
}

} // namespace

void StoryLint::checkDominatedAnswers(const std::string& path, const SemesterReader& script,
                                      ContentProblems& out) {
    const auto rows = rowsById(script);
    int row = 0;
    for (const auto& item : script.data) {
        ++row;
        // Only rows with two open answers offer a choice to weigh. CG and narration rows yield
        // just index 0 and fall out here.
        if (item.isSeparator() || answerIndexes(item) != std::vector<int>{0, 1}) continue;
        const AnswerGain first = gainOf(item, 0, script, rows), second = gainOf(item, 1, script, rows);
        // Tries both directions. With better at 0 the message names answers 0 + 1 = 1 and 2 - 0 =
        // 2; with better at 1 it names 2 and 1.
        for (int better : {0, 1})
            if (dominates(better == 0 ? first : second, better == 0 ? second : first))
                add(out, path, row,
                    "event " + *item.EventID + ": answer " + std::to_string(better + 1) +
                        " gives at least as much of every stat, interest and flag as answer " +
                        std::to_string(2 - better) + ", and more of one: give each answer a reason");
    }
}

namespace {

// A text split into lower-case words: runs of letters (any byte of a UTF-8 sequence counts as a
// letter, so Hangul stays whole); everything else separates.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalpha(u) || u >= 0x80) {
            word += static_cast<char>(std::tolower(u));
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            // A string that has been moved from has an unspecified value, so it is cleared before
            // the next word is collected.
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

using NumberTable = std::unordered_map<std::string_view, int>;

// The words of a language that say numbers.
struct NumberWords {
    NumberTable values;      // "seven", "kedua", "dozen"
    NumberTable multipliers; // "hundred", "ribu"
    std::string_view teens;  // adds ten to the unit before it ("dua belas")
    std::string_view tens;   // multiplies the unit before it by ten ("dua puluh")
    std::string_view joiner; // may stand inside a number ("a hundred and eighty")
};

// Every number the words say, and every number a run of them builds as it goes ("a hundred
// and eighty" says 1, 100, 80 and 180; "dua puluh lima" 2, 20, 5 and 25).
void sayNumbers(const std::vector<std::string>& words, const NumberWords& table, std::set<int>& out) {
    // Minus one stands for no number being open, since 0 is a number that words can say.
    constexpr int NONE = -1;
    int current = NONE, lastUnit = 0;
    for (const std::string& w : words) {
        if (auto it = table.values.find(w); it != table.values.end()) {
            const int v = it->second;
            out.insert(v);
            // A smaller number joins when the open one has room for it. After 20 a 5 gives 25, and
            // after 100 an 80 gives 180. After 10 a 5 does not join, as 10 is below 20, and a new
            // number starts at 5.
            const bool joins = current != NONE && ((current % 10 == 0 && v < 10 && current >= 20) ||
                                                   (current % 100 == 0 && v < 100 && current >= 100));
            current = joins ? current + v : v;
            lastUnit = v < 10 ? v : 0;
        } else if (auto m = table.multipliers.find(w); m != table.multipliers.end()) {
            out.insert(m->second);
            // A multiplier with nothing before it counts once, so "hundred" alone is 100.
            // Otherwise it multiplies all that is open: "three hundred thousand" goes from 3 to
            // 300 to 300000.
            current = (current == NONE ? 1 : current) * m->second;
            lastUnit = 0;
        } else if (current != NONE && lastUnit && w == table.teens) {
            current += 10;
            lastUnit = 0;
        } else if (current != NONE && lastUnit && w == table.tens) {
            // The unit is already in current once, so nine more of it make ten. In "seratus dua
            // puluh" current goes from 100 to 102, then 2 * 9 = 18 is added and gives 120.
            // Multiplying current by ten would give 1020.
            current += lastUnit * 9;
            lastUnit = 0;
        } else if (current != NONE && !table.joiner.empty() && w == table.joiner) {
            // The joiner leaves the open number as it is, so "a hundred and eighty" stays one
            // number. Skipping the insert is harmless, because the value was entered at the
            // previous word.
            continue;
        } else {
            current = NONE;
            lastUnit = 0;
            // Goes past the insert at the end of the loop; otherwise the -1 that marks no open
            // number would land in the set.
            continue;
        }
        out.insert(current);
    }
}

const NumberWords& englishWords() {
    // Built once and shared by reference. Words with a second meaning, such as "may", "march" or
    // "second", are counted as numbers too. That can only let a digit in another language find its
    // match, never raise a warning, since warnings start from digits.
    static const NumberWords words{
        {{"zero", 0},        {"one", 1},         {"two", 2},        {"three", 3},      {"four", 4},
         {"five", 5},        {"six", 6},         {"seven", 7},      {"eight", 8},      {"nine", 9},
         {"ten", 10},        {"eleven", 11},     {"twelve", 12},    {"thirteen", 13},  {"fourteen", 14},
         {"fifteen", 15},    {"sixteen", 16},    {"seventeen", 17}, {"eighteen", 18},  {"nineteen", 19},
         {"twenty", 20},     {"thirty", 30},     {"forty", 40},     {"fifty", 50},     {"sixty", 60},
         {"seventy", 70},    {"eighty", 80},     {"ninety", 90},    {"first", 1},      {"second", 2},
         {"third", 3},       {"fourth", 4},      {"fifth", 5},      {"sixth", 6},      {"seventh", 7},
         {"eighth", 8},      {"ninth", 9},       {"tenth", 10},     {"eleventh", 11},  {"twelfth", 12},
         {"thirteenth", 13}, {"fourteenth", 14}, {"fifteenth", 15}, {"sixteenth", 16}, {"seventeenth", 17},
         {"eighteenth", 18}, {"nineteenth", 19}, {"twentieth", 20}, {"thirtieth", 30}, {"once", 1},
         {"twice", 2},       {"single", 1},      {"double", 2},     {"dozen", 12},     {"a", 1},
         {"an", 1},          {"both", 2},        {"pair", 2},       {"half", 2},       {"january", 1},
         {"february", 2},    {"march", 3},       {"april", 4},      {"may", 5},        {"june", 6},
         {"july", 7},        {"august", 8},      {"september", 9},  {"october", 10},   {"november", 11},
         {"december", 12}},
        {{"hundred", 100}, {"thousand", 1000}, {"million", 1000000}},
        {},
        {},
        "and"};
    return words;
}

const NumberWords& indonesianWords() {
    // Forms with a fused one, such as "seratus", are whole values and not multipliers, and units
    // are raised by the separate words "belas" and "puluh". "Seratus lima puluh" runs 100, 105,
    // and then 105 + 45 = 150.
    static const NumberWords words{
        {{"nol", 0},        {"satu", 1},      {"dua", 2},       {"tiga", 3},       {"empat", 4},
         {"lima", 5},       {"enam", 6},      {"tujuh", 7},     {"delapan", 8},    {"sembilan", 9},
         {"sepuluh", 10},   {"sebelas", 11},  {"seratus", 100}, {"seribu", 1000},  {"sejuta", 1000000},
         {"pertama", 1},    {"kesatu", 1},    {"kedua", 2},     {"ketiga", 3},     {"keempat", 4},
         {"kelima", 5},     {"keenam", 6},    {"ketujuh", 7},   {"kedelapan", 8},  {"kesembilan", 9},
         {"kesepuluh", 10}, {"berdua", 2},    {"bertiga", 3},   {"berempat", 4},   {"berlima", 5},
         {"setengah", 2},   {"separuh", 2},   {"sepertiga", 3}, {"seperempat", 4}, {"selusin", 12},
         {"pasang", 2},     {"januari", 1},   {"februari", 2},  {"maret", 3},      {"april", 4},
         {"mei", 5},        {"juni", 6},      {"juli", 7},      {"agustus", 8},    {"september", 9},
         {"oktober", 10},   {"november", 11}, {"desember", 12}},
        {{"ratus", 100}, {"ribu", 1000}, {"juta", 1000000}},
        "belas",
        "puluh",
        {}};
    return words;
}

// "setahun", "sekali", "seorang": the prefix se- before a measure says one.
bool indonesianOne(std::string_view w) {
    static const std::set<std::string_view> measures = {
        "tahun", "bulan", "minggu", "hari",    "jam",    "menit",   "detik", "kali",    "buah",   "orang",
        "ekor",  "biji",  "potong", "gelas",   "piring", "mangkuk", "porsi", "lembar",  "kelas",  "malam",
        "pagi",  "siang", "sore",   "bungkus", "botol",  "kotak",   "meja",  "langkah", "sendok", "bab"};
    // Fractions say one as well: "sepertiga" gives 1 here and 3 from the table, so it matches
    // "1/3", whose digits are read as 1 and 3. The same holds for "setengah" and "1/2".
    return w.starts_with("se") && (measures.count(w.substr(2)) || w.starts_with("seper") || w == "setengah");
}

// Korean numbers in words: native numerals at the start of a word (counters follow them: "세
// 시", "열두 명", "스물다섯"), Sino-Korean numbers that carry a ten, hundred or thousand ("삼십",
// "이십오", "백"), and 첫 (first).
void koreanNumbers(const std::vector<std::string>& words, std::set<int>& out) {
    using Table = std::vector<std::pair<std::string_view, int>>;
    static const Table nativeTens = {{"열", 10}, {"스물", 20}, {"스무", 20}, {"서른", 30}, {"마흔", 40},
                                     {"쉰", 50}, {"예순", 60}, {"일흔", 70}, {"여든", 80}, {"아흔", 90}};
    static const Table nativeUnits = {{"하나", 1}, {"한", 1},   {"첫", 1},   {"둘", 2},  {"두", 2},
                                      {"셋", 3},   {"세", 3},   {"석", 3},   {"서", 3},  {"넷", 4},
                                      {"네", 4},   {"넉", 4},   {"다섯", 5}, {"닷", 5},  {"여섯", 6},
                                      {"엿", 6},   {"일곱", 7}, {"여덟", 8}, {"아홉", 9}};
    static const Table sinoDigits = {{"일", 1}, {"이", 2}, {"삼", 3}, {"사", 4}, {"오", 5},
                                     {"육", 6}, {"칠", 7}, {"팔", 8}, {"구", 9}};
    static const Table sinoPowers = {{"십", 10}, {"백", 100}, {"천", 1000}, {"만", 10000}};
    // Takes the first entry that w starts with off its front and returns its value. On 0 nothing
    // matched and w is unchanged; no table holds the value 0, so the result is unambiguous.
    auto take = [](std::string_view& w, const Table& table) -> int {
        for (const auto& [word, value] : table)
            if (w.starts_with(word)) {
                w.remove_prefix(word.size());
                return value;
            }
        return 0;
    };
    for (const std::string& word : words) {
        std::string_view w = word;
        // The tens must be tried before the units, because 서른 (30) begins with 서, which is a unit
        // of 3. For 스물다섯 this takes 20 and then 5, and the lines below enter 20, 5 and 25.
        const int tens = take(w, nativeTens);
        const int units = take(w, nativeUnits);
        if (tens) out.insert(tens);
        if (units) out.insert(units);
        if (tens && units) out.insert(tens + units);
        // The Sino-Korean reading starts again from the whole word, since the native reading may
        // have shortened w. Each turn takes an optional digit and a power: 이십오 gives 2 * 10, then
        // finds 5 without a power, steps back and leaves the 5 to be added at the end, 25 in all.
        std::string_view rest = word;
        int total = 0;
        bool power = false;
        while (true) {
            const std::string_view before = rest;
            const int digit = take(rest, sinoDigits);
            const int p = take(rest, sinoPowers);
            if (!p) {
                rest = before;
                break;
            }
            power = true;
            // A power without a digit before it counts once, so 백 alone is 100.
            total += (digit ? digit : 1) * p;
        }
        // A word with a digit but no power is ignored. Single digits such as 이 and 일 also begin
        // many ordinary words and would fill the set with numbers nobody said.
        if (power) out.insert(total + take(rest, sinoDigits));
    }
}

// The school years as Roman numerals, the way the classes are named ("kelas X-3", "XII").
void romanClassYears(std::string_view text, std::set<int>& out) {
    static const NumberTable years = {{"IX", 9}, {"X", 10}, {"XI", 11}, {"XII", 12}};
    std::string word;
    // Runs one step past the end with a blank in place of a character, so that a word at the very
    // end of the text is looked up too. Only whole words in capitals match: "X-3" gives 10, while
    // "Xena" and "xi" give nothing.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        if (auto it = years.find(word); it != years.end()) out.insert(it->second);
        word.clear();
    }
}

} // namespace

// Collects the numbers that are written as words, without the digits. Korean has its own reader
// and returns early, as its numerals stick to the words around them; the other languages go
// through a word table.
std::set<int> StoryLint::wordNumbers(std::string_view language, std::string_view text) {
    std::set<int> numbers;
    std::vector<std::string> words = wordsOf(text);
    if (language == "Korea") {
        koreanNumbers(words, numbers);
        return numbers;
    }
    // Needs the original text, because wordsOf has already lowered its words and the numerals are
    // recognised by their capitals.
    romanClassYears(text, numbers);
    const NumberWords& table = language == "English" ? englishWords() : indonesianWords();
    for (std::string& w : words) {
        if (language == "Indonesia" && indonesianOne(w)) numbers.insert(1);
        // "year twelves", "the twenties": a number word in the plural says the number too.
        if (language != "English") continue;
        // Plurals are changed back in place before sayNumbers sees the list: "twenties" loses
        // three letters and gains a y, "twelves" loses its s. The change is made only when the
        // result is in the table, so other words stay as they are.
        if (w.size() > 3 && w.ends_with("ies") && table.values.count(w.substr(0, w.size() - 3) + "y"))
            w = w.substr(0, w.size() - 3) + "y";
        else if (w.size() > 2 && w.ends_with('s') && table.values.count(w.substr(0, w.size() - 1)))
            w.pop_back();
    }
    sayNumbers(words, table, numbers);
    return numbers;
}

// Reads the numbers of a text into three sets: digits for those written as figures, alternatives
// for other values that a figure may stand for, and said for everything the text can be taken to
// say. Each run of digits is read once, adjusted for clock times and amounts, and then entered.
StoryLint::TextNumbers StoryLint::numbersIn(std::string_view language, std::string_view text) {
    TextNumbers out;
    const bool korean = language == "Korea";
    static const std::vector<std::pair<std::string_view, int>> koreanUnits = {{"만", 10000}, {"천", 1000}};
    static const std::vector<std::pair<std::string_view, int>> otherUnits = {
        {" ribu", 1000}, {"rb", 1000},        {" juta", 1000000},
        {"k", 1000},     {" thousand", 1000}, {" million", 1000000}};
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::size_t end = i;
        long long read = 0;
        // The value is capped at a million at each step, so a long row of digits such as a phone
        // number cannot overflow.
        for (; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end)
            read = std::min<long long>(read * 10 + (text[end] - '0'), 1'000'000);
        int value = static_cast<int>(read);
        const std::string_view before = text.substr(0, i), after = text.substr(end);
        // Nine bytes are enough, since " thousand", the longest unit compared here, has nine.
        std::string unitAfter(after.substr(0, 9)); // the units compare in lower case ("50 RIBU")
        for (char& c : unitAfter)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool minutes = before.ends_with('.') || before.ends_with(':');
        const bool hours =
            after.size() > 1 && (after[0] == '.' || after[0] == ':') && after[1] >= '0' && after[1] <= '9';
        // The position must move on before the two continue statements below; left behind, the
        // loop would read the same digits for ever.
        i = end;
        if (minutes && value == 0) continue; // "08.00": the minutes of a whole hour say nothing
        // Digits after a Latin letter belong to a code, not a number: P3K, MP3, H2O.
        if (!before.empty() && std::isalpha(static_cast<unsigned char>(before.back()))) continue;
        // The 24-hour clock as the 12-hour one: 23.47 is 11시 47분.
        if ((hours || (korean && after.starts_with("시"))) && value >= 13 && value <= 24) value -= 12;
        // An amount with its unit: 5만, "50 ribu" and "50K" all say 50000.
        for (const auto& [unit, times] : korean ? koreanUnits : otherUnits)
            if ((korean ? after : std::string_view(unitAfter)).starts_with(unit)) {
                // Starts again from the number as read, so the clock adjustment above does not
                // affect amounts. A million times a million fits in long long, and the cap brings
                // the product back into the range of int.
                value = static_cast<int>(std::min<long long>(read * times, 1'000'000'000));
                break;
            }
        // "1만 5천" is one amount, 15000.
        if (korean && after.starts_with("만")) {
            std::size_t at = end + std::string_view("만").size();
            while (at < text.size() && text[at] == ' ')
                ++at;
            long long thousands = 0;
            std::size_t digitsEnd = at;
            for (; digitsEnd < text.size() && text[digitsEnd] >= '0' && text[digitsEnd] <= '9'; ++digitsEnd)
                thousands = std::min<long long>(thousands * 10 + (text[digitsEnd] - '0'), 9);
            // In "1만 5천" the value is 10000 at this point and 5 thousands are added. Moving i
            // behind the 5 keeps the loop from reading it again as an amount of its own, 5000.
            // Without 천 after the digits nothing is added and they are read normally.
            if (digitsEnd > at && text.substr(digitsEnd).starts_with("천")) {
                value += static_cast<int>(thousands * 1000);
                i = digitsEnd;
            }
        }
        out.digits.insert(value);
        if (!korean) continue;
        // What Korean counts its own way: school years (1학년 and 고1 are year ten, 중학교 3학년
        // year nine), floors (2층 is the British first floor) and the clock (11시 may be 23.00).
        const bool schoolYear =
            value >= 1 && value <= 3 &&
            (after.starts_with("학년") || before.ends_with("고") || before.ends_with("중"));
        // The characters around the digit do not always tell which school is meant, so both
        // readings are entered: 3 can be year 12 or year 9.
        if (schoolYear) out.alternatives[value].insert({value + 9, value + 6});
        if (after.starts_with("층")) out.alternatives[value].insert(value - 1);
        if (after.starts_with("시") && value >= 1 && value <= 12) out.alternatives[value].insert(value + 12);
    }
    // Said takes in the words, the digits and the alternatives. A figure in another language can
    // therefore match a word here, or a number that is counted differently here.
    out.said = wordNumbers(language, text);
    out.said.insert(out.digits.begin(), out.digits.end());
    for (const auto& [value, others] : out.alternatives)
        out.said.insert(others.begin(), others.end());
    return out;
}

// Compares the same row of a script in each language and warns when a figure in one is not said in
// another, in words or digits. Rows are matched by position only, up to the length of the shortest
// script. With fewer than two languages there is nothing to compare.
void StoryLint::checkDigitsAcrossLanguages(const std::vector<LanguageScript>& scripts, ContentProblems& out) {
    if (scripts.size() < 2) return;
    std::size_t rows = scripts.front().script->data.size();
    for (const auto& s : scripts)
        rows = std::min(rows, s.script->data.size());
    auto textOf = [](const SemesterItem& item) {
        std::string text = item.Question.value_or("");
        // Answers that are NO_ANSWER are left out because they are not shown as text. The line
        // break keeps a question ending in 3 and an answer starting with 4 from being read as 34.
        for (const auto* answer : {&item.Answer_1, &item.Answer_2})
            if (*answer && **answer != SemesterItem::NO_ANSWER) text += "\n" + **answer;
        return text;
    };
    auto listed = [](const std::set<int>& numbers) {
        std::string text;
        for (int n : numbers)
            text += (text.empty() ? "" : " ") + std::to_string(n);
        return "{" + text + "}";
    };
    for (std::size_t i = 0; i < rows; ++i) {
        const SemesterItem& first = scripts.front().script->data[i];
        if (first.isSeparator()) continue;
        std::vector<TextNumbers> numbers;
        for (const auto& s : scripts)
            numbers.push_back(numbersIn(s.language, textOf(s.script->data[i])));
        std::set<int> missing;
        for (const TextNumbers& a : numbers)
            for (int n : a.digits)
                for (const TextNumbers& b : numbers) {
                    // The alternatives of the figure are tried as well as the figure itself.
                    // Korean 2층 writes 2 with the alternative 1, so it is found in an English text
                    // that says "first floor". The other way round needs nothing more, since said
                    // already holds the alternatives of the Korean text.
                    bool found = b.said.count(n) > 0;
                    if (auto alt = a.alternatives.find(n); alt != a.alternatives.end())
                        for (int other : alt->second)
                            found = found || b.said.count(other) > 0;
                    if (!found) missing.insert(n);
                }
        if (missing.empty()) continue;
        std::string message = "event " + *first.EventID + ": " + listed(missing) +
                              " written as digits is not in every language (digits:";
        for (std::size_t k = 0; k < scripts.size(); ++k)
            message += " " + scripts[k].language + " " + listed(numbers[k].digits);
        // The warning goes to the path of the first language only; the figures listed in the
        // message show which language differs.
        add(out, scripts.front().path, static_cast<int>(i + 1), message + ")");
    }
}

// ---- the whole pass ----

std::string StoryLint::Report::summary() const {
    std::string s = std::to_string(scripts) + " scripts (" + std::to_string(rows) + " rows), " +
                    std::to_string(backgrounds) + " backgrounds, " + std::to_string(characters) +
                    " characters, " + std::to_string(pictures) + " pictures, " + std::to_string(tracks) +
                    " tracks, " + std::to_string(texts) + " localized texts, " + std::to_string(scenes) +
                    " scenes, " + std::to_string(fonts) + " fonts: ";
    s += problems.empty() ? "no problems" : std::to_string(problems.size()) + " problems";
    if (!warnings.empty()) s += ", " + std::to_string(warnings.size()) + " warnings";
    return s;
}

StoryLint::Report StoryLint::run(const ResourceLoader& resources, const SceneCheck& checkScene) {
    Report report;
    ContentProblems& out = report.problems;

    // Existence answers are cached: many rows name the same picture or track.
    std::unordered_map<std::string, bool> pictures, tracks;
    // Looks a picture up once and remembers the answer. The bytes are read on that first lookup
    // only, so a damaged file is reported once however many rows name it. It still counts as
    // existing, and the rows that use it are not called faulty.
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

    // Loads one asset list, checks its pictures and fills index, by key, for the script checks. It
    // returns the number of entries, or 0 when the list cannot be loaded or parsed. If a key is
    // repeated, emplace keeps the first entry.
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

    // Each script in every language it was read in, by its path without the language's folder.
    std::map<std::string, std::vector<std::pair<ScriptRef, SemesterReader>>> byName;
    for (const auto& ref : packagedScripts()) {
        auto text = loadText(ref.path);
        if (!text) continue;
        auto script = SemesterReader::parse(*text, ref.path, &out);
        if (!script) continue;
        // Cuts off everything up to the second slash: TXT/Korea/COWOK_SEMESTER_3 becomes
        // COWOK_SEMESTER_3, under which the languages of a script meet.
        const std::string name = ref.path.substr(ref.path.find('/', ref.path.find('/') + 1) + 1);
        auto& languages = byName[name];
        // The stats are the same in every language: one warning per script, not three.
        if (languages.empty()) checkDominatedAnswers(ref.path, *script, report.warnings);
        ++report.scripts;
        report.rows += static_cast<int>(script->data.size());
        checkHasRows(ref.path, *script, out);
        checkRowForm(ref.path, *script, out);
        checkJumpTargets(ref.path, *script, out);
        checkAnswerParts(ref.path, *script, out);
        checkBlockEnds(ref.path, *script, out);
        checkTexts(ref.path, *script, out);
        checkMultibranch(ref.path, *script, out);
        checkSelfJumps(ref.path, *script, out);
        checkScriptPictures(ref, *script, backgrounds, characters, pictureExists, out);
        checkMusic(ref.path, *script, trackExists, out);
        // The script is moved away here, so this has to stay the last step that uses it.
        languages.emplace_back(ref, std::move(*script));
    }
    for (const auto& [name, languages] : byName) {
        // Pointers to the parsed scripts are taken only now, when the vectors in byName no longer
        // grow. Taken in the loop above, they could dangle after the next emplace_back. A language
        // whose script failed to load is simply not in the comparison.
        std::vector<LanguageScript> scripts;
        for (const auto& [ref, script] : languages)
            scripts.push_back({ref.language, ref.path, &script});
        checkDigitsAcrossLanguages(scripts, report.warnings);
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
            // The scene is checked by its bare name: Scenes/Menu.json is passed as "Menu". Only
            // files directly in the folder are taken, whereas the fonts below are searched for in
            // subfolders too.
            std::string name = std::filesystem::path(path).stem().string();
            if (auto error = checkScene(name); !error.empty()) add(out, path, 0, error);
        }
    }
    for (const auto& path : filesUnder(resources.root(), "Fonts", true, {".ttf", ".otf"})) {
        ++report.fonts;
        if (auto problem = fontProblem(readBytes(resources.root() / path)); !problem.empty())
            add(out, path, 0, problem);
    }

    // Taken at the end, when all the checks have filled the caches. These are the different names
    // that were asked for, including those that were not found, and not the number of files on
    // disk.
    report.pictures = static_cast<int>(pictures.size());
    report.tracks = static_cast<int>(tracks.size());
    return report;
}

} // namespace tavik
