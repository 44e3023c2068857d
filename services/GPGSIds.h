/*
 * Spells the achievement names once, in a macro list, and expands that list twice: into integer
 * positions in achievementPos and into static functions of GPGSIds that return the identifier
 * text. Both expansions take the number from the same entry, so a name means the same position in
 * code that indexes tables and in code that reports. A named function calls at(), which asks
 * table() for the shared table. Because that lookup happens on every call, a table put in by use()
 * shows through all the functions at once.
 */
#pragma once
// The Android games service's achievement identifiers, one constant per achievement. The values
// are the settings asset "Settings/GPGSIds" (the identifiers of our own service project), read
// once on first use; a constant's position is its position in the record's achievementList.
#include <string>

#include "services/AchievementIdTable.h"

namespace tavik {

// X(position, constant) for the fifty constants, in position order.
#define TAVIK_GPGS_IDS(X)                                                                                    \
    X(0, achievement_orientation)                                                                            \
    X(1, achievement_deja_vu)                                                                                \
    X(2, achievement_another_time_another_chance)                                                            \
    X(3, achievement_learngraduaterepeat)                                                                    \
    X(4, achievement_kelulusan)                                                                              \
    X(5, achievement_love_theory)                                                                            \
    X(6, achievement_promised_girl)                                                                          \
    X(7, achievement_coop)                                                                                   \
    X(8, achievement_romantic_date)                                                                          \
    X(9, achievement_aggresive_lover)                                                                        \
    X(10, achievement_to_be_continued)                                                                       \
    X(11, achievement_tavik)                                                                                 \
    X(12, achievement_tak_selamanya_selingkuh_itu_indah)                                                     \
    X(13, achievement_tinggal_kelas)                                                                         \
    X(14, achievement_kuper)                                                                                 \
    X(15, achievement_dompet_lalat)                                                                          \
    X(16, achievement_absen)                                                                                 \
    X(17, achievement_pengemis_cinta)                                                                        \
    X(18, achievement_cerdas)                                                                                \
    X(19, achievement_scouted)                                                                               \
    X(20, achievement_social_butterlfy)                                                                      \
    X(21, achievement_sultan)                                                                                \
    X(22, achievement_spirit_101)                                                                            \
    X(23, achievement_jomblo_newbie)                                                                         \
    X(24, achievement_jomblo_rookie)                                                                         \
    X(25, achievement_jomblo_expert)                                                                         \
    X(26, achievement_jomblo_dewa)                                                                           \
    X(27, achievement_pertapa_jomblo)                                                                        \
    X(28, achievement_i_can_see_the_game_over)                                                               \
    X(29, achievement_kisah_kasih_di_sekolah)                                                                \
    X(30, achievement_persiapan_ujian_nasional)                                                              \
    X(31, achievement_konco)                                                                                 \
    X(32, achievement_cameo)                                                                                 \
    X(33, achievement_copycat)                                                                               \
    X(34, achievement_gourmet)                                                                               \
    X(35, achievement_dillema)                                                                               \
    X(36, achievement_dense_protagonist)                                                                     \
    X(37, achievement_konco_akrab)                                                                           \
    X(38, achievement_single)                                                                                \
    X(39, achievement_kontradiksi)                                                                           \
    X(40, achievement_turis)                                                                                 \
    X(41, achievement_lost_in_local)                                                                         \
    X(42, achievement_mata_duitan)                                                                           \
    X(43, achievement_puasa)                                                                                 \
    X(44, achievement_ingin_tahu)                                                                            \
    X(45, achievement_try_out)                                                                               \
    X(46, achievement_realita)                                                                               \
    X(47, achievement_solidaritas)                                                                           \
    X(48, achievement_percaya_diri)                                                                          \
    X(49, achievement_maknyuss)

// The position of each constant, for the tables that name achievements.
namespace achievementPos {
// Turns an entry into an enumerator: X(4, achievement_kelulusan) becomes "achievement_kelulusan =
// 4,". The comma belongs to the macro because the list puts nothing between its entries, and an
// enum accepts one after the last.
#define TAVIK_GPGS_POSITION(position, constant) constant = position,
// A plain enum over int lets a position serve directly as an array index or as a case in a switch
// over an int, as countedTitle() in the catalogue does. The namespace keeps these names apart from
// the functions of the same names in GPGSIds. Values are explicit, so reordering the entries
// changes nothing, while changing a number ties that name to another identifier.
enum : int { TAVIK_GPGS_IDS(TAVIK_GPGS_POSITION) };
#undef TAVIK_GPGS_POSITION
} // namespace achievementPos

// Everything here is static, so no object is needed. A misspelt achievement name fails to compile,
// which a wrong number passed to at() does not. The table is shared by the whole program, so a
// test that calls use() leaves its table in place for whatever runs next.
class GPGSIds {
public:
    // LocalGamesService::openForGame() loads the same path, so the local service and a first-use
    // load read one asset.
    static constexpr std::string_view ASSET_PATH = "Settings/GPGSIds";
    // Taken from the table type, so loops bounded by it match the table. The macro list is written
    // by hand: when either changes, the other must follow, with positions staying within 0 to
    // COUNT - 1.
    static constexpr int COUNT = AchievementIdTable::COUNT;

    // The table, read from the resource loader of the game's services on first use.
    static const AchievementIdTable& table();
    // Replaces the table (tests, or a tool that reads another service project's settings).
    static void use(AchievementIdTable ids);

    // The text may be empty for a position without an identifier; the local catalogue leaves such
    // positions out. The reference comes from the shared table, which use() overwrites, so copy
    // the text if it has to last beyond such a call.
    static const std::string& at(int position) { return table().at(position); }

// Writes one function per entry: X(18, achievement_cerdas) gives achievement_cerdas(), which
// returns at(18). The position is fixed at compile time, the text is not.
#define TAVIK_GPGS_ID_ACCESSOR(position, constant)                                                           \
    static const std::string& constant() {                                                                   \
        return at(position);                                                                                 \
    }
    // A new entry in the list gets its function here with no further edit. The helper macro is
    // dropped right after, while TAVIK_GPGS_IDS stays defined for code that includes this header.
    TAVIK_GPGS_IDS(TAVIK_GPGS_ID_ACCESSOR)
#undef TAVIK_GPGS_ID_ACCESSOR
};

} // namespace tavik
