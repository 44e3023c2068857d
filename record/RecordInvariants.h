#pragma once
// The invariants of the player record while a run is under way: what every answer, save and
// load must leave intact. The soaks check them after every answer; the reasons name fields and
// positions, never the record's own texts.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "record/SaveData.h"
#include "record/StatusRequirementData.h"

namespace tavik {

// The last day of a semester: the answer given on it ends the semester.
inline constexpr int LAST_DAY_OF_SEMESTER = 60;

// The languages a run is played in: "English", "Indonesia" and "Korea".
bool isRecordLanguage(std::string_view language);

// Every invariant that a record of a registered run breaks, one reason each (the
// record's shape first, then field by field in field order);
// empty when it keeps them all. With `bands` (the holder's band table) each stat must lie in its
// band, since every stat change is clamped into it; without, the stats' values go unchecked.
std::vector<std::string> recordInvariantViolations(const SaveData& record,
                                                   std::span<const StatusRequirementData> bands = {});
// The part of them that concerns the run itself (the record's shape, the route, the stats, day,
// semester, language and stored result), which a stored run must keep to be played; the marks
// that outlive a run (gallery, achievements, prompt counters) are the rest.
std::vector<std::string> runInvariantViolations(const SaveData& record,
                                                std::span<const StatusRequirementData> bands = {});

} // namespace tavik
