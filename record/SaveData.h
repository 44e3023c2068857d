#pragma once
// The player record: who the player is, where the run stands and the few marks that outlive a
// run. A plain value record; the whole of it is stored as field-name JSON whose keys follow the
// order of the fields below (toJson / fromJson).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/EStatusType.h"
#include "record/GAME_OVER.h"
#include "record/StatusRequirementData.h"

namespace tavik {

struct SaveData {
    std::string Name;       // "" or "Jomblo Hakiki": no run to continue
    std::string Gender;     // "COWOK" or "CEWEK"
    std::string birthmonth; // decimal text of the birth-month choice
    std::string SchoolName;
    std::string CurrentEventID; // the event shown last; "" at the start of a semester
    std::vector<int> Stats = std::vector<int>(STATUS_TYPE_COUNT, 0); // indexed by EStatusType
    int Day = 0;
    int Semester = 0;      // 1 to 6; 7 selects the ending script
    int cheatSemester = 0; // developer start; 0 in normal play
    std::string Language;  // "English", "Indonesia" or "Korea"
    int RandomCount = 0;
    int CompletedEvent = 0;
    int GameOverState = 0;             // a GAME_OVER value
    std::vector<std::string> FlagName; // unique names, parallel to FlagValue
    std::vector<int> FlagValue;
    std::vector<std::string> ClearedEventIds;
    std::vector<std::string> UnfinishedRandomEventIds;
    std::string lenaEvent; // gallery masks: four characters '0' or '1'
    std::string mitaEvent;
    std::string rikaEvent;
    std::string agnesEvent;
    int countEndGame = 0;
    std::string achievementList; // fifty characters, '0' for a slot not yet reported
    int countOpen = 0;           // 0, 1, 2, 0, ...
    std::string lastOpenRate;    // short date text; "000" = never
    bool rateDone = false;
    std::string lastOpenAds; // short date text; "000" = never
    bool languageDone = false;
    int isLogin = 0; // 0 never tried, 1 signed in, 2 signed out or failed
    // The keys of a later version of the game that this one does not know, as the text of a
    // JSON object ("" when there are none): read with the record and written back after its
    // fields, so that playing this version between two later ones drops nothing.
    std::string laterFields;

    bool operator==(const SaveData&) const = default;

    // The stored keys, in field order (laterFields holds only keys outside them).
    static constexpr int FIELD_COUNT = 29;
    static const char* const FIELD_NAMES[FIELD_COUNT];

    // ---- record operations ----

    void addCountOpen();
    void AddDay(int value);
    void SetCompletedEvent(int completedEvent);
    // Adds flag points: "Mita_2", "Lena", "Rika_-1,Sohib", "Interest_3".
    void AddFlag(std::string_view parsedParameters);
    // One requirement condition: "Mita_2_99", "Any_7_99", "All_0_5".
    bool CheckRequirement(std::string_view condition) const;
    int GetFlagValueByName(std::string_view flagName) const;
    std::optional<std::string> GetFlagNameByValue(int minvalue) const;
    std::optional<std::string> GetFlagNameByValue(int minvalue,
                                                  const std::vector<std::string>& excludedFlag) const;
    // The name at position index when its value equals minvalue; none otherwise (also for an
    // index outside the list).
    std::optional<std::string> GetFlagNameByValue(int index, int minvalue) const;
    GAME_OVER CheckValueIsBetweenMinMax(const StatusRequirementData& requirementData) const;
    bool CheckValueNewSemester(EStatusType statusType, int newSemeterMinStat) const;

    // The stat's value; 0 if Stats was cut short (never the case for a record read by fromJson).
    int stat(EStatusType type) const;

    // ---- stored form ----

    // Compact JSON with all 29 keys in field order, then the keys of laterFields.
    std::string toJson() const;
    // Reads a stored record. Missing keys read as "", 0, false or an empty list (a missing
    // Stats as five zeros); unknown keys are kept in laterFields. Anything else that does not fit the
    // record (not JSON, not an object, a field of the wrong type, Stats that is not five
    // integers, FlagName and FlagValue of different lengths or with a name twice) gives none
    // and, when error is given, says what was wrong.
    static std::optional<SaveData> fromJson(std::string_view text, std::string* error = nullptr);
    // The invariants every record read by fromJson meets; none when they hold, else the reason.
    std::optional<std::string> invariantProblem() const;

    // ---- authoring checks, shared by the story lint ----

    struct TextCheck {
        bool ok = true;
        std::string reason; // what is wrong, when not ok
        explicit operator bool() const { return ok; }
    };
    // A flag text ("Mita_2,Lena"): every entry has a name, and a two-piece entry a decimal
    // integer for its points.
    static TextCheck isWellFormedFlagText(std::string_view text);
    // A requirement list ("Mita_2_99,Any_7_99"; empty means none): every condition has a head, a
    // minimum and a maximum, the two numbers decimal integers.
    static TextCheck isWellFormedRequirementText(std::string_view text);
    // A signed decimal integer within 32 bits (surrounding spaces allowed); none otherwise.
    static std::optional<int> parseDecimal(std::string_view text);

private:
    bool AnyRequirementValid(int minValue, int maxValue) const;
    bool AllRequirementValid(int minValue, int maxValue) const;
    bool SpecificRequirementValid(std::string_view flagName, int minValue, int maxValue) const;
    static bool CompareValue(int value, int minValue, int maxValue);
};

} // namespace tavik
