#pragma once
// The careful player that the play tool, the simulation and the story's play tests share.
namespace tavik {

struct SaveData;
struct SemesterItem;

class CarefulPolicy {
public:
    // The answer after which the fewest stats stand in a warning zone of the in-game menu (20 or
    // less, or 80 or more except academics), then the one with more academics up to 90, then the
    // one whose lowest other stat is higher; a tie takes the first answer. Stats are clamped to
    // 0..100 as the band table does.
    static int answer(const SaveData& record, const SemesterItem& event);
    // How many stats stand in a warning zone after the answer.
    static int warningsAfter(const SaveData& record, const SemesterItem& event, int answer);
};

} // namespace tavik
