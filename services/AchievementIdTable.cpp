/*
 * Maps the fixed achievement positions to the identifiers a games service uses for them, and back.
 * Loading reads a text asset and hands it to the JSON reader, which finds each constant's position
 * by name and stores the identifier there. Bad input is logged and leaves positions unset instead
 * of stopping the load, so a caller always gets a table, perhaps a partly or wholly empty one. The
 * lookups then work on that array alone.
 */
#include "services/AchievementIdTable.h"

#include <algorithm>
#include <vector>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/ResourceLoader.h"

namespace tavik {

namespace {
// at() returns a reference, so its answer for a position out of range must be an object that
// outlives the call.
const std::string kUnset;
} // namespace

// The order is the data here: moving a name gives its identifier to another position. Names are
// compared exactly, so the settings must repeat the spellings below,
// "achievement_social_butterlfy" included. A name too few would still compile and leave an empty
// one at the end.
const std::array<std::string_view, AchievementIdTable::COUNT>& AchievementIdTable::constantNames() {
    static const std::array<std::string_view, COUNT> names = {
        "achievement_orientation",
        "achievement_deja_vu",
        "achievement_another_time_another_chance",
        "achievement_learngraduaterepeat",
        "achievement_kelulusan",
        "achievement_love_theory",
        "achievement_promised_girl",
        "achievement_coop",
        "achievement_romantic_date",
        "achievement_aggresive_lover",
        "achievement_to_be_continued",
        "achievement_tavik",
        "achievement_tak_selamanya_selingkuh_itu_indah",
        "achievement_tinggal_kelas",
        "achievement_kuper",
        "achievement_dompet_lalat",
        "achievement_absen",
        "achievement_pengemis_cinta",
        "achievement_cerdas",
        "achievement_scouted",
        "achievement_social_butterlfy",
        "achievement_sultan",
        "achievement_spirit_101",
        "achievement_jomblo_newbie",
        "achievement_jomblo_rookie",
        "achievement_jomblo_expert",
        "achievement_jomblo_dewa",
        "achievement_pertapa_jomblo",
        "achievement_i_can_see_the_game_over",
        "achievement_kisah_kasih_di_sekolah",
        "achievement_persiapan_ujian_nasional",
        "achievement_konco",
        "achievement_cameo",
        "achievement_copycat",
        "achievement_gourmet",
        "achievement_dillema",
        "achievement_dense_protagonist",
        "achievement_konco_akrab",
        "achievement_single",
        "achievement_kontradiksi",
        "achievement_turis",
        "achievement_lost_in_local",
        "achievement_mata_duitan",
        "achievement_puasa",
        "achievement_ingin_tahu",
        "achievement_try_out",
        "achievement_realita",
        "achievement_solidaritas",
        "achievement_percaya_diri",
        "achievement_maknyuss",
    };
    return names;
}

int AchievementIdTable::positionOfName(std::string_view constantName) {
    const auto& names = constantNames();
    auto it = std::find(names.begin(), names.end(), constantName);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Goes through the object once, storing identifiers as they come, and then through all positions
// to log those left unset. A constant rejected in the first pass is therefore logged a second
// time.
AchievementIdTable AchievementIdTable::fromJson(std::string_view text, std::string_view assetPath) {
    AchievementIdTable table;
    std::vector<std::string> repeated; // identifiers that more than one constant named
    std::string parseError;
    auto value = json::parse(text, &parseError);
    if (!value || !value->is_object()) {
        log::contentError(assetPath, 0,
                          value ? "achievement identifiers must be a JSON object"
                                : "unreadable JSON: " + parseError);
        // Leaving here gives one error for the whole text instead of one more for each constant.
        return table;
    }
    for (const auto& [name, id] : value->items()) {
        int position = positionOfName(name);
        if (position < 0) {
            log::contentError(assetPath, 0, "\"" + name + "\" is not an achievement constant; ignored");
            continue;
        }
        // The type has to be tested first, because the text is then read by reference as a string.
        if (!id.is_string() || id.get_ref<const std::string&>().empty()) {
            log::contentError(assetPath, 0, "\"" + name + "\" needs a non-empty text identifier");
            continue;
        }
        const auto& identifier = id.get_ref<const std::string&>();
        // Needed from the third use on. If A, B and C all name "x", B clears A's place, so
        // positionOf no longer finds "x" when C arrives; without this list C would keep it.
        if (std::find(repeated.begin(), repeated.end(), identifier) != repeated.end()) {
            log::contentError(assetPath, 0, "\"" + name + "\" repeats an identifier; left unset");
            continue;
        }
        int owner = table.positionOf(identifier);
        if (owner >= 0) {
            // Two achievements under one identifier would award each other: keep neither.
            log::contentError(assetPath, 0,
                              "\"" + name + "\" repeats the identifier of \"" +
                                  std::string(constantNames()[owner]) + "\"; both are left unset");
            table.ids_[owner].clear();
            repeated.push_back(identifier);
            continue;
        }
        table.ids_[position] = identifier;
    }
    for (int position = 0; position < COUNT; ++position) {
        if (table.ids_[position].empty())
            log::contentError(assetPath, 0,
                              "no identifier for \"" + std::string(constantNames()[position]) +
                                  "\": it is never reported");
    }
    return table;
}

AchievementIdTable AchievementIdTable::load(const ResourceLoader& resources, std::string_view assetPath) {
    auto text = resources.loadText(assetPath);
    if (!text) {
        log::contentError(assetPath, 0, "achievement identifiers are missing: no achievement is reported");
        // As with unreadable text, the single error stands for the whole table.
        return {};
    }
    return fromJson(*text, assetPath);
}

const std::string& AchievementIdTable::at(int position) const {
    // This also takes the -1 of a failed lookup, so the result of positionOfName can be passed on
    // unchecked.
    if (position < 0 || position >= COUNT) return kUnset;
    return ids_[position];
}

int AchievementIdTable::positionOf(std::string_view identifier) const {
    // Unset positions hold empty text, so without this test an empty identifier would match the
    // first of them.
    if (identifier.empty()) return -1;
    auto it = std::find(ids_.begin(), ids_.end(), identifier);
    return it == ids_.end() ? -1 : static_cast<int>(it - ids_.begin());
}

// Repeated identifiers fail this test too, since fromJson leaves their positions empty.
bool AchievementIdTable::complete() const {
    return std::none_of(ids_.begin(), ids_.end(), [](const std::string& id) { return id.empty(); });
}

} // namespace tavik
