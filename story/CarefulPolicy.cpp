#include "story/CarefulPolicy.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

#include "record/SaveData.h"
#include "story/SemesterItem.h"

namespace tavik {

int CarefulPolicy::answer(const SaveData& record, const SemesterItem& event) {
    auto score = [&](int answer) {
        std::array<int, STATUS_TYPE_COUNT> v{};
        int warnings = 0;
        int others = std::numeric_limits<int>::max();
        for (EStatusType type : ALL_STATUS_TYPES) {
            const int value = std::clamp(record.stat(type) + event.statChange(type, answer), 0, 100);
            v[static_cast<std::size_t>(type)] = value;
            const bool academics = type == EStatusType::Aka;
            warnings += value <= 20 || (!academics && value >= 80);
            if (!academics) others = std::min(others, value);
        }
        return std::make_tuple(-warnings, std::min(v[static_cast<std::size_t>(EStatusType::Aka)], 90),
                               others);
    };
    return score(1) > score(0) ? 1 : 0;
}

} // namespace tavik
