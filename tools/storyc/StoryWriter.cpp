/*
 * Builds the packaged JSON documents in memory and puts them on disk. A script is built once per
 * language from the same rows, while the picture lists and banners are built once each; all of
 * them leave through the same write step. The JSON type keeps keys in the order they are set, so
 * the order of the assignments is the order of the fields in the file. The builders report no
 * errors, so the sources must have been checked before.
 */
#include "tools/storyc/StoryWriter.h"

#include <fstream>
#include <map>

namespace tavik::storyc {

namespace {

using Json = nlohmann::ordered_json;

// A key that was never written becomes JSON null, while one written with an empty value becomes
// "". The two stay distinct in the output.
Json textOrNull(const Keyed& k) {
    return k ? Json(*k) : Json(nullptr);
}

// Brings each id of a '|' list to its full form: "3.1|3.2" becomes "3.100000|3.200000".
std::string canonicalList(const std::string& ids) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const auto bar = ids.find('|', start);
        if (!out.empty()) out += '|';
        out += canonicalEventId(ids.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos) return out;
        start = bar + 1;
    }
}

// Every record carries two answers, whatever the source has. A missing one gets the text "null"
// and zero stats; one without text also gets "null" but keeps its stats.
void putAnswer(Json& row, const SourceRow& r, int index, int language) {
    const std::string n = std::to_string(index + 1);
    const SourceAnswer* a = index < static_cast<int>(r.answers.size()) ? &r.answers[index] : nullptr;
    // This is the word "null" as a string, not a JSON null.
    row["Answer_" + n] = a && a->hasText ? a->text[language] : std::string("null");
    // The packaged order is health, mood, academics, social, money: the stat order itself.
    static constexpr std::array<const char*, 5> fields = {"KES_", "MOD_", "AKA_", "SOC_", "MON_"};
    for (int s = 0; s < 5; ++s)
        row[fields[s] + n] = a ? a->stats[s] : 0;
}

} // namespace

// Looks up with find so that unknown names pass through and the shared map never grows. It differs
// from koreanDisplayName() in one key: the best friend is Sohib here and Kanca there.
std::string koreanCharacter(const std::string& character) {
    static const std::map<std::string, std::string> names = {
        {"Sohib", "윤상도"}, {"Rika", "박윤숙"}, {"Mita", "심채빈"}, {"Lena", "윤수정"}, {"Agnes", "박순덕"}};
    const auto it = names.find(character);
    return it == names.end() ? character : it->second;
}

std::string koreanDisplayName(const std::string& name) {
    static const std::map<std::string, std::string> names = {
        {"Kanca", "윤상도"}, {"Rika", "박윤숙"}, {"Mita", "심채빈"}, {"Lena", "윤수정"}, {"Agnes", "박순덕"}};
    const auto it = names.find(name);
    return it == names.end() ? name : it->second;
}

Json StoryWriter::script(const SourceScript& script, int language) {
    Json rows = Json::array();
    const bool korean = language == kKorean;
    for (const SourceRow& r : script.rows) {
        Json row;
        // A row whose EventID is empty separates two blocks; it carries every field all the same.
        row["EventID"] = r.separator ? std::string() : r.id;
        if (r.next) {
            // For an event with two answers, "3.2" becomes "3.200000|3.200000". Answers without
            // text do not count, so such an event keeps its single target.
            std::string next = canonicalList(*r.next);
            // One target for two answers: both answers go there.
            if (r.answerCount() == 2 && next.find('|') == std::string::npos) next += "|" + next;
            row["NextEventID"] = next;
        } else {
            row["NextEventID"] = nullptr;
        }
        row["Question"] = r.question[language];
        putAnswer(row, r, 0, language);
        putAnswer(row, r, 1, language);
        Json& ordered = row; // keys keep the order they are set in: the record's field order
        if (r.character) {
            ordered["Character"] = korean ? koreanCharacter(*r.character) : *r.character;
        } else {
            ordered["Character"] = nullptr;
        }
        // A written name wins; without one, the character key also serves as the speaker's name.
        // Only a row with neither gets null.
        if (r.name || r.character) {
            const std::string name = r.name ? (*r.name)[language] : *r.character;
            ordered["DisplayName"] = korean ? koreanDisplayName(name) : name;
        } else {
            ordered["DisplayName"] = nullptr;
        }
        ordered["Face"] = textOrNull(r.face);
        ordered["Background"] = textOrNull(r.background);
        ordered["Flag"] = textOrNull(r.flag);
        ordered["Interest"] = textOrNull(r.interest);
        ordered["Requirement"] = textOrNull(r.requirement);
        // This is a single id, not a '|' list like NextEventID.
        ordered["NextEventIfRequirementFail"] = r.fail ? Json(canonicalEventId(*r.fail)) : Json(nullptr);
        ordered["Multibranch"] = r.multibranch;
        // Answered, like stillAnimating below, has no source key and is false in every record.
        ordered["Answered"] = false;
        ordered["CG"] = textOrNull(r.cg);
        ordered["BGM"] = textOrNull(r.bgm);
        ordered["stillAnimating"] = false;
        rows.push_back(std::move(row));
    }
    Json document;
    document["data"] = std::move(rows);
    return document;
}

Json StoryWriter::visualList(const std::vector<VisualRow>& rows) {
    Json data = Json::array();
    for (const VisualRow& v : rows) {
        Json row;
        row["ID"] = v.id;
        // Layer 0 is the base and layers 1 to 4 the overlays, so a row needs five entries.
        row["Base"] = v.layers[0];
        for (int i = 1; i <= 4; ++i)
            row["Overlay_" + std::to_string(i)] = v.layers[i];
        data.push_back(std::move(row));
    }
    Json document;
    document["data"] = std::move(data);
    return document;
}

Json StoryWriter::banners(const std::vector<BannerRow>& rows) {
    Json data = Json::array();
    for (const BannerRow& b : rows) {
        Json row;
        row["Name"] = b.name;
        row["BannerBG"] = "IMG/UI/" + b.picture;
        data.push_back(std::move(row));
    }
    Json document;
    // The key has a capital D here, unlike the "data" of the scripts and picture lists.
    document["Data"] = std::move(data);
    return document;
}

bool StoryWriter::write(const std::filesystem::path& file, const Json& document, std::string& error) {
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, opening the temporary file
    // fails below. A bare file name has an empty parent path and needs no folder.
    std::filesystem::create_directories(file.parent_path(), ec);
    // The text goes to a neighbour of the target first, so a failed write leaves the old file as
    // it was. Being in the same folder, it can be renamed into place.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        // The block closes the stream before the rename; Windows may refuse to rename a file that
        // is still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
        // {"key":[ one record per line ]}: readable in a diff, still plain JSON.
        out << '{';
        bool firstKey = true;
        for (const auto& [key, value] : document.items()) {
            if (!firstKey) out << ",\n";
            firstKey = false;
            out << Json(key).dump() << ':';
            if (value.is_array()) {
                out << "[\n";
                for (std::size_t i = 0; i < value.size(); ++i)
                    out << value[i].dump(-1, ' ', false, Json::error_handler_t::strict)
                        << (i + 1 < value.size() ? ",\n" : "\n");
                out << ']';
            } else {
                out << value.dump();
            }
        }
        out << "}\n";
        // Text may still sit in the buffer, so an error such as a full disk may show only at this
        // flush.
        if (!out.flush()) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace tavik::storyc
