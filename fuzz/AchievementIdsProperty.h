#pragma once
// What the achievement id table fuzzer demands of every input, shared with the test that
// replays its corpus. The text is the settings asset "Settings/GPGSIds" read by
// AchievementIdTable::fromJson:
// - reading never crashes and never throws;
// - a constant holds an identifier exactly when the text is an object that names it with a
//   non-empty text which no other constant's text repeats; every other constant, and every
//   position out of range, is unset ("");
// - each set identifier leads back to its position, no two positions share one, and the table
//   is complete exactly when all fifty are set.
#include <map>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "services/AchievementIdTable.h"

namespace tavik::fuzzing {

struct AchievementIdsCheck {
    int set = 0;
};

// "" when the property holds for text, else what broke.
inline std::string checkAchievementIdsText(std::string_view text, AchievementIdsCheck* result = nullptr) {
    AchievementIdsCheck check;
    const AchievementIdTable table = AchievementIdTable::fromJson(text, "Settings/GPGSIds");

    // What the text names: each constant's identifier, and how many constants name each one.
    std::map<int, std::string> named;
    std::map<std::string, int> owners;
    if (auto doc = json::parse(text); doc && doc->is_object()) {
        for (const auto& [name, id] : doc->items()) {
            const int position = AchievementIdTable::positionOfName(name);
            if (position < 0 || !id.is_string() || id.get_ref<const std::string&>().empty()) continue;
            named[position] = id.get<std::string>();
            ++owners[id.get<std::string>()];
        }
    }
    for (int position = 0; position < AchievementIdTable::COUNT; ++position) {
        auto it = named.find(position);
        const std::string expected = it != named.end() && owners[it->second] == 1 ? it->second : "";
        const std::string& id = table.at(position);
        if (id != expected)
            return "constant " + std::to_string(position) + " holds another identifier than the text";
        if (id.empty()) continue;
        ++check.set;
        if (table.positionOf(id) != position) return "an identifier does not lead back to its position";
    }
    if (!table.at(-1).empty() || !table.at(AchievementIdTable::COUNT).empty())
        return "a position out of range is set";
    if (table.positionOf("") != -1) return "the empty identifier has a position";
    if (table.complete() != (check.set == AchievementIdTable::COUNT)) return "complete() says otherwise";
    if (result) *result = check;
    return {};
}

} // namespace tavik::fuzzing
