// Every achievement the story awards by an event ("semester/event/answer") has its event in the
// packaged semester scripts of both routes and every language: an event with that number, with
// two answers and no CG when the key names an answer. A key whose event a route never reaches
// is an achievement nobody on that route can win.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "presentation/EventNumber.h"
#include "services/AchievementKeyTable.h"
#include "story/SemesterReader.h"

namespace tavik {
namespace {

const std::filesystem::path ASSETS = TAVIK_BINARY_DIR "/assets";

TEST(AchievementBeats, EveryEventKeyHasItsEventOnBothRoutes) {
    if (!std::filesystem::exists(ASSETS / "TXT" / "English" / "CEWEK_SEMESTER_6.json"))
        GTEST_SKIP() << "the packaged story is built with the asset targets";
    const std::regex eventKey(R"((\d)/([0-9.]+)/([012]))");
    int keys = 0;
    for (const auto& entry : mobileStoreSocial::AchievementKeyTable::entries()) {
        const std::string key(entry.key);
        std::smatch m;
        if (!std::regex_match(key, m, eventKey)) continue;
        ++keys;
        const bool answered = m[3] != "0";
        for (const char* language : {"Indonesia", "English", "Korea"})
            for (const char* gender : {"COWOK", "CEWEK"}) {
                const auto file =
                    ASSETS / "TXT" / language / (std::string(gender) + "_SEMESTER_" + m[1].str() + ".json");
                std::ifstream in(file);
                std::stringstream text;
                text << in.rdbuf();
                const auto script = SemesterReader::parse(text.str(), file.string());
                ASSERT_TRUE(script) << file;
                bool found = false;
                for (const SemesterItem& row : script->data) {
                    if (row.isSeparator() || eventNumber(std::string_view(*row.EventID)) != m[2].str())
                        continue;
                    const bool twoAnswers = row.Answer_1 != SemesterItem::NO_ANSWER &&
                                            row.Answer_2 != SemesterItem::NO_ANSWER && !row.CG;
                    found = found || !answered || twoAnswers;
                }
                EXPECT_TRUE(found) << key << " (" << entry.title << ") in " << gender << ", " << language;
            }
    }
    EXPECT_GE(keys, 20);
}

} // namespace
} // namespace tavik
