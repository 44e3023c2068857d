#pragma once
// What every record the game itself saves meets, beyond what the reader already refuses: the
// checks the kill soak runs on the record it finds after each kill, and the record tests share.
// A torn or mixed write, or a save from a half-finished step, breaks one of them.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "record/GAME_OVER.h"
#include "record/SaveData.h"

namespace tavik::testing {

inline std::optional<std::string> recordProblem(const SaveData& d) {
    if (auto problem = d.invariantProblem()) return problem;
    auto onlyBits = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
    };
    // A record saved before the first new game may still have empty masks and slots.
    const std::pair<const char*, const std::string*> masks[] = {{"lenaEvent", &d.lenaEvent},
                                                                {"mitaEvent", &d.mitaEvent},
                                                                {"rikaEvent", &d.rikaEvent},
                                                                {"agnesEvent", &d.agnesEvent}};
    for (const auto& [name, mask] : masks)
        if (!mask->empty() && (mask->size() != 4 || !onlyBits(*mask)))
            return std::string(name) + " is not four 0 or 1 characters";
    if (!d.achievementList.empty() && (d.achievementList.size() != 50 || !onlyBits(d.achievementList)))
        return "achievementList is not fifty 0 or 1 characters";
    if (d.Semester < 0 || d.Semester > 7)
        return "Semester " + std::to_string(d.Semester) + " is outside 0 to 7";
    if (d.Day < 0) return "Day " + std::to_string(d.Day) + " is negative";
    if (d.CompletedEvent < 0 || d.RandomCount < 0 || d.countEndGame < 0) return "a negative count";
    if (d.countOpen < 0 || d.countOpen > 2)
        return "countOpen " + std::to_string(d.countOpen) + " is outside 0 to 2";
    if (gameOverName(d.GameOverState).empty())
        return "GameOverState " + std::to_string(d.GameOverState) + " is no game-over value";
    if (!d.Gender.empty() && d.Gender != "COWOK" && d.Gender != "CEWEK")
        return "Gender is neither COWOK nor CEWEK";
    if (!d.Language.empty() && d.Language != "Indonesia" && d.Language != "English" && d.Language != "Korea")
        return "Language is none of the three";
    if (d.isLogin < 0 || d.isLogin > 2) return "isLogin is outside 0 to 2";
    return std::nullopt;
}

} // namespace tavik::testing
