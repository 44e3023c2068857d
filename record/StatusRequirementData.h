#pragma once
// One row of the stat band table. The table belongs to the record holder and comes with the
// scene that carries it (SaveDataHelper::defaultRequirementData gives the game's values).
#include "record/EStatusType.h"

namespace tavik {

struct StatusRequirementData {
    // x is the band's minimum, y its maximum; both ends belong to the band.
    struct MinMax {
        int x = 0;
        int y = 0;
        bool operator==(const MinMax&) const = default;
    };

    EStatusType StatusType = EStatusType::Kes;
    MinMax MinMaxValue;
    bool GameOverWhenOverMax = false; // does rising above the maximum end the run
    int NewSemesterMinValue = 0;      // lowest value that passes the end-of-semester gate

    bool operator==(const StatusRequirementData&) const = default;
};

} // namespace tavik
