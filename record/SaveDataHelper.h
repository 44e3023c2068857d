#pragma once
// The record holder: the live player record, the stat band table, the stat-change listeners,
// persistence in the preference store, the in-memory backup and the relationship decisions.
// One instance lives for the whole run of the application (it is reached as
// GameController.SaveData). It is a component on the game's first scene node, beside
// GameController; the scene gives the band table and the start semester as its fields. Tools
// and tests use it off any node as well: nothing in it needs a node.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "record/AchievementReporter.h"
#include "record/EStatusType.h"
#include "record/GAME_OVER.h"
#include "record/SaveData.h"
#include "record/StatChange.h"
#include "record/StatusRequirementData.h"

namespace tavik {

class PreferenceStore;

class SaveDataHelper : public Component {
public:
    // Scene fields: "RequirementData" (rows {"StatusType": "Kes".."Mon" or 0..4, "MinMaxValue":
    // [min, max], "GameOverWhenOverMax": bool, "NewSemesterMinValue": int}) and "_startSemester".
    static void describe(TypeBuilder<SaveDataHelper>& t);

    // Preference key of the stored record, and of its language.
    static inline std::string SaveDataName = "tavik";
    static constexpr std::string_view LANGUAGE_KEY = "lang";
    // A stored record that cannot be read is set aside, never over another one set aside: the
    // first under SaveDataName + this suffix, the next ones under that key + ".2" up to
    // UNREADABLE_KEPT; when all are taken the oldest goes and the others move down one.
    static constexpr std::string_view UNREADABLE_SUFFIX = ".unreadable";
    static constexpr int UNREADABLE_KEPT = 8;
    // The key of set-aside text number slot (1 to UNREADABLE_KEPT).
    static std::string unreadableKey(int slot = 1);

    // The game's band table: every stat (0, 100); rising above the maximum ends the run for
    // health, mood, social life and money, not for academics; the new-semester minimum is 75
    // for academics and 0 for the others.
    static std::vector<StatusRequirementData> defaultRequirementData();

    // ---- fields (the scene sets RequirementData and _startSemester) ----

    std::vector<StatusRequirementData> RequirementData = defaultRequirementData();
    SaveData CurrentSaveData;
    StatChange OnStatChanged;
    int _startSemester = 1;

    // Receives "MAX_AKA" and "SELINGKUH"; none: the key is only logged.
    AchievementReporter* achievementReporter = nullptr;
    // The diagnostic label "debugText2" of the person-of-interest decision; optional.
    std::function<void(const std::string&)> debugText2;

    // ---- stats and requirements ----

    void AddStat(EStatusType type, int value);
    void SetStat(EStatusType type, int value);
    GAME_OVER CheckStatsPass(EStatusType type) const;
    GAME_OVER CheckStatsPass() const;
    std::optional<StatusRequirementData> GetStatusRequirement(EStatusType type) const;
    bool CheckNewSemesterStatsPass() const;
    // A comma-separated list of conditions, all of which must hold; empty or absent means none.
    bool CheckRequirementValid(const std::optional<std::string>& requirementData) const;
    bool checkIsWarningStat() const;
    void NewSemester();

    // ---- persistence and backup ----

    enum class LoadResult {
        Loaded, // the stored record replaced the live one
        NothingStored,
        Unreadable, // the live record is unchanged; the text was set aside and logged
    };

    void Save();
    // Reads the stored record (SaveData::fromJson, then checkLoaded): a text that cannot be read
    // or a record that cannot be played is unreadable.
    LoadResult Load();
    // What Load makes of a record read from its text. A Language the game does not speak
    // becomes the "lang" preference (Indonesian when that is none either); a registered run
    // that breaks one of the run's invariants (runInvariantViolations, with the band table: a
    // stat outside its band, a day or semester out of range, an unknown route...) gives the
    // reason, and the record is unreadable.
    std::optional<std::string> checkLoaded(SaveData& record) const;
    // How many stored records Load has set aside, each counted once (the player is told of each).
    int setAsideCount() const { return setAside_; }
    void DeleteSaveData();
    bool IsSaveExist() const;
    void DefaultStat();
    void DefaultInfo();
    void CreateBackUp();
    void RollBackSaveData();
    SaveData PreviousSaveData() const { return _previousSaveData; }

    // ---- relationships and love interest ----

    std::string GetPersonInterest();
    std::optional<std::string> GetLoveInterest() const;
    int getMaxFlagValue() const;
    int getLastFlagValue() const;
    void checkSelingkuh(int lastFlagValue);
    std::string getFlagValue() const;
    static std::string getLocalizeName(std::string_view sourceName, std::string_view language);
    // The person decided last; none until the first GetPersonInterest after start.
    const std::optional<std::string>& personInterest() const { return _personInterest; }
    // "Kanca" for a "COWOK" player, otherwise "Sohib".
    std::string bestFriendName() const;

    // ---- event bookkeeping ----
    // The story's event rows live in story/, above this folder, so these take the rows' event
    // ids (an absent id is recorded as ""). The templates take the rows themselves: anything
    // with an EventID field.

    void AddFinishedEvent(const std::vector<std::optional<std::string>>& finishedEventIds);
    void SetUnfinishedRandomEvent(const std::vector<std::optional<std::string>>& unfinishedRandomEventIds);
    template <typename Rows>
    requires requires(const Rows& rows) { rows.begin()->EventID; }
    void AddFinishedEvent(const Rows& finishedEvents) { AddFinishedEvent(eventIds(finishedEvents)); }
    template <typename Rows>
    requires requires(const Rows& rows) { rows.begin()->EventID; }
    void SetUnfinishedRandomEvent(const Rows& unfinishedRandomEvents) {
        SetUnfinishedRandomEvent(eventIds(unfinishedRandomEvents));
    }
    void UpdateCurrentEvent(const std::optional<std::string>& id);
    void GameWin();

private:
    // Sets text aside in the first free place (see UNREADABLE_KEPT) and returns its key; a text
    // kept already stays where it is (isNew false).
    static std::string keepUnreadable(PreferenceStore& prefs, const std::string& text, bool& isNew);
    void StatChanged(EStatusType type);
    static void CopySaveData(const SaveData& source, SaveData& target);
    void report(const std::string& key);

    template <typename Rows> static std::vector<std::optional<std::string>> eventIds(const Rows& rows) {
        std::vector<std::optional<std::string>> ids;
        for (const auto& row : rows)
            ids.emplace_back(row.EventID);
        return ids;
    }

    SaveData _previousSaveData; // every field empty, zero or false until the first snapshot
    std::optional<std::string> _personInterest;
    int setAside_ = 0;
};

} // namespace tavik
