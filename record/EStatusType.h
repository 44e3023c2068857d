#pragma once
// The five stats. The value is also the index into SaveData::Stats.
#include <array>
#include <string_view>

namespace tavik {

enum class EStatusType : int {
    Kes = 0, // health
    Mod = 1, // mood
    Aka = 2, // academics
    Soc = 3, // social life
    Mon = 4, // money
};

inline constexpr int STATUS_TYPE_COUNT = 5;

// Every stat in index order, for the loops that test them one by one.
inline constexpr std::array<EStatusType, STATUS_TYPE_COUNT> ALL_STATUS_TYPES = {
    EStatusType::Kes, EStatusType::Mod, EStatusType::Aka, EStatusType::Soc, EStatusType::Mon};

constexpr int statusIndex(EStatusType type) {
    return static_cast<int>(type);
}

constexpr std::string_view statusTypeName(EStatusType type) {
    switch (type) {
    case EStatusType::Kes:
        return "Kes";
    case EStatusType::Mod:
        return "Mod";
    case EStatusType::Aka:
        return "Aka";
    case EStatusType::Soc:
        return "Soc";
    case EStatusType::Mon:
        return "Mon";
    }
    return "?";
}

} // namespace tavik
