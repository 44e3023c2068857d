#pragma once
// Stat presets for testing: every stat high, every stat low, or the values a second chance
// restores. Each stat is set through the record holder's SetStat, in the order academics,
// health, mood, money, social life, so every change is band-tested, clamped and announced to
// the stat listeners (the bars) as any other stat change is. Nothing saves here: the next
// answer saves the record with the rest of the run.
//   {"type": "CheatController"}   buttons bind to "hiStats", "lowStats" and "ResetStats"
#include <array>

#include "platform/ComponentRegistry.h"
#include "record/EStatusType.h"

namespace tavik {

class SaveDataHelper;

class CheatController : public Component {
public:
    static void describe(TypeBuilder<CheatController>& t) {
        t.operation("hiStats", &CheatController::hiStats)
            .operation("lowStats", &CheatController::lowStats)
            .operation("ResetStats", &CheatController::ResetStats);
    }

    static constexpr int HIGH = 95;
    static constexpr int LOW = 5;
    static constexpr int RESET_ACADEMICS = 75;
    static constexpr int RESET_OTHERS = 50;
    // The order in which the presets set the stats.
    static constexpr std::array<EStatusType, STATUS_TYPE_COUNT> ORDER = {
        EStatusType::Aka, EStatusType::Kes, EStatusType::Mod, EStatusType::Mon, EStatusType::Soc};

    void hiStats();
    void lowStats();
    void ResetStats();

private:
    // The values for the stats of ORDER, one by one; the game's record holder gets them.
    static void set(const std::array<int, STATUS_TYPE_COUNT>& values, const char* preset);
};

} // namespace tavik
