/*
 * Checks a record against the rules of a run and gathers reasons for what it breaks, leaving the
 * record unchanged. runInvariantViolations starts with the shape check of SaveData itself and goes
 * on to the values of the run. recordInvariantViolations takes that list and appends what it finds
 * wrong in the gallery masks, achievements and prompt counters, so a reason about the run comes
 * before those. Neither stops at a broken rule, so one call can report several.
 */
#include "record/RecordInvariants.h"

#include <algorithm>

#include "record/GAME_OVER.h"

namespace tavik {

namespace {

constexpr std::size_t GALLERY_MASK_LENGTH = 4;
constexpr std::size_t ACHIEVEMENT_SLOTS = 50;

// True for an empty text as well, so the callers test the length beside it.
bool onlyBits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
}

} // namespace

// The match is exact and case-sensitive: "english" is refused.
bool isRecordLanguage(std::string_view language) {
    return language == "English" || language == "Indonesia" || language == "Korea";
}

std::vector<std::string> runInvariantViolations(const SaveData& d,
                                                std::span<const StatusRequirementData> bands) {
    std::vector<std::string> out;
    // invariantProblem stops at its first finding, so a record with several shape faults adds one
    // reason here.
    if (auto problem = d.invariantProblem()) out.push_back(*problem);
    if (d.Gender != "COWOK" && d.Gender != "CEWEK") out.push_back("Gender is neither COWOK nor CEWEK");
    // With a wrong number of stats the positions mean nothing, and the shape check has already
    // reported it. Without bands the loop does not run.
    if (d.Stats.size() == STATUS_TYPE_COUNT)
        for (const StatusRequirementData& band : bands) {
            const auto i = static_cast<std::size_t>(band.StatusType);
            // A negative type turns into a huge index in the cast, so this one test skips band
            // types on both sides of the range.
            if (i >= d.Stats.size()) continue;
            const int v = d.Stats[i];
            // Both edges belong to the band: with 0 to 100, the values 0 and 100 pass while -1 and
            // 101 are reported.
            if (v < band.MinMaxValue.x || v > band.MinMaxValue.y)
                out.push_back("Stats entry " + std::to_string(i) + " is " + std::to_string(v) +
                              ", outside its band " + std::to_string(band.MinMaxValue.x) + " to " +
                              std::to_string(band.MinMaxValue.y));
        }
    if (d.Day < 1) out.push_back("Day is " + std::to_string(d.Day) + ", below 1");
    // Day 60 is still valid, 61 is the first one reported.
    if (d.Day > LAST_DAY_OF_SEMESTER)
        out.push_back("Day is " + std::to_string(d.Day) + ", past the last day " +
                      std::to_string(LAST_DAY_OF_SEMESTER));
    if (d.Semester < 1 || d.Semester > 7)
        out.push_back("Semester is " + std::to_string(d.Semester) + ", not 1 to 7");
    if (!isRecordLanguage(d.Language)) out.push_back("Language is not English, Indonesia or Korea");
    // ENDING (10) is the highest result accepted, so TINGGAL_KELAS (11) is reported.
    if (d.GameOverState < 0 || d.GameOverState > gameOverValue(GAME_OVER::ENDING))
        out.push_back("GameOverState is " + std::to_string(d.GameOverState) + ", no stored result");
    return out;
}

std::vector<std::string> recordInvariantViolations(const SaveData& d,
                                                   std::span<const StatusRequirementData> bands) {
    std::vector<std::string> out = runInvariantViolations(d, bands);
    // Pointers to the masks avoid copying the texts, and the name beside each goes into the
    // reason.
    const std::pair<const char*, const std::string*> masks[] = {{"lenaEvent", &d.lenaEvent},
                                                                {"mitaEvent", &d.mitaEvent},
                                                                {"rikaEvent", &d.rikaEvent},
                                                                {"agnesEvent", &d.agnesEvent}};
    for (const auto& [name, mask] : masks)
        if (mask->size() != GALLERY_MASK_LENGTH || !onlyBits(*mask))
            out.push_back(std::string(name) + " is not four characters 0 or 1");
    if (d.achievementList.size() != ACHIEVEMENT_SLOTS || !onlyBits(d.achievementList))
        out.push_back("achievementList is not fifty characters 0 or 1");
    if (d.countOpen < 0 || d.countOpen > 2)
        out.push_back("countOpen is " + std::to_string(d.countOpen) + ", not 0 to 2");
    if (d.lastOpenRate.empty()) out.push_back("lastOpenRate is empty");
    if (d.lastOpenAds.empty()) out.push_back("lastOpenAds is empty");
    if (d.isLogin < 0 || d.isLogin > 2)
        out.push_back("isLogin is " + std::to_string(d.isLogin) + ", not 0 to 2");
    return out;
}

} // namespace tavik
