// The lint's check of jumps that lead nowhere but back: an event that names its own row.
#include "story/StoryEngine.h"
#include "story/StoryLint.h"
#include "story/StoryText.h"

namespace tavik {

// Appends a problem to out for a script row whose follow-up is the row itself, comparing both
// identifiers as Gameplay_GetEventID returns them, not as raw text. Separators are skipped but
// still counted, so an event right after one leading separator is reported as row 2.
void StoryLint::checkSelfJumps(const std::string& path, const SemesterReader& script, ContentProblems& out) {
    int row = 0;
    for (const auto& item : script.data) {
        ++row;
        if (item.isSeparator()) continue;
        const std::string& own = *item.EventID;
        auto check = [&](const char* field, std::string_view target) {
            if (StoryEngine::Gameplay_GetEventID(target) ==
                StoryEngine::Gameplay_GetEventID(std::string_view(own)))
                out.push_back({path, row,
                               std::string(field) + " \"" + std::string(target) +
                                   "\" jumps to its own row (" + own + "): the event shows again and again"});
        };
        // Parts are checked one by one: for event 5, "5|6" gives one problem and "5|5" gives two.
        if (SemesterItem::hasText(item.NextEventID))
            for (const auto& part : storytext::split(*item.NextEventID, '|'))
                check("NextEventID", part);
        // This target is compared whole, not split at bars.
        if (SemesterItem::hasText(item.NextEventIfRequirementFail))
            check("NextEventIfRequirementFail", *item.NextEventIfRequirementFail);
    }
}

} // namespace tavik
