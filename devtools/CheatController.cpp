/*
 * Each preset passes five values to set(), which applies them to the running game's record holder,
 * or only logs a warning when there is none.
 */
#include "devtools/CheatController.h"

#include "core/GameController.h"
#include "platform/Log.h"
#include "record/SaveDataHelper.h"

namespace tavik {

void CheatController::hiStats() {
    set({HIGH, HIGH, HIGH, HIGH, HIGH}, "hiStats");
}

void CheatController::lowStats() {
    set({LOW, LOW, LOW, LOW, LOW}, "lowStats");
}

void CheatController::ResetStats() {
    set({RESET_ACADEMICS, RESET_OTHERS, RESET_OTHERS, RESET_OTHERS, RESET_OTHERS}, "ResetStats");
}

void CheatController::set(const std::array<int, STATUS_TYPE_COUNT>& values, const char* preset) {
    GameController* game = GameController::Instance();
    SaveDataHelper* holder = game ? game->SaveData() : nullptr;
    if (!holder) {
        log::warning("CheatController.", preset, ": no game is running, so there are no stats to set");
        return;
    }
    log::info("CheatController.", preset);
    // values[i] belongs to ORDER[i], so both must keep the same order: ResetStats gives Aka 75 and
    // the other four 50.
    for (std::size_t i = 0; i < ORDER.size(); ++i)
        holder->SetStat(ORDER[i], values[i]);
}

} // namespace tavik
