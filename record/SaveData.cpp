/*
 * Holds the record's operations, the checks of its script texts and its JSON form. Flags live in
 * two parallel lists, FlagName and FlagValue, which AddFlag grows together and the requirement
 * tests read by position. Flag and condition texts go through the same split, parseDecimal and
 * problem helpers in play and in the authoring checks; in play a bad text is logged and gets a
 * fallback, while the checks return the problem. fromJson accepts a record only after
 * invariantProblem has passed it, and fields it does not know travel in laterFields until toJson
 * writes them back.
 */
#include "record/SaveData.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_map>

#include "platform/Json.h"
#include "platform/Log.h"

namespace tavik {

namespace {

// Splits at every separator and keeps empty pieces ("a,,b" gives three pieces, "" gives one).
std::vector<std::string_view> split(std::string_view text, char separator) {
    // The pieces are views into the text, so they are valid only as long as it is. There is at
    // least one piece, which lets callers read pieces[0] untested.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        // A separator at the very end leaves start equal to the length, where substr still works
        // and gives the last, empty piece.
        start = at + 1;
    }
}

// Flag points come from scripts; a sum that would leave 32 bits stops at the edge instead.
int saturatingAdd(int a, int b) {
    // The sum is made in 64 bits, since overflowing an int is undefined: 2147483647 plus 5 comes
    // back as 2147483647.
    long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// What is wrong with one entry of a flag text; "" when nothing is.
std::string flagEntryProblem(std::string_view entry) {
    // "lena_3" gives a name and its points, "lena" a name alone. An underscore therefore cannot be
    // part of a flag name.
    auto pieces = split(entry, '_');
    if (pieces[0].empty()) return "the entry \"" + std::string(entry) + "\" has no flag name";
    if (pieces.size() == 2 && !SaveData::parseDecimal(pieces[1])) {
        return "the points \"" + std::string(pieces[1]) + "\" of \"" + std::string(entry) +
               "\" are not a decimal integer";
    }
    return {};
}

// What is wrong with one requirement condition; "" when nothing is.
std::string conditionProblem(std::string_view condition) {
    auto pieces = split(condition, '_');
    if (pieces.size() < 3) {
        return "the condition \"" + std::string(condition) + "\" is not head_minimum_maximum";
    }
    if (pieces[0].empty()) return "the condition \"" + std::string(condition) + "\" has no head";
    // Only the two limits are parsed. Whether the minimum lies below the maximum is not tested
    // here, and a reversed pair matches no value in CompareValue.
    for (int i : {1, 2}) {
        if (!SaveData::parseDecimal(pieces[i])) {
            return std::string(i == 1 ? "the minimum \"" : "the maximum \"") + std::string(pieces[i]) +
                   "\" of \"" + std::string(condition) + "\" is not a decimal integer";
        }
    }
    return {};
}

} // namespace

// fromJson tells known keys from later ones by this list. A key listed here but not written by
// toJson would be lost on the next save, as it would not reach laterFields either. With fewer
// names than FIELD_COUNT the array would end in null pointers, which fromJson would compare keys
// with.
const char* const SaveData::FIELD_NAMES[SaveData::FIELD_COUNT] = {
    "Name",
    "Gender",
    "birthmonth",
    "SchoolName",
    "CurrentEventID",
    "Stats",
    "Day",
    "Semester",
    "cheatSemester",
    "Language",
    "RandomCount",
    "CompletedEvent",
    "GameOverState",
    "FlagName",
    "FlagValue",
    "ClearedEventIds",
    "UnfinishedRandomEventIds",
    "lenaEvent",
    "mitaEvent",
    "rikaEvent",
    "agnesEvent",
    "countEndGame",
    "achievementList",
    "countOpen",
    "lastOpenRate",
    "rateDone",
    "lastOpenAds",
    "languageDone",
    "isLogin",
};

// ---- record operations ----

void SaveData::addCountOpen() {
    // Cycles 0, 1, 2 and back to 0, which keeps a valid counter in the 0 to 2 that
    // recordInvariantViolations allows.
    if (countOpen <= 1)
        countOpen += 1;
    else
        countOpen = 0;
}

void SaveData::AddDay(int value) {
    // Stops at the edges of int but not at the last day of the semester; a day past that shows up
    // in runInvariantViolations.
    Day = saturatingAdd(Day, value);
}

void SaveData::SetCompletedEvent(int completedEvent) {
    CompletedEvent = completedEvent;
}

// Adds points to flags, creating those not yet present. With no flags set, "lena_2,mita,lena_3"
// leaves lena at 5 and mita at 1. Entries are applied one by one, so a bad one does not undo those
// before it or stop those after it.
void SaveData::AddFlag(std::string_view parsedParameters) {
    log::debug("AddFlag ", parsedParameters);
    for (std::string_view entry : split(parsedParameters, ',')) {
        auto pieces = split(entry, '_');
        std::string_view name = pieces[0];
        if (name.empty()) {
            // A flag without a name could never be asked for, only shown as the person of interest.
            log::warning("flag text \"", parsedParameters, "\": ", flagEntryProblem(entry),
                         "; it is skipped");
            continue;
        }
        // A name without points counts 1, and so does one whose points cannot be read.
        int points = 1;
        if (pieces.size() == 2) {
            if (auto n = parseDecimal(pieces[1])) {
                points = *n;
            } else {
                log::warning("flag text \"", parsedParameters, "\": ", flagEntryProblem(entry),
                             "; it counts 1 point");
            }
        }
        bool found = false;
        // The bound on both lists keeps the index valid even if their lengths differ.
        for (std::size_t i = 0; i < FlagName.size() && i < FlagValue.size(); ++i) {
            if (FlagName[i] == name) {
                FlagValue[i] = saturatingAdd(FlagValue[i], points);
                found = true;
                break;
            }
        }
        if (!found) {
            // Name and value are appended together, because a flag is found by the position they
            // share.
            FlagName.emplace_back(name);
            FlagValue.push_back(points);
        }
    }
}

// Tests a single condition, head_minimum_maximum; a comma-separated list has to be split first.
// "lena_2_5" holds while the flag lena has 2 to 5 points, both included. The heads "All" and "Any"
// are taken before flag names, so a flag with one of these names cannot be asked for by itself.
bool SaveData::CheckRequirement(std::string_view condition) const {
    if (std::string problem = conditionProblem(condition); !problem.empty()) {
        log::warning("requirement \"", condition, "\": ", problem, "; it fails");
        return false;
    }
    auto pieces = split(condition, '_');
    // Reading the results unchecked is fine here: conditionProblem has already found three pieces
    // and parsed both limits.
    int minValue = *parseDecimal(pieces[1]);
    int maxValue = *parseDecimal(pieces[2]);
    if (pieces[0] == "All") return AllRequirementValid(minValue, maxValue);
    if (pieces[0] == "Any") return AnyRequirementValid(minValue, maxValue);
    return SpecificRequirementValid(pieces[0], minValue, maxValue);
}

// With no flags at all this is false, whereas AllRequirementValid is true.
bool SaveData::AnyRequirementValid(int minValue, int maxValue) const {
    for (int value : FlagValue) {
        if (CompareValue(value, minValue, maxValue)) return true;
    }
    return false;
}

bool SaveData::AllRequirementValid(int minValue, int maxValue) const {
    for (int value : FlagValue) {
        if (!CompareValue(value, minValue, maxValue)) return false;
    }
    return true;
}

// A flag that was never added fails even when the range includes 0, although GetFlagValueByName
// reports 0 for it.
bool SaveData::SpecificRequirementValid(std::string_view flagName, int minValue, int maxValue) const {
    for (std::size_t i = 0; i < FlagName.size() && i < FlagValue.size(); ++i) {
        if (FlagName[i] == flagName) return CompareValue(FlagValue[i], minValue, maxValue);
    }
    return false;
}

bool SaveData::CompareValue(int value, int minValue, int maxValue) {
    return minValue <= value && value <= maxValue;
}

// The result 0 can mean a missing flag or one whose points add up to 0.
int SaveData::GetFlagValueByName(std::string_view flagName) const {
    for (std::size_t i = 0; i < FlagName.size() && i < FlagValue.size(); ++i) {
        if (FlagName[i] == flagName) return FlagValue[i];
    }
    return 0;
}

std::optional<std::string> SaveData::GetFlagNameByValue(int minvalue) const {
    // The empty vector is spelled out because a bare {} would pick the overload with two ints and
    // take minvalue as an index.
    return GetFlagNameByValue(minvalue, std::vector<std::string>{});
}

// Despite its name, minvalue must be matched exactly: asked for 3, a flag with 4 points is passed
// over. Among several matches the one added earliest wins, since AddFlag appends at the end.
std::optional<std::string> SaveData::GetFlagNameByValue(int minvalue,
                                                        const std::vector<std::string>& excludedFlag) const {
    for (std::size_t i = 0; i < FlagName.size() && i < FlagValue.size(); ++i) {
        if (FlagValue[i] != minvalue) continue;
        bool excluded = false;
        for (const auto& name : excludedFlag)
            excluded = excluded || name == FlagName[i];
        if (!excluded) return FlagName[i];
    }
    return std::nullopt;
}

// Looks at one position only and gives nothing when the index is out of range or the points there
// differ.
std::optional<std::string> SaveData::GetFlagNameByValue(int index, int minvalue) const {
    if (index < 0 || static_cast<std::size_t>(index) >= FlagName.size() ||
        static_cast<std::size_t>(index) >= FlagValue.size()) {
        return std::nullopt;
    }
    if (FlagValue[index] != minvalue) return std::nullopt;
    return FlagName[index];
}

// A missing entry reads as 0, so the rules that use stat can run on a record whose Stats are too
// short.
int SaveData::stat(EStatusType type) const {
    auto i = static_cast<std::size_t>(statusIndex(type));
    return i < Stats.size() ? Stats[i] : 0;
}

// The two limits are not alike: with a band of 0 to 100, the value 0 already fails, 100 does not,
// and 101 fails only if GameOverWhenOverMax is set. The minimum is tested first, so it decides if
// both would apply. A stat resting on its minimum is still inside its band for
// runInvariantViolations, so such a record is valid even though the run is lost.
GAME_OVER SaveData::CheckValueIsBetweenMinMax(const StatusRequirementData& requirementData) const {
    const int v = stat(requirementData.StatusType);
    const auto [x, y] = requirementData.MinMaxValue;
    if (v <= x) { // reaching the minimum already fails
        switch (requirementData.StatusType) {
        case EStatusType::Kes:
            return GAME_OVER::MIN_KES;
        case EStatusType::Mod:
            return GAME_OVER::MIN_MOD;
        case EStatusType::Aka:
            return GAME_OVER::LOW_AKA;
        case EStatusType::Soc:
            return GAME_OVER::MIN_SOC;
        case EStatusType::Mon:
            return GAME_OVER::MIN_MON;
        }
    }
    if (requirementData.GameOverWhenOverMax && v > y) {
        switch (requirementData.StatusType) {
        case EStatusType::Kes:
            return GAME_OVER::MAX_KES;
        case EStatusType::Mod:
            return GAME_OVER::MAX_MOD;
        case EStatusType::Aka:
            return GAME_OVER::NO; // academics never fail upwards
        case EStatusType::Soc:
            return GAME_OVER::MAX_SOC;
        case EStatusType::Mon:
            return GAME_OVER::MAX_MON;
        }
    }
    return GAME_OVER::NO;
}

// Reaching the minimum is enough: 60 passes against 60.
bool SaveData::CheckValueNewSemester(EStatusType statusType, int newSemeterMinStat) const {
    return stat(statusType) >= newSemeterMinStat;
}

// ---- authoring checks ----

std::optional<int> SaveData::parseDecimal(std::string_view text) {
    // Only spaces and tabs around the number are dropped. Inside it they are refused, so "- 5" is
    // no number, and neither is a sign alone.
    auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Leaves early so that a long row of digits cannot overflow the 64-bit value. The limit is
        // one above the largest int because the sign is applied later: 2147483648 must get through
        // here for "-2147483648" to be read. Without the minus, the range test below refuses it.
        if (value > 1LL + std::numeric_limits<int>::max()) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

SaveData::TextCheck SaveData::isWellFormedFlagText(std::string_view text) {
    if (text.empty()) return {}; // an empty flag text adds nothing
    // Reports the first bad entry only. A trailing comma, as in "lena_1,", makes an empty last
    // entry and is refused for having no flag name.
    for (std::string_view entry : split(text, ',')) {
        if (std::string problem = flagEntryProblem(entry); !problem.empty()) return {false, problem};
    }
    return {};
}

SaveData::TextCheck SaveData::isWellFormedRequirementText(std::string_view text) {
    if (text.empty()) return {}; // no requirement
    // Applies the same test as CheckRequirement, so a text accepted here has no condition that
    // fails there for its form.
    for (std::string_view condition : split(text, ',')) {
        if (std::string problem = conditionProblem(condition); !problem.empty()) return {false, problem};
    }
    return {};
}

// ---- stored form ----

std::string SaveData::toJson() const {
    // The ordered type keeps the keys as they are inserted, so the fields are written in the
    // sequence below with the later ones at the end.
    json::Ordered j = json::Ordered::object();
    j["Name"] = Name;
    j["Gender"] = Gender;
    j["birthmonth"] = birthmonth;
    j["SchoolName"] = SchoolName;
    j["CurrentEventID"] = CurrentEventID;
    j["Stats"] = Stats;
    j["Day"] = Day;
    j["Semester"] = Semester;
    j["cheatSemester"] = cheatSemester;
    j["Language"] = Language;
    j["RandomCount"] = RandomCount;
    j["CompletedEvent"] = CompletedEvent;
    j["GameOverState"] = GameOverState;
    j["FlagName"] = FlagName;
    j["FlagValue"] = FlagValue;
    j["ClearedEventIds"] = ClearedEventIds;
    j["UnfinishedRandomEventIds"] = UnfinishedRandomEventIds;
    j["lenaEvent"] = lenaEvent;
    j["mitaEvent"] = mitaEvent;
    j["rikaEvent"] = rikaEvent;
    j["agnesEvent"] = agnesEvent;
    j["countEndGame"] = countEndGame;
    j["achievementList"] = achievementList;
    j["countOpen"] = countOpen;
    j["lastOpenRate"] = lastOpenRate;
    j["rateDone"] = rateDone;
    j["lastOpenAds"] = lastOpenAds;
    j["languageDone"] = languageDone;
    j["isLogin"] = isLogin;
    // Fields kept from loading are added only where the record has not written the key itself, so
    // its own value wins. Parsing is told not to throw; a text that is not an object is left out
    // and the rest is still saved.
    if (!laterFields.empty())
        if (auto later = json::Ordered::parse(laterFields, nullptr, false); later.is_object())
            for (const auto& item : later.items())
                if (!j.contains(item.key())) j[item.key()] = item.value();
    // Typed text (a name from the keyboard) is not always valid UTF-8; replacing the broken
    // bytes keeps the save working where a throwing dump would lose it.
    return j.dump(-1, ' ', false, json::Ordered::error_handler_t::replace);
}

// Gives a whole record or none: on failure the reason goes to error, which may be null, and the
// half-filled record is dropped.
std::optional<SaveData> SaveData::fromJson(std::string_view text, std::string* error) {
    auto fail = [&](std::string message) -> std::optional<SaveData> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    std::string why;
    auto value = json::parse(text, &why);
    if (!value) return fail("not JSON: " + why);
    json::FieldReader r(*value);
    if (!r.isObject()) return fail("not a JSON object");

    SaveData d;
    // The reads are not checked one by one; the reader is asked once, after the last field,
    // whether they all succeeded.
    d.Name = json::orEmpty(r.text("Name"));
    d.Gender = json::orEmpty(r.text("Gender"));
    d.birthmonth = json::orEmpty(r.text("birthmonth"));
    d.SchoolName = json::orEmpty(r.text("SchoolName"));
    d.CurrentEventID = json::orEmpty(r.text("CurrentEventID"));
    // If Stats is absent or null, the list a new SaveData starts with stays, and invariantProblem
    // judges its size at the end.
    if (const json::Value* stats = r.raw("Stats"); stats && !stats->is_null()) {
        d.Stats = r.integers("Stats");
        // The size is tested only if reading went well so far, so an earlier error is not followed
        // by a misleading one about the count.
        if (r.ok() && d.Stats.size() != STATUS_TYPE_COUNT) {
            r.fail("field Stats holds " + std::to_string(d.Stats.size()) + " entries, not five");
        }
    }
    d.Day = r.integer("Day");
    d.Semester = r.integer("Semester");
    d.cheatSemester = r.integer("cheatSemester");
    d.Language = json::orEmpty(r.text("Language"));
    d.RandomCount = r.integer("RandomCount");
    d.CompletedEvent = r.integer("CompletedEvent");
    d.GameOverState = r.integer("GameOverState");
    d.FlagName = r.texts("FlagName");
    d.FlagValue = r.integers("FlagValue");
    d.ClearedEventIds = r.texts("ClearedEventIds");
    d.UnfinishedRandomEventIds = r.texts("UnfinishedRandomEventIds");
    d.lenaEvent = json::orEmpty(r.text("lenaEvent"));
    d.mitaEvent = json::orEmpty(r.text("mitaEvent"));
    d.rikaEvent = json::orEmpty(r.text("rikaEvent"));
    d.agnesEvent = json::orEmpty(r.text("agnesEvent"));
    d.countEndGame = r.integer("countEndGame");
    d.achievementList = json::orEmpty(r.text("achievementList"));
    d.countOpen = r.integer("countOpen");
    d.lastOpenRate = json::orEmpty(r.text("lastOpenRate"));
    d.rateDone = r.boolean("rateDone");
    d.lastOpenAds = json::orEmpty(r.text("lastOpenAds"));
    d.languageDone = r.boolean("languageDone");
    d.isLogin = r.integer("isLogin");
    if (!r.ok()) return fail(r.error());
    auto known = [](const std::string& key) {
        return std::any_of(std::begin(FIELD_NAMES), std::end(FIELD_NAMES),
                           [&](const char* name) { return key == name; });
    };
    // The second parse is made only when an unknown key is present, so a record with the usual
    // fields is parsed once.
    if (!std::all_of(value->items().begin(), value->items().end(),
                     [&](const auto& item) { return known(item.key()); })) {
        // Read again keeping the order they were written in (the text is within the limits).
        const json::Ordered ordered = json::Ordered::parse(text, nullptr, false);
        json::Ordered later = json::Ordered::object();
        for (const auto& item : ordered.items())
            if (!known(item.key())) later[item.key()] = item.value();
        // Kept as the text of one JSON object, the form toJson parses again when it merges them.
        d.laterFields = later.dump(-1, ' ', false, json::Ordered::error_handler_t::replace);
    }
    // Comes last because it compares whole lists with each other, which needs all the fields to be
    // read.
    if (auto problem = d.invariantProblem()) return fail(*problem);
    return d;
}

// Returns the first problem only, looking at the stats, then the list lengths, then repeated
// names. The lengths matter because a flag is its name and value at one position.
std::optional<std::string> SaveData::invariantProblem() const {
    if (Stats.size() != STATUS_TYPE_COUNT) {
        return "field Stats holds " + std::to_string(Stats.size()) + " entries, not five";
    }
    if (FlagName.size() != FlagValue.size()) {
        return "FlagName holds " + std::to_string(FlagName.size()) + " names but FlagValue " +
               std::to_string(FlagValue.size()) + " values";
    }
    // A name may occur once: AddFlag and the lookups stop at the first match, so a second entry
    // would never change, yet the Any and All tests would still count its value. The keys are
    // views into FlagName, which stays unchanged while the map lives.
    std::unordered_map<std::string_view, std::size_t> seen;
    for (std::size_t i = 0; i < FlagName.size(); ++i) {
        // By position: a record's texts are never quoted in its errors.
        if (auto [it, first] = seen.emplace(FlagName[i], i); !first)
            return "FlagName holds one name twice, at entries " + std::to_string(it->second + 1) + " and " +
                   std::to_string(i + 1);
    }
    return std::nullopt;
}

} // namespace tavik
