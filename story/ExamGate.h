#pragma once
// The exam that closes a semester, decided the moment the semester ends: a record under one of
// the new-semester minima has failed it, and the failure (LOW_AKA) is written into the record
// before any card shows the exam, so that no way out of the card (the pause menu's main menu, a
// kill) can carry the run into the next semester or to its ending. The cards only show it.
namespace tavik {

class SaveDataHelper;

class ExamGate {
public:
    // Whether the exam is passed; a failure is recorded in GameOverState (a cause already there
    // stays). The caller saves.
    static bool decide(SaveDataHelper& record);
    // The outcome stored by decide: passed while the run has no result.
    static bool passed(const SaveDataHelper& record);
};

} // namespace tavik
