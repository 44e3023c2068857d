#pragma once
// The achievement key table both games-service backends share: which key ("1/5/0", "new/1",
// "MAX_AKA", "Mita_4", ...) awards which position of the record's achievementList, the title
// logged when it does, and what is reported: an unlock and up to two step increments. The single
// life ladder of the "day" key sits beside it.
#include <array>
#include <string_view>

namespace tavik::mobileStoreSocial {

// One step increment: the Android service counts one step, the other platform's service takes
// `percent` as the achievement's progress.
struct AchievementStep {
    int constant = -1; // a GPGSIds position
    int percent = 0;
};

struct AchievementKeyEntry {
    std::string_view key;
    int position = -1; // the achievementList position it awards; -1 for the ladder
    std::string_view title;
    int unlock = -1; // the GPGSIds position unlocked; -1 when the entry only counts steps
    std::array<AchievementStep, 2> steps{};
    int stepCount = 0;
};

struct LadderRung {
    int threshold = 0; // total days at least
    int position = -1;
    std::string_view title;
    int unlock = -1;
};

class AchievementKeyTable {
public:
    static constexpr int COUNT = 44;
    static constexpr std::string_view LADDER_KEY = "day";
    // The ladder only climbs for a player with no love interest, from this many days on.
    static constexpr int LADDER_MIN_DAYS = 20;

    // The entries in their fixed order: the entry number is the index.
    static const std::array<AchievementKeyEntry, COUNT>& entries();
    // The entry number of a key (exact, case-sensitive), or -1. The lookup is built on the first
    // call and kept for the life of the process.
    static int entryNumber(std::string_view key);
    static const std::array<LadderRung, 5>& ladder();
};

} // namespace tavik::mobileStoreSocial
