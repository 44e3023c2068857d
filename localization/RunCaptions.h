#pragma once
// The day and semester captions of play and of the status page. Korean puts the counter after
// the number ("3학기", "7일"), as a Korean calendar reads; English and Indonesian before it.
#include <string>

#include "localization/ScreenLanguage.h"

namespace tavik {

class RunCaptions {
public:
    static std::string day(ScreenLanguage::Id language, int day) {
        const std::string n = std::to_string(day);
        return language == ScreenLanguage::Id::Korea
                   ? n + "일"
                   : ScreenLanguage::pick(language, "Day ", "Hari ", "") + n;
    }
    static std::string semester(ScreenLanguage::Id language, int semester) {
        const std::string n = std::to_string(semester);
        return language == ScreenLanguage::Id::Korea ? n + "학기" : "Semester " + n;
    }
};

} // namespace tavik
