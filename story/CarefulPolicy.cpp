/*
 * Predicts the stats each answer of an event would leave and picks the answer with the better
 * outlook. Both functions add the change to the recorded stat and clamp the sum; the record itself
 * stays unchanged.
 */
#include "story/CarefulPolicy.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "record/SaveData.h"
#include "story/SemesterItem.h"

namespace tavik {

int CarefulPolicy::warningsAfter(const SaveData& record, const SemesterItem& event, int answer) {
    int warnings = 0;
    for (EStatusType type : ALL_STATUS_TYPES) {
        const int value = std::clamp(record.stat(type) + event.statChange(type, answer), 0, 100);
        warnings += value <= 20 || (type != EStatusType::Aka && value >= 80);
    }
    return warnings;
}

int CarefulPolicy::answer(const SaveData& record, const SemesterItem& event) {
    auto score = [&](int answer) {
        int others = std::numeric_limits<int>::max();
        for (EStatusType type : ALL_STATUS_TYPES)
            if (type != EStatusType::Aka)
                others =
                    std::min(others, std::clamp(record.stat(type) + event.statChange(type, answer), 0, 100));
        const int academics =
            std::clamp(record.stat(EStatusType::Aka) + event.statChange(EStatusType::Aka, answer), 0, 100);
        // Tuples compare left to right, so the count is negated to let fewer warnings win.
        // Academics of 95 and 90 both enter as 90, which leaves the choice to the lowest other
        // stat.
        return std::make_tuple(-warningsAfter(record, event, answer), std::min(academics, 90), others);
    };
    return score(1) > score(0) ? 1 : 0;
}

} // namespace tavik
