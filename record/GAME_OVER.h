#pragma once
// Run results, stored in SaveData::GameOverState. The enumerator names double as achievement
// keys, so gameOverName gives them exactly as written here.
#include <string_view>

namespace tavik {

enum class GAME_OVER : int {
    NO = 0,      // the run goes on
    MIN_MOD = 1, // mood fell to or below its minimum
    MAX_MOD = 2,
    MIN_KES = 3, // health
    MAX_KES = 4,
    MIN_MON = 5, // money
    MAX_MON = 6,
    MIN_SOC = 7, // social life
    MAX_SOC = 8,
    LOW_AKA = 9,        // academics at their minimum, or the end-of-semester exam failed
    ENDING = 10,        // the run reached its ending
    TINGGAL_KELAS = 11, // held back a year; no rule stores it
};

constexpr int gameOverValue(GAME_OVER g) {
    return static_cast<int>(g);
}

// The enumerator name of a stored GameOverState, or "" for a value outside the enumeration.
constexpr std::string_view gameOverName(int state) {
    switch (state) {
    case 0:
        return "NO";
    case 1:
        return "MIN_MOD";
    case 2:
        return "MAX_MOD";
    case 3:
        return "MIN_KES";
    case 4:
        return "MAX_KES";
    case 5:
        return "MIN_MON";
    case 6:
        return "MAX_MON";
    case 7:
        return "MIN_SOC";
    case 8:
        return "MAX_SOC";
    case 9:
        return "LOW_AKA";
    case 10:
        return "ENDING";
    case 11:
        return "TINGGAL_KELAS";
    default:
        return "";
    }
}
constexpr std::string_view gameOverName(GAME_OVER g) {
    return gameOverName(gameOverValue(g));
}

} // namespace tavik
