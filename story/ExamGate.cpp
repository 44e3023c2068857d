/*
 * Turns the semester's stat check into a stored result, which both methods then read as the
 * verdict.
 */
#include "story/ExamGate.h"

#include "platform/Log.h"
#include "record/GAME_OVER.h"
#include "record/SaveDataHelper.h"

namespace tavik {

bool ExamGate::decide(SaveDataHelper& record) {
    SaveData& d = record.CurrentSaveData;
    if (!record.CheckNewSemesterStatsPass() && d.GameOverState == gameOverValue(GAME_OVER::NO)) {
        d.GameOverState = gameOverValue(GAME_OVER::LOW_AKA);
        log::info("the exam of semester ", d.Semester, " is failed: the record keeps LOW_AKA");
    }
    // The stored state decides, not the stat check: a run already lost fails even with passing
    // stats.
    return passed(record);
}

bool ExamGate::passed(const SaveDataHelper& record) {
    return record.CurrentSaveData.GameOverState == gameOverValue(GAME_OVER::NO);
}

} // namespace tavik
