#pragma once
// The games service's identifier of each of the fifty achievements, as one service project
// issued them. Position i of the table is position i of the record's achievementList. The
// identifiers are settings: a JSON object in the asset folder that names each constant once,
// {"achievement_orientation": "...", ...}.
#include <array>
#include <string>
#include <string_view>

namespace tavik {

class ResourceLoader;

class AchievementIdTable {
public:
    static constexpr int COUNT = 50;

    // The constant names in position order ("achievement_orientation" is position 0).
    static const std::array<std::string_view, COUNT>& constantNames();
    // The position of a constant name; -1 for a name that is not one of the fifty.
    static int positionOfName(std::string_view constantName);

    // Reads the settings text. Every constant must be named with a non-empty text of its own; a
    // constant that is missing, of the wrong type or a duplicate is a content error naming
    // assetPath, and stays unset ("") so that nothing is ever reported under a wrong identifier.
    static AchievementIdTable fromJson(std::string_view text, std::string_view assetPath);
    // The same, read from a text asset; a missing asset is an error and leaves every id unset.
    static AchievementIdTable load(const ResourceLoader& resources, std::string_view assetPath);

    // The identifier at a position; "" when unset or out of range.
    const std::string& at(int position) const;
    // The position of an identifier; -1 when it is none of ours (or empty).
    int positionOf(std::string_view identifier) const;
    // True when all fifty identifiers are set.
    bool complete() const;

private:
    std::array<std::string, COUNT> ids_;
};

} // namespace tavik
