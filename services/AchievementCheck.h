#pragma once
// What one achievement key earns, worked out without any service: the key is normalised ("4/1/0"
// gets the love interest, "day/<total>/<who>" becomes the ladder), looked up, and every position
// still "0" that it reaches is set to "1" with its title and reports. The backends run the
// outcome against their games service; keeping the rule pure makes it the same for both.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavik::mobileStoreSocial {

struct AchievementAction {
    enum class Kind { Title, Unlock, Step };
    Kind kind = Kind::Title;
    std::string title; // Title: the line for the diagnostic log
    int constant = -1; // Unlock, Step: the GPGSIds position
    int percent = 0;   // Step: the other platform's progress value

    bool operator==(const AchievementAction&) const = default;
};

struct AchievementOutcome {
    std::string flags; // the achievementList to store back (always stored, matched or not)
    std::vector<AchievementAction> actions;
    int entry = -1; // the key table entry that matched; -1 for none
};

class AchievementCheck {
public:
    static constexpr int FLAG_COUNT = 50;
    static constexpr std::string_view KEY_TAVIK = "4/1/0";
    static constexpr std::string_view DAY_MARK = "day/";
    static constexpr std::string_view NO_ONE = "null";

    // loveInterest: the record holder's GetLoveInterest(). flags: the record's achievementList; a
    // shorter one (a damaged record) is padded with "0" so that every position can be awarded.
    static AchievementOutcome evaluate(std::string_view eventName,
                                       const std::optional<std::string>& loveInterest, std::string flags);
};

} // namespace tavik::mobileStoreSocial
