#pragma once
// Where the record holder sends its achievement keys ("MAX_AKA", "SELINGKUH"). The achievements
// facade implements it; until one is set the holder only logs the key.
#include <string>

namespace tavik {

class AchievementReporter {
public:
    virtual ~AchievementReporter() = default;
    virtual void checkAchievement(const std::string& key) = 0;
};

} // namespace tavik
