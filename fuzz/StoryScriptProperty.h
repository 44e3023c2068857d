#pragma once
// What the story script fuzzer demands of every input, shared with the test that replays its
// corpus (a semester script and an ending script have the same form):
// - reading never crashes; the reader keeps the promises of the "data" list form
//   (DataRowsProperty.h);
// - an accepted script written back row by row reads as the same rows, with nothing reported,
//   and writing is stable;
// - the authoring checks of one script run over it and name only rows of it;
// - the story engine plays it as the game does (a new semester, the answers a player can give,
//   one restart from the stored record on the way) and ends: within a bound of answers that the
//   script's rows set, the script is used up, the run is over or day 60 is reached. After every
//   answer the event on screen is a row of the script and the one the record names, the record
//   meets its invariants and the stored record reads back as the live one. The restart shows
//   the event the record names; where the script's identifiers are unambiguous (rows share one
//   only as Multibranch alternatives, as the lint demands) it is the very row that was on
//   screen, with the same random pool. The record keeps identifiers only, so where two rows of
//   different blocks share one the restart shows the first of them.
// Inputs over WORK_BYTES or WORK_ROWS are read and checked but not played, so that every
// input takes bounded work.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/DataRowsProperty.h"
#include "platform/Json.h"
#include "platform/Services.h"
#include "record/Constants.h"
#include "record/SaveDataHelper.h"
#include "story/StoryEngine.h"
#include "story/StoryLint.h"

namespace tavik::fuzzing {

inline constexpr std::string_view STORY_SCRIPT_PATH = "TXT/English/COWOK_SEMESTER_1";
inline constexpr std::size_t STORY_WORK_BYTES = 128 * 1024;
inline constexpr std::size_t STORY_WORK_ROWS = 400;
inline constexpr int STORY_LAST_DAY = 60;

inline json::Value storyFields(const SemesterItem& row) {
    return json::Value(row.toJson());
}

struct StoryCheck {
    bool accepted = false;
    bool played = false;
    int answers = 0;
};

namespace detail {

struct StoryCallbacksSeen final : StoryCallbacks {
    bool gameOver = false;
    bool semesterEnded = false;
    void GameOver() override { gameOver = true; }
    void NextSemester() override { semesterEnded = true; }
};

// One engine with its record holder, as the game holds them while a semester plays.
struct StorySession {
    std::unique_ptr<SaveDataHelper> holder = std::make_unique<SaveDataHelper>();
    StoryCallbacksSeen callbacks;
    std::unique_ptr<StoryEngine> engine;

    std::string start(std::string_view text, RandomSource& random) {
        engine = std::make_unique<StoryEngine>(*holder, random, callbacks);
        engine->setScriptPath(std::string(STORY_SCRIPT_PATH));
        if (!engine->StateGameplay_ParseSemesterScript(text))
            return "the engine refused what the reader accepted";
        engine->Gameplay_GetInitialEvent();
        return {};
    }
    bool over() const { return callbacks.gameOver || callbacks.semesterEnded; }
};

// The event on screen is a row of the script; a "Gebetan" row speaks with the name of the
// person of interest instead of its own.
inline bool isScriptRow(const SemesterItem& shown, const SemesterReader& script) {
    return std::any_of(script.data.begin(), script.data.end(), [&](const SemesterItem& row) {
        if (row.Character != Constants::PERSON_INTEREST_PARSE_NAME) return row == shown;
        SemesterItem a = row, b = shown;
        a.DisplayName = b.DisplayName = std::nullopt;
        return a == b;
    });
}

inline std::vector<std::string> poolIds(const StoryEngine& engine) {
    std::vector<std::string> ids;
    for (const auto& row : engine.gameplay_randomEvent)
        ids.push_back(row.EventID.value_or(""));
    std::sort(ids.begin(), ids.end());
    return ids;
}

inline std::string onScreenProblem(const StorySession& session, const SemesterReader& script,
                                   const PreferenceStore& prefs) {
    const SaveData& record = session.holder->CurrentSaveData;
    if (auto problem = record.invariantProblem()) return "the record breaks: " + *problem;
    const SemesterItem& shown = session.engine->gameplay_activeEvent;
    if (!isScriptRow(shown, script)) return "the event on screen is no row of the script";
    if (record.CurrentEventID != shown.EventID.value_or(""))
        return "the record names event " + escaped(record.CurrentEventID) + ", the screen shows " +
               escaped(shown.EventID.value_or(""));
    auto stored = prefs.get(SaveDataHelper::SaveDataName);
    if (!stored) return "nothing was stored";
    std::string why;
    auto readBack = SaveData::fromJson(*stored, &why);
    if (!readBack) return "the stored record cannot be read back: " + why;
    if (!(*readBack == record)) return "the stored record reads back different from the live one";
    return {};
}

inline std::string lintProblem(const SemesterReader& script) {
    const std::string path(STORY_SCRIPT_PATH);
    ContentProblems out;
    StoryLint::checkHasRows(path, script, out);
    StoryLint::checkRowForm(path, script, out);
    StoryLint::checkJumpTargets(path, script, out);
    StoryLint::checkAnswerParts(path, script, out);
    StoryLint::checkBlockEnds(path, script, out);
    StoryLint::checkTexts(path, script, out);
    StoryLint::checkMultibranch(path, script, out);
    const StoryLint::Index none;
    const StoryLint::Exists nothing = [](const std::string&) { return false; };
    StoryLint::checkScriptPictures({path, "English", std::string("COWOK")}, script, none, none, nothing, out);
    StoryLint::checkMusic(path, script, nothing, out);
    for (const auto& p : out)
        if (p.path != path || p.row < 0 || static_cast<std::size_t>(p.row) > script.data.size())
            return "the lint names a row outside the script: " + escaped(p.text());
    return {};
}

// Plays the script; "" when the walk keeps the property.
inline std::string playProblem(std::string_view text, const SemesterReader& script, StoryCheck& check) {
    ScopedTestServices services;
    auto session = std::make_unique<StorySession>();
    session->holder->DefaultStat();
    session->holder->DefaultInfo();
    SaveData& fresh = session->holder->CurrentSaveData;
    fresh.Name = "Fuzz";
    fresh.Language = "English";
    fresh.Gender = "COWOK";
    fresh.Semester = 1;
    session->holder->CreateBackUp();
    session->holder->Save();
    if (auto broken = session->start(text, services.random); !broken.empty()) return broken;

    // Every answer consumes a row of the working list or draws one from the pool, which only
    // rows of the working list join; a jump to a row that opens nothing is followed by one that
    // does. Twice the rows each way is more than any script needs.
    const int bound = 4 * static_cast<int>(script.data.size()) + 8;
    const int restartAt = static_cast<int>(script.data.size()) / 2 + 1;
    ContentProblems sharedIds;
    StoryLint::checkMultibranch(std::string(STORY_SCRIPT_PATH), script, sharedIds);
    const bool unambiguous = sharedIds.empty();
    bool restarted = false;
    int sinceStart = 0;
    for (;;) {
        if (session->over()) break;
        if (auto broken = onScreenProblem(*session, script, services.prefs); !broken.empty())
            return "after " + std::to_string(check.answers) + " answers: " + broken;
        if (session->holder->CurrentSaveData.Day >= STORY_LAST_DAY) break;
        if (sinceStart >= bound) {
            return "the story does not end: " + std::to_string(sinceStart) + " answers on a script of " +
                   std::to_string(script.data.size()) + " rows";
        }
        const SemesterItem& shown = session->engine->gameplay_activeEvent;
        std::vector<int> answers = StoryLint::answerIndexes(shown);
        if (answers.empty()) return "the event on screen has no answer a player can give";
        session->engine->Gameplay_GetNextEvent(
            answers[static_cast<std::size_t>(check.answers) % answers.size()]);
        ++check.answers;
        ++sinceStart;
        if (auto problem = session->holder->CurrentSaveData.invariantProblem())
            return "after " + std::to_string(check.answers) + " answers the record breaks: " + *problem;

        if (!restarted && check.answers == restartAt && !session->over()) {
            // A restart: only the stored record survives.
            restarted = true;
            const SemesterItem before = session->engine->gameplay_activeEvent;
            const std::vector<std::string> pool = poolIds(*session->engine);
            const std::string eventId = session->holder->CurrentSaveData.CurrentEventID;
            session = std::make_unique<StorySession>();
            if (session->holder->Load() != SaveDataHelper::LoadResult::Loaded)
                return "the stored record cannot be loaded for the restart";
            if (auto broken = session->start(text, services.random); !broken.empty()) return broken;
            if (!eventId.empty()) {
                if (session->over())
                    return "the restart ended the semester instead of showing " + escaped(eventId);
                const SemesterItem& after = session->engine->gameplay_activeEvent;
                if (after.EventID != eventId)
                    return "the restart shows event " + escaped(after.EventID.value_or("")) + ", not " +
                           escaped(eventId);
                if (unambiguous && !(after == before))
                    return "the restart shows another row of event " + escaped(eventId) +
                           " than was on screen";
                if (unambiguous && poolIds(*session->engine) != pool)
                    return "the restart rebuilt another random pool";
            }
            sinceStart = 0;
        }
    }
    return {};
}

} // namespace detail

// "" when the property holds for text, else what broke.
inline std::string checkStoryScriptText(std::string_view text, StoryCheck* result = nullptr) {
    StoryCheck check;
    ContentProblems problems;
    std::optional<SemesterReader> script = SemesterReader::parse(text, STORY_SCRIPT_PATH, &problems);
    check.accepted = script.has_value();
    if (result) *result = check;
    std::optional<std::vector<SemesterItem>> rows;
    if (script) rows = script->data;
    if (auto broken = checkDataRows<SemesterItem>(text, STORY_SCRIPT_PATH, rows, problems, storyFields,
                                                  NonObjectRow::Unreadable);
        !broken.empty())
        return broken;
    if (!script) return {};

    // The round trip through the row writer.
    json::Ordered written = json::Ordered::object();
    written["data"] = json::Ordered::array();
    for (const auto& row : script->data)
        written["data"].push_back(row.toJson());
    const std::string writtenText = written.dump();
    ContentProblems again;
    auto reread = SemesterReader::parse(writtenText, STORY_SCRIPT_PATH, &again);
    if (!reread) return "the written script cannot be read back";
    if (!again.empty()) return "the written script has problems: " + escaped(again.front().text());
    if (!(*reread == *script)) return "the written script reads back different";
    json::Ordered rewritten = json::Ordered::object();
    rewritten["data"] = json::Ordered::array();
    for (const auto& row : reread->data)
        rewritten["data"].push_back(row.toJson());
    if (rewritten.dump() != writtenText) return "writing the script is not stable";

    if (text.size() > STORY_WORK_BYTES || script->data.size() > STORY_WORK_ROWS) return {};
    if (auto broken = detail::lintProblem(*script); !broken.empty()) return broken;
    check.played = true;
    std::string broken = detail::playProblem(text, *script, check);
    if (result) *result = check;
    return broken;
}

} // namespace tavik::fuzzing
