/*
 * Changes the live player record and answers questions about it. AddStat and SetStat both end in
 * StatChanged, which looks for a lost run, clamps the value to its band and then calls the
 * listeners. Load replaces the live record only after the stored text has been parsed and checked
 * against RequirementData, so the band table must be set before it runs. Changes stay in memory
 * until Save, which RollBackSaveData and GameWin call themselves. GetPersonInterest stores its
 * decision in _personInterest, which the other relationship methods read, so it has to run before
 * they can answer for the current flags.
 */
#include "record/SaveDataHelper.h"

#include <algorithm>
#include <limits>

#include "platform/Log.h"
#include "platform/SceneFields.h"
#include "platform/Services.h"
#include "record/Constants.h"
#include "record/NameRule.h"
#include "record/RecordInvariants.h"

namespace tavik {

namespace {

// DefaultInfo writes this name, and IsSaveExist and checkLoaded read it as "no registered run".
// Stored records carry it too, so with a different text here an old placeholder record would count
// as a real run.
constexpr const char* PLACEHOLDER_NAME = "Jomblo Hakiki";
constexpr std::size_t ACHIEVEMENT_SLOTS = 50;

// Story stat changes are authored numbers; a sum beyond 32 bits stops at the edge (and is
// then clamped into the band like any other value).
int saturatingAdd(int a, int b) {
    // The sum is made in 64 bits because overflow of a signed int is undefined. 2147483647 + 10 is
    // computed exactly, found too large and returned as 2147483647.
    long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// The stat's slot, with Stats made five long first should anything have cut it short.
int& statSlot(SaveData& record, EStatusType type) {
    if (record.Stats.size() < STATUS_TYPE_COUNT) {
        log::error("the player record held ", record.Stats.size(), " stats; the missing ones read as 0");
        record.Stats.resize(STATUS_TYPE_COUNT, 0);
    }
    return record.Stats[static_cast<std::size_t>(statusIndex(type))];
}

} // namespace

// Takes its rows from ALL_STATUS_TYPES, so a stat added to that list gets a band here without
// further work.
std::vector<StatusRequirementData> SaveDataHelper::defaultRequirementData() {
    std::vector<StatusRequirementData> rows;
    for (EStatusType type : ALL_STATUS_TYPES) {
        rows.push_back({.StatusType = type,
                        .MinMaxValue = {0, 100},
                        .GameOverWhenOverMax = type != EStatusType::Aka,
                        .NewSemesterMinValue = type == EStatusType::Aka ? 75 : 0});
    }
    return rows;
}

namespace {

bool readStatusType(const json::Value& v, EStatusType& out, SceneContext& ctx) {
    if (v.is_number_integer()) {
        // Read in range first: 4294967298 must not wrap round to 2.
        int i = -1;
        // The range is tested before the cast, so no EStatusType outside 0..4 ever reaches the
        // table. The -1 start value is itself out of range.
        if (!readField(v, i, ctx) || i < 0 || i >= STATUS_TYPE_COUNT)
            return ctx.fail("StatusType " + v.dump() + " is not 0..4");
        out = static_cast<EStatusType>(i);
        return true;
    }
    if (v.is_string()) {
        for (EStatusType type : ALL_STATUS_TYPES)
            if (statusTypeName(type) == v.get_ref<const std::string&>()) {
                out = type;
                return true;
            }
    }
    return ctx.fail("StatusType must be one of Kes, Mod, Aka, Soc, Mon (or 0..4)");
}

// One row of the band table as the scene gives it.
bool readRequirementRow(const json::Value& v, StatusRequirementData& row, SceneContext& ctx) {
    // StatusType is the one required key. A key left out keeps the value of a freshly made
    // StatusRequirementData, not the one from defaultRequirementData. An unknown key fails the
    // row, so a misspelt name is reported instead of being ignored.
    if (!v.is_object()) return ctx.fail("expected an object");
    if (!v.contains("StatusType")) return ctx.fail("StatusType is missing");
    for (const auto& [key, value] : v.items()) {
        if (key == "StatusType") {
            if (!readStatusType(value, row.StatusType, ctx)) return false;
        } else if (key == "MinMaxValue") {
            int min = 0, max = 0;
            if (!value.is_array() || value.size() != 2 || !readField(value[0], min, ctx) ||
                !readField(value[1], max, ctx))
                return ctx.fail("MinMaxValue must be [min, max] in whole numbers");
            row.MinMaxValue = {min, max};
            // Equal ends are accepted: [50, 50] pins the stat to one value. A reversed pair would
            // make the clamp in StatChanged meaningless.
            if (row.MinMaxValue.x > row.MinMaxValue.y)
                return ctx.fail("MinMaxValue has its minimum above its maximum");
        } else if (key == "GameOverWhenOverMax") {
            if (!readField(value, row.GameOverWhenOverMax, ctx)) return false;
        } else if (key == "NewSemesterMinValue") {
            if (!readField(value, row.NewSemesterMinValue, ctx)) return false;
        } else {
            return ctx.fail("unknown key \"" + key + "\"");
        }
    }
    return true;
}

} // namespace

void SaveDataHelper::describe(TypeBuilder<SaveDataHelper>& t) {
    t.custom("RequirementData", [](SaveDataHelper& helper, const json::Value& v, SceneContext& ctx) {
        if (!v.is_array()) return ctx.fail("expected an array of band rows");
        std::vector<StatusRequirementData> rows(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            if (!readRequirementRow(v[i], rows[i], ctx)) return ctx.fail("row " + std::to_string(i));
        // The rows are collected aside and moved in only when all of them were read, so a bad row
        // leaves the helper's table as it was. The new table replaces the old one whole: a stat
        // without a row then has no band, no clamp and no game-over check.
        helper.RequirementData = std::move(rows);
        return true;
    });
    t.field("_startSemester", &SaveDataHelper::_startSemester);
}

void SaveDataHelper::report(const std::string& key) {
    if (achievementReporter)
        achievementReporter->checkAchievement(key);
    else
        log::debug("achievement key ", key, " (no achievements facade yet)");
}

// ---- stats and requirements ----

void SaveDataHelper::AddStat(EStatusType type, int value) {
    // A change of 0 does nothing at all: no check, no clamp and no call to the listeners. SetStat
    // has no such shortcut and notifies even when the value stays the same.
    if (value == 0) return;
    int& slot = statSlot(CurrentSaveData, type);
    slot = saturatingAdd(slot, value);
    StatChanged(type);
}

void SaveDataHelper::SetStat(EStatusType type, int value) {
    statSlot(CurrentSaveData, type) = value;
    StatChanged(type);
}

void SaveDataHelper::StatChanged(EStatusType type) {
    // The order matters. With the default band, Kes at 95 plus 10 is 105 here, which is above 100
    // and ends the run; after the clamp it would read 100 and the overrun could no longer be seen.
    GAME_OVER cause = CheckStatsPass(type); // sees the value before the clamp
    // The first cause of a run is kept: when several stats fail in one answer, the first
    // stat changed decides.
    if (cause != GAME_OVER::NO && CurrentSaveData.GameOverState == 0) {
        CurrentSaveData.GameOverState = gameOverValue(cause);
    }
    int& slot = statSlot(CurrentSaveData, type);
    if (auto row = GetStatusRequirement(type)) {
        slot = std::max(row->MinMaxValue.x, std::min(slot, row->MinMaxValue.y));
    }
    // Tested after the clamp, so with the default band 98 plus 5 also counts as 100. The key is
    // reported again on each change that leaves Aka at 100, so the receiver has to cope with
    // repeats.
    if (type == EStatusType::Aka && slot == 100) report("MAX_AKA");
    // Listeners come last and therefore see the clamped value and the final GameOverState.
    OnStatChanged(type);
}

GAME_OVER SaveDataHelper::CheckStatsPass(EStatusType type) const {
    auto row = GetStatusRequirement(type);
    if (!row) return GAME_OVER::NO;
    return CurrentSaveData.CheckValueIsBetweenMinMax(*row);
}

// Returns the first failing cause in the order of ALL_STATUS_TYPES. It looks at the values as
// stored, which for stats set through StatChanged are already clamped.
GAME_OVER SaveDataHelper::CheckStatsPass() const {
    for (EStatusType type : ALL_STATUS_TYPES) {
        if (GAME_OVER cause = CheckStatsPass(type); cause != GAME_OVER::NO) return cause;
    }
    return GAME_OVER::NO;
}

// The first matching row wins, so a second row for the same stat has no effect. None means the
// stat has no band, which the callers treat as passing.
std::optional<StatusRequirementData> SaveDataHelper::GetStatusRequirement(EStatusType type) const {
    for (const auto& row : RequirementData) {
        if (row.StatusType == type) return row;
    }
    return std::nullopt;
}

bool SaveDataHelper::CheckNewSemesterStatsPass() const {
    for (EStatusType type : ALL_STATUS_TYPES) {
        auto row = GetStatusRequirement(type);
        if (row && !CurrentSaveData.CheckValueNewSemester(type, row->NewSemesterMinValue)) return false;
    }
    return true;
}

// Walks the list as views into the given string and stops at the first condition that fails. In
// "Mita_2_99,Any_7_99" the comma is at 9, so "Mita_2_99" is checked, 10 characters are dropped and
// "Any_7_99" is checked last. Without a comma, substr takes the whole rest.
bool SaveDataHelper::CheckRequirementValid(const std::optional<std::string>& requirementData) const {
    if (!requirementData || requirementData->empty()) return true;
    std::string_view rest = *requirementData;
    for (;;) {
        std::size_t comma = rest.find(',');
        if (!CurrentSaveData.CheckRequirement(rest.substr(0, comma))) return false;
        if (comma == std::string_view::npos) return true;
        rest.remove_prefix(comma + 1);
    }
}

// The limits are fixed numbers, not taken from RequirementData, and both ends count: 20 and 80
// warn, 21 and 79 do not.
bool SaveDataHelper::checkIsWarningStat() const {
    const SaveData& d = CurrentSaveData;
    auto low = [&](EStatusType t) { return d.stat(t) <= 20; };
    auto high = [&](EStatusType t) { return d.stat(t) >= 80; };
    using enum EStatusType;
    // a high Aka is never a warning
    return low(Kes) || high(Kes) || low(Aka) || low(Mod) || high(Mod) || low(Mon) || high(Mon) || low(Soc) ||
           high(Soc);
}

// Resets what belongs to one semester; stats, flags and GameOverState carry over. Semester has no
// upper limit here, so going on from 6 gives 7, the ending script. Nothing is stored until Save.
void SaveDataHelper::NewSemester() {
    SaveData& d = CurrentSaveData;
    d.Day = 1;
    d.Semester += 1;
    d.CurrentEventID.clear();
    d.RandomCount = 0;
    d.CompletedEvent = 0;
    d.UnfinishedRandomEventIds.clear();
    d.ClearedEventIds.clear();
}

// ---- persistence and backup ----

void SaveDataHelper::Save() {
    PreferenceStore* prefs = services().prefs;
    if (!prefs) {
        log::error("no preference store; the player record was not saved");
        return;
    }
    prefs->set(SaveDataName, CurrentSaveData.toJson());
    // The language is also stored under its own key so that checkLoaded can still find it when the
    // record's own Language is unusable.
    prefs->set(LANGUAGE_KEY, CurrentSaveData.Language);
}

// Slot 1 has no number: with the default SaveDataName the keys are "tavik.unreadable",
// "tavik.unreadable.2" and so on. Renumbering would lose track of texts already set aside.
std::string SaveDataHelper::unreadableKey(int slot) {
    std::string key = SaveDataName + std::string(UNREADABLE_SUFFIX);
    if (slot > 1) key += "." + std::to_string(slot);
    return key;
}

std::string SaveDataHelper::keepUnreadable(PreferenceStore& prefs, const std::string& text, bool& isNew) {
    // The same text read again (every visit of the menu reads the record) is kept once.
    isNew = false;
    // All places are searched for the same text before a free one is looked for; otherwise an
    // equal text behind a gap would be stored twice.
    for (int slot = 1; slot <= UNREADABLE_KEPT; ++slot)
        if (prefs.get(unreadableKey(slot)) == text) return unreadableKey(slot);
    isNew = true;
    for (int slot = 1; slot <= UNREADABLE_KEPT; ++slot) {
        std::string key = unreadableKey(slot);
        // An empty text counts as a free place, just like a missing key.
        if (auto kept = prefs.get(key); !kept || kept->empty()) {
            prefs.set(key, text);
            return key;
        }
    }
    log::warning("all ", UNREADABLE_KEPT, " places for unreadable records are taken; the oldest, under \"",
                 unreadableKey(1), "\", is dropped");
    // Moves upwards from slot 1, so each text is copied down before its own place is overwritten:
    // 2 goes to 1, 3 to 2, up to 8 to 7. Slot 8 then takes the new text, which keeps the places in
    // order of age.
    for (int slot = 1; slot < UNREADABLE_KEPT; ++slot)
        prefs.set(unreadableKey(slot), prefs.get(unreadableKey(slot + 1)).value_or(""));
    prefs.set(unreadableKey(UNREADABLE_KEPT), text);
    return unreadableKey(UNREADABLE_KEPT);
}

SaveDataHelper::LoadResult SaveDataHelper::Load() {
    PreferenceStore* prefs = services().prefs;
    if (!prefs) {
        log::error("no preference store; the player record was not loaded");
        return LoadResult::NothingStored;
    }
    std::optional<std::string> text = prefs->get(SaveDataName);
    if (!text || text->empty()) return LoadResult::NothingStored;
    std::string why;
    std::optional<SaveData> record = SaveData::fromJson(*text, &why);
    // Parsing and playability end in the same branch: a broken invariant clears the record and
    // leaves its reason in why, so both kinds are set aside alike.
    if (record)
        if (auto problem = checkLoaded(*record)) {
            why = *problem;
            record.reset();
        }
    if (!record) {
        // Never half-applied and never lost: the live record stays, the text is set aside. The
        // log says where and why, never what: the text is the player's.
        bool isNew = false;
        std::string key = keepUnreadable(*prefs, *text, isNew);
        if (isNew) ++setAside_;
        log::error("the stored player record \"", SaveDataName, "\" (", text->size(),
                   " bytes) cannot be read (", why, "); it is kept under \"", key,
                   "\" and the game goes on without it");
        return LoadResult::Unreadable;
    }
    // The name is fitted on the local record, before the move makes it live.
    NameRule::fitStored(record->Name);
    CurrentSaveData = std::move(*record);
    return LoadResult::Loaded;
}

// May change the record's Language even when it goes on to return a problem. Keep the test for a
// registered run in step with IsSaveExist.
std::optional<std::string> SaveDataHelper::checkLoaded(SaveData& record) const {
    const bool registered = !record.Name.empty() && record.Name != PLACEHOLDER_NAME;
    // An empty Language is left alone when there is no registered run; a registered run always
    // ends up with a language the game speaks.
    if (!isRecordLanguage(record.Language) && (registered || !record.Language.empty())) {
        // The language is a setting, not the run: the one the player chose last takes its place.
        const PreferenceStore* prefs = services().prefs;
        std::string chosen = prefs ? prefs->get(LANGUAGE_KEY).value_or("") : "";
        if (!isRecordLanguage(chosen)) chosen = "Indonesia";
        log::warning("the stored player record \"", SaveDataName,
                     "\" names no language the game speaks; it is played in ", chosen);
        record.Language = std::move(chosen);
    }
    // A record without a registered run is reset by the next new game; only a run is checked.
    if (!registered) return std::nullopt;
    std::vector<std::string> broken = runInvariantViolations(record, RequirementData);
    if (broken.empty()) return std::nullopt;
    // Only the first violation is passed on, since Load needs a single reason for its log line.
    return broken.front();
}

void SaveDataHelper::DeleteSaveData() {
    // Calls deleteAll on the store rather than removing the record's key. CurrentSaveData stays in
    // memory, so a later Save writes it back.
    if (PreferenceStore* prefs = services().prefs) prefs->deleteAll();
}

bool SaveDataHelper::IsSaveExist() const {
    const std::string& name = CurrentSaveData.Name;
    return !name.empty() && name != PLACEHOLDER_NAME;
}

// Writes the stats directly, past StatChanged: no listener is called and GameOverState is not
// touched.
void SaveDataHelper::DefaultStat() {
    CurrentSaveData.Stats.assign(STATUS_TYPE_COUNT, 50);
}

void SaveDataHelper::DefaultInfo() {
    SaveData& d = CurrentSaveData;
    // The marks that outlive a run are filled only when empty, so a new game keeps the gallery,
    // achievement and date marks already there. Everything from Name down is overwritten. Stats
    // and Language are not touched; DefaultStat handles the stats.
    for (std::string* mask : {&d.mitaEvent, &d.rikaEvent, &d.agnesEvent, &d.lenaEvent}) {
        if (mask->empty()) *mask = "0000";
    }
    if (d.achievementList.empty()) d.achievementList.assign(ACHIEVEMENT_SLOTS, '0');
    if (d.lastOpenRate.empty()) d.lastOpenRate = "000";
    if (d.lastOpenAds.empty()) d.lastOpenAds = "000";
    d.Name = PLACEHOLDER_NAME;
    d.Gender = "COWOK";
    d.SchoolName = "SMA 00";
    d.birthmonth = "1";
    d.Day = 1;
    d.Semester = _startSemester;
    d.CurrentEventID.clear();
    d.RandomCount = 0;
    d.CompletedEvent = 0;
    d.GameOverState = 0;
    d.FlagName.clear();
    d.FlagValue.clear();
    d.ClearedEventIds.clear();
    d.UnfinishedRandomEventIds.clear();
}

// Must run before RollBackSaveData, because the backup starts out as an empty record.
void SaveDataHelper::CreateBackUp() {
    CopySaveData(CurrentSaveData, _previousSaveData);
}

// Restores the run and stores it at once. Stats are copied without calling OnStatChanged.
void SaveDataHelper::RollBackSaveData() {
    CopySaveData(_previousSaveData, CurrentSaveData);
    Save();
}

// Copies only the run and its Language. Gallery masks, achievementList, countEndGame, the open,
// rating and ad marks, isLogin and laterFields are left as the target has them, so a rollback does
// not take back what the player has unlocked since. A new field that belongs to the run must be
// added here.
void SaveDataHelper::CopySaveData(const SaveData& source, SaveData& target) {
    target.Name = source.Name;
    target.Gender = source.Gender;
    target.birthmonth = source.birthmonth;
    target.SchoolName = source.SchoolName;
    target.CurrentEventID = source.CurrentEventID;
    target.Day = source.Day;
    target.Semester = source.Semester;
    target.Language = source.Language;
    target.RandomCount = source.RandomCount;
    target.CompletedEvent = source.CompletedEvent;
    target.GameOverState = source.GameOverState;
    // Starting from five zeros gives the target the full length whatever the source holds: missing
    // stats read as 0 and extra ones are dropped.
    target.Stats.assign(STATUS_TYPE_COUNT, 0);
    for (std::size_t i = 0; i < STATUS_TYPE_COUNT && i < source.Stats.size(); ++i)
        target.Stats[i] = source.Stats[i];
    // Flag pairs go by position over the source's names, so names and values stay paired.
    target.FlagName.clear();
    target.FlagValue.clear();
    // With three names and two values, the third name gets 0.
    for (std::size_t i = 0; i < source.FlagName.size(); ++i) {
        target.FlagName.push_back(source.FlagName[i]);
        target.FlagValue.push_back(i < source.FlagValue.size() ? source.FlagValue[i] : 0);
    }
    target.ClearedEventIds = source.ClearedEventIds;
    target.UnfinishedRandomEventIds = source.UnfinishedRandomEventIds;
}

// ---- relationships and love interest ----

std::string SaveDataHelper::bestFriendName() const {
    return std::string(CurrentSaveData.Gender == "COWOK" ? Constants::BEST_MALE_FRIEND_NAME
                                                         : Constants::BEST_FEMALE_FRIEND_NAME);
}

// Finds the flag with the most points, leaving out the in-love flag, whose points are only kept
// for the later test. With Mita at 3 and Rika at 3 after her, Mita stays the choice. The maximum
// must equal IN_RELATIONSHIP_VALUE exactly; otherwise the best friend is the answer.
std::string SaveDataHelper::GetPersonInterest() {
    const SaveData& d = CurrentSaveData;
    int maxFlagValue = 0;
    int maxIndex = -1;
    int interestValue = 0;
    for (std::size_t i = 0; i < d.FlagName.size() && i < d.FlagValue.size(); ++i) {
        if (d.FlagName[i] == Constants::IN_LOVE_FLAG) {
            interestValue = d.FlagValue[i];
            continue;
        }
        // strictly greater: the earlier flag wins a tie, and values of 0 or below never count
        if (d.FlagValue[i] > maxFlagValue) {
            maxFlagValue = d.FlagValue[i];
            maxIndex = static_cast<int>(i);
        }
    }
    // From semester 5 on a relationship only holds once the affection has reached love.
    const bool inRelationship = maxFlagValue == Constants::IN_RELATIONSHIP_VALUE && maxIndex >= 0 &&
                                (interestValue >= Constants::IN_LOVE_VALUE || d.Semester <= 4);
    _personInterest = inRelationship ? d.FlagName[static_cast<std::size_t>(maxIndex)] : bestFriendName();
    if (debugText2) {
        debugText2("mfv:" + std::to_string(maxFlagValue) + "\nmi:" + std::to_string(maxIndex) +
                   "\nintval:" + std::to_string(interestValue) + "\n");
    }
    return *_personInterest;
}

// Tests the in-love points now but returns the person from the last GetPersonInterest, so that
// must be called again after flags change. Before the first decision the result is none even when
// the points suffice.
std::optional<std::string> SaveDataHelper::GetLoveInterest() const {
    const SaveData& d = CurrentSaveData;
    for (std::size_t i = 0; i < d.FlagName.size() && i < d.FlagValue.size(); ++i) {
        if (d.FlagName[i] != Constants::IN_LOVE_FLAG) continue;
        if (d.FlagValue[i] < Constants::IN_LOVE_VALUE) return std::nullopt;
        return _personInterest;
    }
    return std::nullopt;
}

int SaveDataHelper::getMaxFlagValue() const {
    // A best friend as the decided person counts as no relationship, whatever points the flags
    // hold. With no decision yet the comparison is false and the highest value is returned, never
    // below 0.
    if (_personInterest == bestFriendName()) return 0;
    int highest = 0;
    for (int value : CurrentSaveData.FlagValue)
        highest = std::max(highest, value);
    return highest;
}

int SaveDataHelper::getLastFlagValue() const {
    if (!_personInterest) return 0;
    return CurrentSaveData.GetFlagValueByName(*_personInterest);
}

// The caller takes getLastFlagValue before a change of flags and passes it in afterwards. If the
// decided person had 5 points and now has 3, the key is reported; equal or higher points report
// nothing.
void SaveDataHelper::checkSelingkuh(int lastFlagValue) {
    if (getLastFlagValue() < lastFlagValue) report("SELINGKUH");
}

// One line per flag, such as "Mita:2", each ending in a line break; a name without a value is left
// out.
std::string SaveDataHelper::getFlagValue() const {
    const SaveData& d = CurrentSaveData;
    std::string out;
    for (std::size_t i = 0; i < d.FlagName.size() && i < d.FlagValue.size(); ++i) {
        out += d.FlagName[i];
        out += ':';
        out += std::to_string(d.FlagValue[i]);
        out += '\n';
    }
    return out;
}

// Only "Korea" uses the table; other languages get the name back unchanged. For Korean, a name
// outside the table gives an empty string.
std::string SaveDataHelper::getLocalizeName(std::string_view sourceName, std::string_view language) {
    if (language != "Korea") return std::string(sourceName);
    struct Entry {
        std::string_view name, korean;
    };
    static constexpr Entry table[] = {
        {"Kanca", "윤상도"}, {"Rika", "박윤숙"}, {"Mita", "심채빈"}, {"Lena", "윤수정"}, {"Agnes", "박순덕"},
    };
    for (const auto& e : table) {
        if (e.name == sourceName) return std::string(e.korean);
    }
    return {};
}

// ---- event bookkeeping ----

void SaveDataHelper::AddFinishedEvent(const std::vector<std::optional<std::string>>& finishedEventIds) {
    for (const auto& id : finishedEventIds)
        CurrentSaveData.ClearedEventIds.push_back(id.value_or(std::string()));
}

void SaveDataHelper::SetUnfinishedRandomEvent(
    const std::vector<std::optional<std::string>>& unfinishedRandomEventIds) {
    // Replaces the former list, unlike AddFinishedEvent, so the caller passes the complete set
    // each time.
    CurrentSaveData.UnfinishedRandomEventIds.clear();
    for (const auto& id : unfinishedRandomEventIds) {
        CurrentSaveData.UnfinishedRandomEventIds.push_back(id.value_or(std::string()));
    }
}

void SaveDataHelper::UpdateCurrentEvent(const std::optional<std::string>& id) {
    CurrentSaveData.CurrentEventID = id.value_or(std::string());
}

void SaveDataHelper::GameWin() {
    // Overwrites an earlier game-over cause, where StatChanged would keep it, and saves at once.
    CurrentSaveData.GameOverState = gameOverValue(GAME_OVER::ENDING);
    Save();
}

} // namespace tavik
