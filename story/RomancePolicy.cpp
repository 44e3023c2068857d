/*
 * Scores both answers of an event for one person and follows the higher score only if it leaves no
 * stat in a warning zone. Equal scores or a warning hand the choice to CarefulPolicy. Scoring
 * reads the event and the script but changes neither.
 */
#include "story/RomancePolicy.h"

#include <algorithm>

#include "record/Constants.h"
#include "record/SaveData.h"
#include "story/CarefulPolicy.h"
#include "story/SemesterItem.h"
#include "story/StoryEngine.h"
#include "story/StoryText.h"

namespace tavik {

namespace {

// The part of "a|b" for an answer; none of an absent text.
std::string partFor(const SemesterItem::Text& text, int answer) {
    return SemesterItem::hasText(text) ? storytext::answerPart(*text, answer) : std::string();
}

// Text that does not parse as a number counts as 0, so it moves the score neither way.
int points(std::string_view text) {
    return SaveData::parseDecimal(text).value_or(0);
}

} // namespace

int RomancePolicy::romance(const SemesterItem& event, const std::vector<SemesterItem>& script,
                           int answer) const {
    int interest = points(partFor(event.Interest, answer));
    int flags = 0;
    auto addFlags = [&](const SemesterItem::Text& flag) {
        if (!SemesterItem::hasText(flag)) return;
        for (std::string_view entry : storytext::split(*flag, ',')) {
            // The last underscore splits off the points, so a name may hold underscores itself:
            // "a_b_2" gives "a_b" and 2. Without one, substr takes the whole entry as the name,
            // worth 1.
            const auto underscore = entry.rfind('_');
            const std::string_view name = entry.substr(0, underscore);
            const int value = underscore == std::string_view::npos ? 1 : points(entry.substr(underscore + 1));
            if (name == Constants::IN_LOVE_FLAG) continue;
            // Another person's gain of 2 costs 2, but their loss of 2 gives 0, never a bonus.
            flags += name == person_ ? value : -std::max(value, 0);
        }
    };
    // The event's own flag comes whatever the answer; the event an answer alone jumps to is
    // what the answer chooses.
    const std::string next = partFor(event.NextEventID, answer);
    if (!next.empty() && event.NextEventID->find('|') != std::string::npos) {
        // Pads the part after the point to six digits, so "3.5" finds the row stored as
        // "3.500000".
        const std::string id = StoryEngine::Gameplay_GetEventID(std::string_view(next));
        for (const SemesterItem& row : script) {
            if (row.EventID != id) continue;
            addFlags(row.Flag);
            // The reached event has not been answered yet, so its first answer's interest stands
            // in for it.
            interest += points(partFor(row.Interest, 0));
            break;
        }
    }
    // One flag point outweighs moderate affection: flag 1 with interest -20 scores 80, no flag
    // with interest 50 scores 50.
    return flags * 100 + interest;
}

int RomancePolicy::answer(const SaveData& record, const SemesterItem& event,
                          const std::vector<SemesterItem>& script) const {
    const int first = romance(event, script, 0), second = romance(event, script, 1);
    if (first != second) {
        const int wanted = second > first ? 1 : 0;
        if (CarefulPolicy::warningsAfter(record, event, wanted) == 0) return wanted;
    }
    return CarefulPolicy::answer(record, event);
}

} // namespace tavik
