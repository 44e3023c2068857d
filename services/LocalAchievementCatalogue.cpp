/*
 * Gathers titles and step counts into two arrays indexed by position, then walks the positions in
 * order and pairs each with its identifier. The ladder's titles are written after the key entries'
 * titles, so a rung's title wins where both name a position.
 */
#include "services/LocalAchievementCatalogue.h"

#include <array>

#include "services/AchievementIdTable.h"
#include "services/AchievementKeyTable.h"
#include "services/GPGSIds.h"

namespace tavik {

namespace {

// The counted achievements have no key of their own, so no logged title.
std::string_view countedTitle(int position) {
    switch (position) {
    case achievementPos::achievement_love_theory:
        return "Love Theory";
    case achievementPos::achievement_i_can_see_the_game_over:
        return "I Can See the Game Over";
    default:
        return {};
    }
}

// "another time, another change: " is logged with the marks after it; the screen shows the words.
std::string screenTitle(std::string_view logged) {
    while (!logged.empty() && (logged.back() == ' ' || logged.back() == ':'))
        logged.remove_suffix(1);
    return std::string(logged);
}

} // namespace

std::vector<LocalAchievement> LocalAchievementCatalogue::build(const AchievementIdTable& ids) {
    using mobileStoreSocial::AchievementKeyTable;
    std::array<std::string, AchievementIdTable::COUNT> titles;
    std::array<int, AchievementIdTable::COUNT> steps{};
    for (const auto& entry : AchievementKeyTable::entries()) {
        // A negative position means the entry has no title slot of its own; its steps still count
        // below. Each step adds one to the achievement it names, so one named by five steps ends
        // with a total of 5.
        if (entry.position >= 0) titles[entry.position] = screenTitle(entry.title);
        for (int i = 0; i < entry.stepCount; ++i)
            ++steps[entry.steps[i].constant];
    }
    for (const auto& rung : AchievementKeyTable::ladder())
        titles[rung.position] = std::string(rung.title);

    std::vector<LocalAchievement> catalogue;
    for (int position = 0; position < AchievementIdTable::COUNT; ++position) {
        if (ids.at(position).empty()) continue;
        // Falls back to the fixed titles only when neither table gave one.
        std::string title = titles[position].empty() ? std::string(countedTitle(position)) : titles[position];
        catalogue.push_back({ids.at(position), std::move(title), steps[position]});
    }
    return catalogue;
}

} // namespace tavik
