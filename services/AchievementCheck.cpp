/*
 * Turns one achievement key into the marks, titles and reports it earns, touching nothing but its
 * own arguments and the log. The key is first brought to the form the key table uses and looked
 * up; the entry found then either awards its one position or leads to the day ladder. An award
 * appends its actions and sets its mark, so sending the same key again with the returned flags
 * earns nothing more.
 */
#include "services/AchievementCheck.h"

#include <charconv>

#include "platform/Log.h"
#include "services/AchievementKeyTable.h"

namespace tavik::mobileStoreSocial {

namespace {

std::vector<std::string_view> splitAtSlash(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = text.find('/', start);
        parts.push_back(
            text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Awards one position: its title, its reports, and the mark.
void award(AchievementOutcome& out, int position, std::string title, int unlock, const AchievementStep* steps,
           int stepCount) {
    // Neither the old mark nor the length of the flags is tested here: the caller must have done
    // both.
    out.actions.push_back({AchievementAction::Kind::Title, std::move(title), -1, 0});
    if (unlock >= 0) out.actions.push_back({AchievementAction::Kind::Unlock, {}, unlock, 0});
    for (int i = 0; i < stepCount; ++i)
        out.actions.push_back({AchievementAction::Kind::Step, {}, steps[i].constant, steps[i].percent});
    out.flags[position] = '1';
}

} // namespace

AchievementOutcome AchievementCheck::evaluate(std::string_view eventName,
                                              const std::optional<std::string>& loveInterest,
                                              std::string flags) {
    AchievementOutcome out;
    // Indexing by position further down needs FLAG_COUNT marks. An empty list is filled without a
    // warning, one of 48 marks warns and gains two zeros, and a longer one keeps its tail.
    if (flags.size() < FLAG_COUNT) {
        if (!flags.empty())
            log::warning("achievementList has ", flags.size(), " marks instead of ", FLAG_COUNT,
                         "; the missing ones count as not awarded");
        flags.resize(FLAG_COUNT, '0');
    }
    out.flags = std::move(flags);

    std::string key(eventName);
    // With no love interest the key becomes "4/1/0/null", which the table holds; "4/1/0/Mita"
    // matches no entry and earns nothing.
    if (key == KEY_TAVIK) key += "/" + loveInterest.value_or(std::string(NO_ONE));

    int totalDays = 0;
    std::string_view who = NO_ONE;
    std::vector<std::string_view> parts;
    if (key.find(DAY_MARK) != std::string::npos) {
        parts = splitAtSlash(key);
        // A key containing "day/" has a slash, so parts[1] exists before the size is tested. The
        // end test rejects a number with a tail, such as "20x".
        auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), totalDays);
        if (error != std::errc() || end != parts[1].data() + parts[1].size() || parts.size() < 3) {
            // The game always sends "day/<integer>/<who>"; anything else awards nothing.
            log::warning("achievement key \"", key, "\" is not day/<total days>/<love interest>; ignored");
            totalDays = 0;
        } else {
            who = parts[2];
        }
        key = std::string(parts[0]);
    }

    out.entry = AchievementKeyTable::entryNumber(key);
    if (out.entry < 0) return out;
    const AchievementKeyEntry& entry = AchievementKeyTable::entries()[out.entry];

    if (entry.position >= 0) {
        if (out.flags[entry.position] != '0') return out;
        std::string title(entry.title);
        // This title carries the marks as they were before the award.
        if (entry.key == "new/2") title += out.flags;
        award(out, entry.position, std::move(title), entry.unlock, entry.steps.data(), entry.stepCount);
        return out;
    }

    // The single-life ladder.
    if (totalDays < AchievementKeyTable::LADDER_MIN_DAYS || who != NO_ONE) return out;
    for (const LadderRung& rung : AchievementKeyTable::ladder()) {
        // Thresholds rise, so a total of 100 passes the rungs at 20, 60 and 100 and stops at 250.
        if (totalDays < rung.threshold) break;
        if (out.flags[rung.position] == '0')
            award(out, rung.position, std::string(rung.title), rung.unlock, nullptr, 0);
    }
    return out;
}

} // namespace tavik::mobileStoreSocial
