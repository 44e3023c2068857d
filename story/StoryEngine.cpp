#include "story/StoryEngine.h"

#include <algorithm>

#include "platform/AssetPath.h"
#include "platform/Log.h"
#include "record/Constants.h"
#include "story/StoryText.h"

namespace tavik {

namespace {

// The stats an answer moves, in the order the answer applies them.
constexpr EStatusType ANSWER_STAT_ORDER[] = {EStatusType::Aka, EStatusType::Kes, EStatusType::Mod,
                                             EStatusType::Mon, EStatusType::Soc};

// Removes, for every given row, the first row of rows equal to it in every field (a row
// that is given twice removes two equal rows), in one pass over the list.
void removeFirstEqual(std::vector<SemesterItem>& rows, const std::vector<SemesterItem>& gone) {
    std::vector<bool> removed(rows.size(), false);
    bool any = false;
    for (const auto& row : gone) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!removed[i] && rows[i] == row) {
                removed[i] = any = true;
                break;
            }
        }
    }
    if (!any) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!removed[i]) {
            if (kept != i) rows[kept] = std::move(rows[i]);
            ++kept;
        }
    rows.resize(kept);
}

// The part of a bar-separated text for an answer; none when the text has no such part.
std::optional<std::string> partFor(const std::string& text, int answerIndex) {
    auto parts = storytext::split(text, '|');
    std::size_t index = answerIndex == 0 ? 0 : 1;
    if (index >= parts.size()) return std::nullopt;
    return parts[index];
}

// The jump of an answer: one identifier without a bar is the successor whatever the answer.
std::optional<std::string> jumpFor(const std::string& nextEventId, int answerIndex) {
    if (nextEventId.find('|') == std::string::npos) return nextEventId;
    return partFor(nextEventId, answerIndex);
}

} // namespace

StoryEngine::StoryEngine(SaveDataHelper& saveData, RandomSource& random, StoryCallbacks& callbacks)
    : saveData_(saveData), random_(random), callbacks_(callbacks) {}

// ---- script choice and parsing ----

std::string StoryEngine::semesterScriptPath(const SaveData& record,
                                            const std::optional<std::string>& loveInterest) {
    std::string folder = "TXT/" + record.Language + "/";
    if (record.Semester <= LAST_SEMESTER)
        return folder + record.Gender + "_SEMESTER_" + std::to_string(record.Semester);
    if (loveInterest && !loveInterest->empty()) return folder + *loveInterest + "_ENDING";
    return folder + record.Gender + "_JOMBLO_ENDING";
}

std::string StoryEngine::currentScriptPath() {
    const SaveData& record = saveData_.CurrentSaveData;
    std::optional<std::string> loveInterest;
    if (record.Semester > LAST_SEMESTER) {
        if (!saveData_.personInterest()) saveData_.GetPersonInterest();
        loveInterest = saveData_.GetLoveInterest();
    }
    return semesterScriptPath(record, loveInterest);
}

std::optional<std::string> StoryEngine::StateGameplay_LoadSemesterScript(const ResourceLoader& resources) {
    scriptPath_ = currentScriptPath();
    scriptLoadError_.clear();
    if (!isSafeAssetPath(scriptPath_)) {
        scriptLoadError_ = "its path leaves the asset folder";
        log::contentError(scriptPath_, 0, "script path leaves the asset folder; refused");
        return std::nullopt;
    }
    auto text = resources.loadText(scriptPath_, &scriptLoadError_);
    if (!text)
        log::contentError(
            scriptPath_, 0,
            (resources.hasText(scriptPath_) ? "script cannot be loaded: " : "missing script: ") +
                scriptLoadError_);
    return text;
}

bool StoryEngine::StateGameplay_ParseSemesterScript(std::string_view www) {
    ContentProblems problems;
    auto script = SemesterReader::parse(www, scriptPath_, &problems);
    for (const auto& p : problems)
        log::contentError(p.path, p.row, p.message);
    if (!script) {
        // Why, for the panel that stops the step: the first problem the reader found.
        scriptLoadError_ = problems.empty() ? std::string("it is not a script") : problems.front().message;
    }
    gameplay_semesterData = script ? std::move(*script) : SemesterReader{};
    rowOfEvent_.clear();
    int row = 0;
    for (const auto& item : gameplay_semesterData.data) {
        ++row;
        if (item.EventID) rowOfEvent_.emplace(*item.EventID, row);
    }
    return script.has_value();
}

// ---- identifiers ----

std::string StoryEngine::Gameplay_GetEventID(std::string_view EventID) {
    std::size_t point = EventID.find('.');
    if (point == std::string_view::npos) return std::string(EventID);
    std::string sequence(EventID.substr(point + 1));
    if (sequence.size() < 6) sequence.append(6 - sequence.size(), '0');
    return std::string(EventID.substr(0, point)) + "." + sequence;
}

std::string StoryEngine::Gameplay_GetEventID(const std::optional<std::string>& EventID) {
    return EventID ? Gameplay_GetEventID(std::string_view(*EventID)) : std::string();
}

int StoryEngine::Gameplay_GetDay(std::string_view day) {
    std::size_t point = day.find('.');
    if (point != std::string_view::npos) day = day.substr(0, point);
    return SaveData::parseDecimal(day).value_or(0);
}

int StoryEngine::Gameplay_GetDay(const std::optional<std::string>& day) {
    return day ? Gameplay_GetDay(std::string_view(*day)) : 0;
}

SemesterItem StoryEngine::ReplaceEventDisplayName(SemesterItem item) {
    if (item.Character == Constants::PERSON_INTEREST_PARSE_NAME)
        item.DisplayName = saveData_.GetPersonInterest();
    return item;
}

std::string StoryEngine::getNameFromKorea(std::string_view sourceName) {
    static const std::pair<std::string_view, std::string_view> names[] = {
        {"윤상도", "sohib"}, {"박윤숙", "rika"}, {"심채빈", "mita"}, {"윤수정", "lena"}, {"박순덕", "agnes"},
    };
    for (const auto& [korean, key] : names)
        if (sourceName == korean) return std::string(key);
    return std::string(sourceName);
}

std::optional<std::string> StoryEngine::getNameFromKorea(const std::optional<std::string>& sourceName) {
    if (!sourceName) return std::nullopt;
    return getNameFromKorea(std::string_view(*sourceName));
}

// ---- the pieces of a selection ----

void StoryEngine::dayOpenerScan(std::size_t start, Rows& into) {
    int lastDay = -1;
    const auto& rows = working();
    for (std::size_t i = start; i < rows.size(); ++i) {
        const SemesterItem& row = rows[i];
        if (row.isSeparator()) break;
        int day = Gameplay_GetDay(row.EventID);
        if (day == lastDay) continue; // only a change from the row before counts
        lastDay = day;
        gameplay_randomEvent.push_back(row);
        into.push_back(row);
    }
}

bool StoryEngine::randomDraw() {
    if (gameplay_randomEvent.empty()) return false;
    int index = random_.range(0, static_cast<int>(gameplay_randomEvent.size()));
    gameplay_activeEvent = gameplay_randomEvent[static_cast<std::size_t>(index)];
    gameplay_randomEvent.erase(gameplay_randomEvent.begin() + index);
    return true;
}

void StoryEngine::consumeFinished(Rows& finished) {
    saveData_.AddFinishedEvent(finished);
    removeFirstEqual(working(), finished);
    finished.clear();
}

void StoryEngine::endSemester(std::string_view why) {
    if (!why.empty()) log::contentError(scriptPath_, 0, std::string(why) + "; the semester ends here");
    callbacks_.NextSemester();
}

bool StoryEngine::chooseWithoutJump(Rows& finished) {
    if (!gameplay_randomEvent.empty()) return randomDraw();
    auto& rows = working();
    if (rows.empty()) {
        endSemester({}); // the script is used up
        return false;
    }
    // Start the next block: the rows up to and including the first separator were not reached.
    std::size_t i = 0;
    for (; i < rows.size(); ++i) {
        finished.push_back(rows[i]);
        if (rows[i].isSeparator()) break;
    }
    std::size_t next = i + 1;
    if (next >= rows.size()) {
        endSemester(i < rows.size() ? "a separator is the last row left"
                                    : "a block ends without a separator");
        return false;
    }
    const SemesterItem& opener = rows[next];
    if (SemesterItem::hasText(opener.NextEventID)) {
        gameplay_randomEvent.push_back(opener);
        finished.push_back(opener);
    } else if (opener.EventID) {
        dayOpenerScan(next, finished);
    }
    if (!randomDraw()) {
        endSemester("the row after a separator (row " + std::to_string(rowOf(opener.EventID)) +
                    ") opens no event");
        return false;
    }
    return true;
}

bool StoryEngine::jumpTo(const std::string& target, Rows& finished, std::string_view field) {
    auto passed = target.empty() ? std::nullopt : FindNextEvent(target);
    if (!passed) {
        if (target.empty())
            contentError(gameplay_activeEvent.EventID, std::string(field) + " names no event");
        return false;
    }
    finished.insert(finished.end(), passed->begin(), passed->end());
    return true;
}

SemesterItem StoryEngine::chooseAlternative(const SemesterItem& reached, Rows* into) {
    Rows candidates;
    for (const auto& row : working()) {
        if (row.EventID == reached.EventID && row.Question != reached.Question) {
            candidates.push_back(row);
            if (into) into->push_back(row);
        }
    }
    candidates.push_back(reached);
    for (const auto& candidate : candidates)
        if (saveData_.CheckRequirementValid(candidate.Requirement)) return candidate;
    return reached;
}

int StoryEngine::rowOf(const std::optional<std::string>& eventId) const {
    if (!eventId) return 0;
    auto it = rowOfEvent_.find(*eventId);
    return it == rowOfEvent_.end() ? 0 : it->second;
}

void StoryEngine::contentError(const std::optional<std::string>& eventId, std::string_view message) const {
    log::contentError(scriptPath_, rowOf(eventId),
                      "event " + eventId.value_or("(none)") + ": " + std::string(message));
}

std::optional<std::vector<SemesterItem>> StoryEngine::FindNextEvent(std::string_view eventId) {
    auto& rows = working();
    auto found = std::find_if(rows.begin(), rows.end(),
                              [&](const SemesterItem& row) { return row.EventID == eventId; });
    if (found == rows.end()) {
        contentError(gameplay_activeEvent.EventID,
                     "jump target " + std::string(eventId) +
                         " is not in the working list; going on as at the end of a block");
        return std::nullopt;
    }
    std::size_t foundIndex = static_cast<std::size_t>(found - rows.begin());
    Rows passed(rows.begin(), found);
    gameplay_activeEvent = *found;
    if (SemesterItem::hasText(gameplay_activeEvent.NextEventID) || !gameplay_randomEvent.empty()) {
        passed.push_back(gameplay_activeEvent);
        return passed;
    }
    // The reached row opens a random block; it is its first day opener but may not be drawn.
    dayOpenerScan(foundIndex, passed);
    randomDraw();
    return passed;
}

// ---- selection ----

void StoryEngine::Gameplay_GetInitialEvent() {
    auto& rows = working();
    gameplay_randomEvent.clear();
    if (rows.empty()) {
        endSemester("the script has no rows");
        return;
    }
    SaveData& record = saveData_.CurrentSaveData;
    gameplay_activeEvent = rows.front();
    Rows finished;

    if (record.CurrentEventID.empty()) {
        // A new semester.
        record.Day = 1;
        if (SemesterItem::hasText(gameplay_activeEvent.NextEventID)) {
            finished.push_back(gameplay_activeEvent);
        } else {
            dayOpenerScan(0, finished);
            if (!randomDraw()) {
                endSemester("the first row opens no event");
                return;
            }
        }
        saveData_.UpdateCurrentEvent(gameplay_activeEvent.EventID);
        saveData_.AddFinishedEvent(finished);
        saveData_.SetUnfinishedRandomEvent(gameplay_randomEvent);
    } else {
        // Resuming a saved run.
        std::size_t resumeIndex = 0;
        auto found = std::find_if(rows.begin(), rows.end(), [&](const SemesterItem& row) {
            return row.EventID == record.CurrentEventID;
        });
        if (found != rows.end()) {
            resumeIndex = static_cast<std::size_t>(found - rows.begin());
            gameplay_activeEvent = *found;
            // A multibranch event that chose among its alternatives when it was reached cleared
            // its identifier once for every alternative too; the same flags choose the same
            // alternative again. One reached without a choice (a semester's first event, the
            // target of NextEventIfRequirementFail) cleared it once and showed the row itself.
            const auto clearedTimes = std::count(record.ClearedEventIds.begin(), record.ClearedEventIds.end(),
                                                 record.CurrentEventID);
            if (found->Multibranch && found->Requirement && clearedTimes > 1)
                gameplay_activeEvent = chooseAlternative(*found, nullptr);
        } else {
            log::contentError(scriptPath_, 0,
                              "saved event " + record.CurrentEventID +
                                  " is not in the script; resuming at its first row");
        }
        // Each recorded identifier brings back one row: the day opener, which is the first row
        // with it. Its Multibranch alternatives share the identifier but were never in the pool.
        std::unordered_map<std::string, int> pending;
        for (const auto& id : record.UnfinishedRandomEventIds)
            ++pending[id];
        // Every consumed row left its identifier once; rows that share one (the alternatives of a
        // day opener still in the pool) are consumed one by one, so as many rows of an
        // identifier go as it was recorded, in script order.
        std::unordered_map<std::string, int> cleared;
        for (const auto& id : record.ClearedEventIds)
            ++cleared[id];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const SemesterItem& row = rows[i];
            const std::string id = row.EventID.value_or("");
            if (auto it = pending.find(id); row.EventID && it != pending.end() && it->second > 0) {
                --it->second;
                gameplay_randomEvent.push_back(row);
            }
            if (row.isSeparator()) {
                if (i < resumeIndex) finished.push_back(row);
            } else if (auto it = cleared.find(id); it != cleared.end() && it->second > 0) {
                --it->second;
                finished.push_back(row);
            }
        }
    }
    removeFirstEqual(rows, finished);
    gameplay_activeEvent = ReplaceEventDisplayName(gameplay_activeEvent);
    saveData_.Save();
    saveData_.CreateBackUp();
}

void StoryEngine::Gameplay_GetNextEvent(int answerIndex) {
    Rows finished;
    const SemesterItem answered = gameplay_activeEvent;
    for (EStatusType type : ANSWER_STAT_ORDER)
        saveData_.AddStat(type, answered.statChange(type, answerIndex));
    SaveData& record = saveData_.CurrentSaveData;
    if (record.GameOverState != 0) {
        // The event, the day and the backup stay as they were before this answer.
        saveData_.Save();
        callbacks_.GameOver();
        return;
    }
    const int answerNumber = answerIndex == 0 ? 1 : 2;
    if (SemesterItem::hasText(answered.Flag)) record.AddFlag(*answered.Flag);
    if (SemesterItem::hasText(answered.Interest)) {
        auto part = partFor(*answered.Interest, answerIndex);
        if (!part)
            contentError(answered.EventID, "Interest has no part for answer " + std::to_string(answerNumber));
        else if (!SaveData::parseDecimal(*part))
            // A flag without points would count one; an interest part that is no number counts none.
            contentError(answered.EventID, "Interest part \"" + *part + "\" for answer " +
                                               std::to_string(answerNumber) +
                                               " is not a number; no interest");
        else
            record.AddFlag(std::string(Constants::IN_LOVE_FLAG) + "_" + *part);
    }
    const int oldDay = Gameplay_GetDay(answered.EventID);

    bool chosen = false;
    if (SemesterItem::hasText(answered.NextEventID)) {
        if (auto part = jumpFor(*answered.NextEventID, answerIndex))
            chosen = jumpTo(Gameplay_GetEventID(std::string_view(*part)), finished, "NextEventID");
        else
            contentError(answered.EventID,
                         "NextEventID has no part for answer " + std::to_string(answerNumber));
    }
    if (!chosen && !chooseWithoutJump(finished)) return;

    if (gameplay_activeEvent.Requirement) {
        if (gameplay_activeEvent.Multibranch) {
            gameplay_activeEvent = chooseAlternative(gameplay_activeEvent, &finished);
        } else if (!saveData_.CheckRequirementValid(gameplay_activeEvent.Requirement)) {
            // The event reached this way shows without a requirement check of its own.
            std::string target = Gameplay_GetEventID(gameplay_activeEvent.NextEventIfRequirementFail);
            if (!jumpTo(target, finished, "NextEventIfRequirementFail") && !chooseWithoutJump(finished))
                return;
        }
    }

    consumeFinished(finished);
    if (Gameplay_GetDay(gameplay_activeEvent.EventID) != oldDay) record.AddDay(1);
    gameplay_activeEvent = ReplaceEventDisplayName(gameplay_activeEvent);
    saveData_.SetUnfinishedRandomEvent(gameplay_randomEvent);
    saveData_.UpdateCurrentEvent(gameplay_activeEvent.EventID);
    saveData_.Save();
    saveData_.CreateBackUp();
}

} // namespace tavik
