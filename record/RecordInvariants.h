#pragma once
// The invariants of the player record while a run is under way: what every answer, save and
// load must leave intact. The soaks check them after every answer; the reasons name fields and
// positions, never the record's own texts.
#include <span>
#include <string>
#include <vector>

#include "record/SaveData.h"
#include "record/StatusRequirementData.h"

namespace tavik {

// Every invariant that a record of a registered run breaks, one reason each (the
// record's shape first, then field by field in field order);
// empty when it keeps them all. With `bands` (the holder's band table) each stat must lie in its
// band, since every stat change is clamped into it; without, the stats' values go unchecked.
std::vector<std::string> recordInvariantViolations(const SaveData& record,
                                                   std::span<const StatusRequirementData> bands = {});

} // namespace tavik
