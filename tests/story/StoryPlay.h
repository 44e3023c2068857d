#pragma once
// Plays the packaged story as the game does, without screens: the selection engine and the
// record holder, a new game's record carried from semester to semester, the answer on day 60
// ending the semester unapplied, the exam gate and NewSemester, then the ending script that
// the love interest chooses. The play tests and the ending fixtures share it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/RandomSource.h"
#include "platform/ResourceLoader.h"
#include "platform/Services.h"
#include "record/SaveDataHelper.h"
#include "story/CarefulPolicy.h"
#include "story/StoryCallbacks.h"
#include "story/StoryEngine.h"

namespace tavik::storyplay {

inline const std::filesystem::path ASSETS = TAVIK_BINARY_DIR "/assets";
inline constexpr std::array<const char*, 3> LANGUAGES = {"Indonesia", "English", "Korea"};
inline constexpr std::array<const char*, 4> GIRLS = {"Mita", "Rika", "Agnes", "Lena"};
// The semester ends on the answer given from this day on, before it is applied.
inline constexpr int LAST_DAY = 60;

// The packaged scripts are built with the asset targets; without them the play tests skip.
inline bool storyBuilt(const std::string& language, std::string_view script = "COWOK_SEMESTER_1") {
    return std::filesystem::exists(ASSETS / "TXT" / language / (std::string(script) + ".json"));
}

// One of the sixteen pictures of the extras gallery: Mita_1 ... Lena_4.
inline bool isGalleryCG(std::string_view cg) {
    for (std::string_view girl : GIRLS)
        if (cg.size() == girl.size() + 2 && cg.starts_with(girl) && cg[girl.size()] == '_' &&
            cg.back() >= '1' && cg.back() <= '4')
            return true;
    return false;
}

// The answer to a question event (one with two answers); the engine shows what comes next.
using Policy = std::function<int(const SaveData&, const SemesterItem&, const StoryEngine&)>;

inline int careful(const SaveData& record, const SemesterItem& event, const StoryEngine&) {
    return CarefulPolicy::answer(record, event);
}

// Always the answer that gives the less (or loses the more) of one stat.
inline Policy neglecting(EStatusType type) {
    return [type](const SaveData&, const SemesterItem& event, const StoryEngine&) {
        return event.statChange(type, 1) < event.statChange(type, 0) ? 1 : 0;
    };
}

struct Callbacks final : StoryCallbacks {
    bool gameOver = false;
    bool semesterEnded = false;
    void GameOver() override { gameOver = true; }
    void NextSemester() override { semesterEnded = true; }
};

// One semester (or the ending script) as it was played.
struct SemesterWalk {
    int semester = 0;
    std::string script; // the script's path
    bool loaded = false;
    int lastDay = 0;
    int answersOnDay52 = 0;
    int eventsShown = 0;
    bool gameOver = false;
    int gameOverState = 0;
    bool usedUp = false;     // the script ran out (how an ending ends; a semester should not)
    bool passedExam = false; // the end-of-semester gate, checked when day 60 was reached
    std::set<std::string> shown;
    std::vector<std::string> cgs; // every named CG shown, in order
    std::vector<int> answers;     // one per event answered, 0 where only one path exists
    int highestFlag = 0;          // over the relationship flags, "Interest" aside
    int highestFriendFlag = 0;
    int flagsAtTwo = 0; // the most relationship flags that stood at 2 at once
    std::optional<std::string> lastEventCG;

    bool reachedDay60() const { return loaded && !gameOver && !usedUp && lastDay == LAST_DAY; }
};

// A new game's run: its own services (a memory preference store, the asset folder, one random
// source for the whole run) for as long as it lives; the previous ones come back after.
class StoryRun {
public:
    StoryRun(const std::string& language, std::uint64_t seed, const std::string& gender = "COWOK")
        : random_(seed), previous_(services()) {
        services() = Services{&prefs_, &resources_, &random_};
        holder_->DefaultStat();
        holder_->DefaultInfo();
        SaveData& record = holder_->CurrentSaveData;
        record.Name = "Budi";
        record.Language = language;
        record.Gender = gender;
    }
    ~StoryRun() { services() = previous_; }
    StoryRun(const StoryRun&) = delete;
    StoryRun& operator=(const StoryRun&) = delete;

    SaveDataHelper& holder() { return *holder_; }
    SaveData& record() { return holder_->CurrentSaveData; }

    // Plays the record's current script from its first event. next(event, index) gives the
    // answer to the index-th event answered; it is asked for every event, also for narration
    // and CG events, whose answer is passed as 0 (what the game passes for them).
    SemesterWalk playAnswers(const std::function<int(const SemesterItem&, int)>& next) {
        SemesterWalk walk;
        SaveData& record = holder_->CurrentSaveData;
        walk.semester = record.Semester;
        Callbacks callbacks;
        StoryEngine engine(*holder_, random_, callbacks);
        engine_ = &engine;
        const auto text = engine.StateGameplay_LoadSemesterScript(resources_);
        walk.script = engine.scriptPath();
        walk.loaded = text && engine.StateGameplay_ParseSemesterScript(*text);
        if (!walk.loaded) return finish(walk);
        engine.Gameplay_GetInitialEvent();
        if (callbacks.semesterEnded) {
            walk.usedUp = true;
            return finish(walk);
        }
        for (int answered = 0; answered < 5000; ++answered) {
            const SemesterItem event = engine.gameplay_activeEvent;
            ++walk.eventsShown;
            walk.shown.insert(event.EventID.value_or(""));
            walk.lastEventCG = event.CG;
            if (SemesterItem::hasText(event.CG)) walk.cgs.push_back(*event.CG);
            walk.lastDay = record.Day;
            // The answer given from day 60 on ends the semester and is never applied; the
            // in-game menu still decides the person of interest after it.
            if (record.Day >= LAST_DAY) {
                holder_->GetPersonInterest();
                break;
            }
            if (record.Day == 52) ++walk.answersOnDay52;
            const bool single = event.CG.has_value() || event.isNarration();
            const int num = next(event, answered);
            walk.answers.push_back(single ? 0 : num);
            engine.Gameplay_GetNextEvent(single ? 0 : num);
            holder_->GetPersonInterest(); // the in-game menu decides the person after every answer
            noteFlags(walk);
            if (callbacks.gameOver) {
                walk.gameOver = true;
                walk.gameOverState = record.GameOverState;
                return finish(walk);
            }
            if (callbacks.semesterEnded) {
                walk.usedUp = true;
                return finish(walk);
            }
        }
        if (record.Semester <= StoryEngine::LAST_SEMESTER)
            walk.passedExam = holder_->CheckNewSemesterStatsPass();
        return finish(walk);
    }

    SemesterWalk play(const Policy& policy) {
        return playAnswers([&](const SemesterItem& event, int) {
            const bool single = event.CG.has_value() || event.isNarration();
            return single ? 0 : policy(holder_->CurrentSaveData, event, *engine_);
        });
    }

    // Replays recorded answers; an answer list that runs short answers 0 and is reported by
    // the caller comparing the lengths.
    SemesterWalk replay(const std::vector<int>& answers) {
        return playAnswers([&](const SemesterItem&, int index) {
            return static_cast<std::size_t>(index) < answers.size() ? answers[static_cast<std::size_t>(index)]
                                                                    : 0;
        });
    }

    // The game's semester end once day 60 was reached: the exam sequence passes the player on
    // the new-semester minima, and NewSemester moves the record on (Semester 7: the ending).
    bool endSemester(const SemesterWalk& walk) {
        if (!walk.reachedDay60() || !walk.passedExam) return false;
        holder_->NewSemester();
        holder_->Save();
        return true;
    }

    // A restart of the application between two semesters: only the stored record survives
    // (the person of interest is decided again from its flags, as the game does on loading).
    // The random source goes on, so that a recorded run draws the same events.
    bool restart() {
        holder_->Save();
        holder_ = std::make_unique<SaveDataHelper>();
        return holder_->Load() == SaveDataHelper::LoadResult::Loaded;
    }

private:
    SemesterWalk& finish(SemesterWalk& walk) {
        engine_ = nullptr;
        return walk;
    }

    void noteFlags(SemesterWalk& walk) const {
        const SaveData& record = holder_->CurrentSaveData;
        int atTwo = 0;
        for (std::size_t i = 0; i < record.FlagName.size() && i < record.FlagValue.size(); ++i) {
            if (record.FlagName[i] == "Interest") continue;
            walk.highestFlag = std::max(walk.highestFlag, record.FlagValue[i]);
            atTwo += record.FlagValue[i] == 2;
            if (record.FlagName[i] == holder_->bestFriendName())
                walk.highestFriendFlag = std::max(walk.highestFriendFlag, record.FlagValue[i]);
        }
        walk.flagsAtTwo = std::max(walk.flagsAtTwo, atTwo);
    }

    MemoryPreferenceStore prefs_;
    ResourceLoader resources_{ASSETS};
    RandomSource random_;
    Services previous_;
    std::unique_ptr<SaveDataHelper> holder_ = std::make_unique<SaveDataHelper>();
    const StoryEngine* engine_ = nullptr;
};

} // namespace tavik::storyplay
