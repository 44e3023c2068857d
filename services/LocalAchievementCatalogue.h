#pragma once
// What our local games service knows of the game's fifty achievements, as a service project
// defines them: the identifier, the title its achievements screen shows, and for the counted
// ones the number of steps that completes them. Titles are those the key table logs; a counted
// achievement needs as many steps as the keys that count it, so playing every source fills it.
#include <string>
#include <vector>

namespace tavik {

class AchievementIdTable;

struct LocalAchievement {
    std::string id;
    std::string title;
    int totalSteps = 0; // 0: unlocked at once, not counted

    bool operator==(const LocalAchievement&) const = default;
};

class LocalAchievementCatalogue {
public:
    // One definition per position of ids, in position order; positions without an identifier are
    // left out (they can never be reported).
    static std::vector<LocalAchievement> build(const AchievementIdTable& ids);
};

} // namespace tavik
