#pragma once
// The whole game played headless through its screens, as a player plays it: every step is a tap
// at an on-screen control's rect (or the back key), never a call of a game operation. It picks
// the language on the first-run panel, presses New Game, registers, reads the tutorial, finishes
// each typing line, presses the answer its policy picks (or continue), closes the exam alert, lets
// the exam and next-semester sequences play, and at a game over takes the second chance or stops.
// A data folder that holds a run in progress is continued from the main menu's continue button.
//
// It prints one compact JSON line per thing that happens (an event presented, an answer taken,
// the alert, an exam's decision, a game over, a second chance, a win) and a last "end" line: the
// trace that tests, bug reports and balance work share.
//
// After every answer, and when the play ends, it checks the record's invariants
// (recordInvariantViolations) on the live record and on the one in the preference store; each
// reason found is a "invariant" line of the trace, once per play.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tavik {

// Romance: the player after one person (RomancePolicy), named in the options' `romance`.
enum class PlayPolicy { First, Random, Careful, Romance };

struct ScreenPlayOptions {
    std::filesystem::path assets;
    std::string language = "Indonesia";
    std::string gender = "COWOK";
    std::string name = "Budi";
    std::uint64_t seed = 1;
    std::optional<std::uint64_t>
        storySeed; // the story's own draws (a logged "story seed N"); none: from seed
    std::optional<std::vector<int>> answers; // one per presented event; the play stops when it runs out
    PlayPolicy policy = PlayPolicy::First;
    std::string romance; // the person a Romance player is after: a flag's name, e.g. "Mita"
    bool secondChance = false;
    std::filesystem::path dataDir; // empty: a fresh folder of its own, removed after
    int maxEvents = 5000;
    // For the kill soak: a flushed line for every record handed to the disk ({"handing": H}) and
    // for every one the disk holds ({"saved": H}), H the record text's hash (recordHash), plus
    // the main menu's choice ({"menu": "continue"} or "new") and a "cg" mark on events with a CG.
    bool reportSaves = false;
    // Before continuing or starting, the settings panel switches the interface language to this.
    std::optional<std::string> switchLanguage;
};

// What one play did, for the simulation's report.
struct ScreenPlayResult {
    struct GameOver {
        std::string cause;
        int semester = 0, day = 0; // the record's: after an exam, the first day of the next semester
        bool exam = false;         // the exam at the end of semester - 1 failed
    };
    std::string end;                 // "win", "gameover", "answers", "limit"; empty when it failed
    std::string win;                 // the ending's name after a win
    std::vector<GameOver> gameOvers; // in order; every one but a last one was undone by a second chance
    int secondChances = 0;
    int events = 0;                    // events presented
    std::vector<std::string> eventIds; // "semester:event id" of every event presented, in order
    int semester = 0, day = 0;         // where the play ended
    std::vector<int> cgs;        // the gallery CGs unlocked at the end, 0 to 15 (Mita, Rika, Agnes, Lena)
    int achievements = 0;        // achievement slots set in the record at the end
    std::string achievementList; // the record's slots at the end
    // Each broken invariant of the record, once, as "live: reason" or "stored: reason", with
    // where it first showed: "semester:event id" of the last event presented (or "start").
    std::vector<std::string> invariantViolations;
};

class ScreenPlay {
public:
    static constexpr int EXIT_FAILED = 2; // no assets, or the game cannot start
    static constexpr int EXIT_STUCK = 3;  // no progress for STUCK_SECONDS of game time
    static constexpr double STUCK_SECONDS = 600;

    // "first", "random", "careful" or "romance:NAME"; the person is NAME for a romance.
    struct PolicyChoice {
        PlayPolicy policy = PlayPolicy::First;
        std::string person;
    };
    static std::optional<PolicyChoice> parsePolicy(std::string_view text);
    static std::string policyName(PlayPolicy policy, const std::string& person);
    // The hash the save lines name: FNV-1a of the stored record text as 16 hex digits, "-" for
    // no stored record.
    static std::string recordHash(const std::optional<std::string>& text);
    static int run(const ScreenPlayOptions& options, std::ostream& out, std::ostream& err,
                   ScreenPlayResult* result = nullptr);
};

} // namespace tavik
