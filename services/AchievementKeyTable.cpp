/*
 * Holds the fixed rules for which key awards which achievement, as tables built at compile time,
 * and finds a key's row by number. A row carries the position to mark, the title, and what to
 * report; the ladder's row carries none of these and only points the caller to the separate list
 * of rungs. The hash map from key to row number is derived from the rows, so a new key needs no
 * second registration.
 */
#include "services/AchievementKeyTable.h"

#include <string>
#include <unordered_map>

#include "services/GPGSIds.h"

namespace tavik::mobileStoreSocial {

namespace {

using namespace achievementPos;

// Step achievements: the other platform's progress values for each source.
constexpr AchievementStep anotherTime{achievement_another_time_another_chance, 50};
// Used by "new/1" and "new/2", while "new/3" uses the value 40: the three sources add up to 30 +
// 30 + 40 = 100.
constexpr AchievementStep learnRepeat30{achievement_learngraduaterepeat, 30};
constexpr AchievementStep learnRepeat40{achievement_learngraduaterepeat, 40};
// Five entries carry this step, the four "_4" keys and "Ending", giving 5 x 20 = 100. No entry
// awards the love theory position itself, so its mark is not set through this table.
constexpr AchievementStep loveTheory{achievement_love_theory, 20};
// Ten entries carry it, the LOW_, MIN_ and MAX_ keys, giving 10 x 10 = 100. This position has no
// entry of its own either.
constexpr AchievementStep gameOver{achievement_i_can_see_the_game_over, 10};

// One number serves as both the mark's position and the constant to unlock, which relies on the
// two numberings being the same.
constexpr AchievementKeyEntry unlockOnly(std::string_view key, int position, std::string_view title) {
    return {key, position, title, position, {}, 0};
}
// The second step keeps its default constant of -1; the count of 1 stops a reader from reaching
// it.
constexpr AchievementKeyEntry unlockAndStep(std::string_view key, int position, std::string_view title,
                                            AchievementStep step) {
    return {key, position, title, position, {step, {}}, 1};
}

// A row's index is its entry number, so inserting a row shifts the numbers of those after it.
// COUNT must change along with the rows: too many do not compile, but too few leave a row with an
// empty key at the end. An unlock of -1, as for "new/2" and "new/3", still sets the mark and logs
// the title but reports steps only.
constexpr std::array<AchievementKeyEntry, AchievementKeyTable::COUNT> kEntries = {{
    unlockOnly("1/5/0", achievement_orientation, "MOS"),
    {"new/1", achievement_deja_vu, "Deja vu", achievement_deja_vu, {anotherTime, learnRepeat30}, 2},
    // The logged title of this one is followed by the flag string.
    {"new/2",
     achievement_another_time_another_chance,
     "another time, another change: ",
     -1,
     {anotherTime, learnRepeat30},
     2},
    {"new/3", achievement_learngraduaterepeat, "Learn.Graduate.Repeat", -1, {learnRepeat40, {}}, 1},
    unlockOnly("end", achievement_kelulusan, "Kelulusan"),
    unlockAndStep("Mita_4", achievement_promised_girl, "Promised Girl", loveTheory),
    unlockAndStep("Lena_4", achievement_coop, "CO-OP", loveTheory),
    unlockAndStep("Agnes_4", achievement_romantic_date, "Romantic Date", loveTheory),
    unlockAndStep("Rika_4", achievement_aggresive_lover, "Aggresive Lover", loveTheory),
    unlockAndStep("Ending", achievement_to_be_continued, "To Be Continued..", loveTheory),
    unlockOnly("4/1/0/null", achievement_tavik, "Tavik"),
    unlockOnly("SELINGKUH", achievement_tak_selamanya_selingkuh_itu_indah, "SELINGKUH"),
    unlockAndStep("LOW_AKA", achievement_tinggal_kelas, "Tinggal Kelas", gameOver),
    unlockAndStep("MIN_SOC", achievement_kuper, "Kuper", gameOver),
    unlockAndStep("MIN_MON", achievement_dompet_lalat, "Dompet Lalat", gameOver),
    unlockAndStep("MIN_KES", achievement_absen, "Absen", gameOver),
    unlockAndStep("MIN_MOD", achievement_pengemis_cinta, "Pengemis Cinta", gameOver),
    unlockAndStep("MAX_AKA", achievement_cerdas, "Cerdas", gameOver),
    unlockAndStep("MAX_KES", achievement_scouted, "Scouted", gameOver),
    unlockAndStep("MAX_SOC", achievement_social_butterlfy, "Social Butterfly", gameOver),
    unlockAndStep("MAX_MON", achievement_sultan, "Sultan", gameOver),
    unlockAndStep("MAX_MOD", achievement_spirit_101, "Spirit 101%", gameOver),
    {AchievementKeyTable::LADDER_KEY, -1, "", -1, {}, 0},
    unlockOnly("3/1/0", achievement_kisah_kasih_di_sekolah, "Kisah Kasih di Sekolah"),
    unlockOnly("5/1/0", achievement_persiapan_ujian_nasional, "Persiapan Ujian Nasional"),
    unlockOnly("1/13/2", achievement_konco, "Konco"),
    unlockOnly("1/18/1", achievement_cameo, "Cameo"),
    unlockOnly("1/57/1", achievement_copycat, "Copycat"),
    unlockOnly("2/29/1", achievement_gourmet, "Gourmet"),
    unlockOnly("2/58/1", achievement_dillema, "Dillema"),
    unlockOnly("2/40/2", achievement_dense_protagonist, "Dense Protagonist"),
    unlockOnly("3/10/2", achievement_konco_akrab, "Konco Akrab"),
    unlockOnly("3/47/1", achievement_single, "Single"),
    unlockOnly("3/52/1", achievement_kontradiksi, "Kontradiksi"),
    unlockOnly("4/4/1", achievement_turis, "Turis"),
    unlockOnly("4/28/2", achievement_lost_in_local, "Lost in Local"),
    unlockOnly("4/56/1", achievement_mata_duitan, "Mata Duitan"),
    unlockOnly("5/17/2", achievement_puasa, "Puasa"),
    unlockOnly("5/27/1", achievement_ingin_tahu, "Ingin Tahu"),
    unlockOnly("5/59/1", achievement_try_out, "Try Out"),
    unlockOnly("6/8/2", achievement_realita, "Realita"),
    unlockOnly("6/45/1", achievement_solidaritas, "Solidaritas"),
    unlockOnly("6/55/2", achievement_percaya_diri, "Percaya diri"),
    unlockOnly("6/43/1", achievement_maknyuss, "Maknyuss"),
}};

// Keep the thresholds rising, because the walk over the rungs stops at the first one not reached.
// The lowest equals LADDER_MIN_DAYS; a rung below that value would not be reached on its own day.
constexpr std::array<LadderRung, 5> kLadder = {{
    {20, achievement_jomblo_newbie, "Jomblo Newbie", achievement_jomblo_newbie},
    {60, achievement_jomblo_rookie, "Jomblo Rookie", achievement_jomblo_rookie},
    {100, achievement_jomblo_expert, "Jomblo Expert", achievement_jomblo_expert},
    {250, achievement_jomblo_dewa, "Jomblo Dewa", achievement_jomblo_dewa},
    {360, achievement_pertapa_jomblo, "Pertapa Jomblo", achievement_pertapa_jomblo},
}};

} // namespace

const std::array<AchievementKeyEntry, AchievementKeyTable::COUNT>& AchievementKeyTable::entries() {
    return kEntries;
}

int AchievementKeyTable::entryNumber(std::string_view key) {
    // Built once, on the first lookup, and kept for the process.
    static const std::unordered_map<std::string, int> lookup = [] {
        std::unordered_map<std::string, int> map;
        // emplace keeps the first row of a repeated key, so a later row with the same key could
        // not be found.
        for (int i = 0; i < COUNT; ++i)
            map.emplace(std::string(kEntries[i].key), i);
        return map;
    }();
    // The map is keyed by std::string, so the view is copied for the search. "day" finds the
    // ladder's row, whereas "Day" gives -1.
    auto it = lookup.find(std::string(key));
    return it == lookup.end() ? -1 : it->second;
}

const std::array<LadderRung, 5>& AchievementKeyTable::ladder() {
    return kLadder;
}

} // namespace tavik::mobileStoreSocial
