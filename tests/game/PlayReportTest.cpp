// What `tavik-story play` and `sim` report of one small play through the screens: the gallery
// CGs it unlocked, by their index (Mita 0-3, Rika 4-7, Agnes 8-11, Lena 12-15), and a failed
// exam, which the simulation counts in the semester the exam closes, on its last day.
#include <gtest/gtest.h>

#include <sstream>

#include "devtools/ScreenPlay.h"
#include "devtools/ScreenSim.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "tests/presentation/InGameFixture.h"

namespace tavik {
namespace {

json::Value event(int day, const char* cg = nullptr) {
    json::Value r = {{"EventID", std::to_string(day) + ".000000"},
                     {"Question", "Day " + std::to_string(day)},
                     {"Answer_1", "Study"},
                     {"Answer_2", "Rest"}};
    if (cg) r["CG"] = cg;
    return r;
}

class PlayReport : public ::testing::Test {
protected:
    PlayReport() { log::setStderr(std::getenv("TAVIK_TEST_LOG") != nullptr); }
    ~PlayReport() override { log::setStderr(true); }

    // Semester 1: three CGs on days 1 to 3 and a day 4, with academics left at 50, short of
    // the exam's 75: the exam that closes semester 1 fails and the play ends there.
    ScreenPlayResult playSemester1() {
        const auto root = testing::scriptedAssets("play-report");
        json::Value rows =
            json::Value::array({event(1, "Mita_1"), event(2, "Rika_2"), event(3, "Lena_4"), event(4)});
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            rows[i]["NextEventID"] = std::to_string(i + 2) + ".000000";
        testing::writeScript(root, "English/COWOK_SEMESTER_1", json::Value{{"data", rows}}.dump());
        // Prepared behind the exam's card, never played.
        testing::writeScript(root, "English/COWOK_SEMESTER_2",
                             json::Value{{"data", json::Value::array({event(1)})}}.dump());
        ScreenPlayOptions o;
        o.assets = root;
        o.language = "English";
        std::ostringstream out, err;
        ScreenPlayResult result;
        EXPECT_EQ(ScreenPlay::run(o, out, err, &result), 0) << err.str();
        trace = out.str();
        return result;
    }
    std::string trace;
};

TEST_F(PlayReport, TheUnlockedCgsAreNamedByTheirGalleryIndex) {
    const ScreenPlayResult r = playSemester1();
    EXPECT_EQ(r.cgs, (std::vector<int>{0, 5, 15})) << trace; // Mita 1, Rika 2, Lena 4
}

TEST_F(PlayReport, TheSimulationCountsAFailedExamInTheSemesterItCloses) {
    const ScreenPlayResult r = playSemester1();
    ASSERT_EQ(r.end, "gameover") << trace;
    ASSERT_EQ(r.gameOvers.size(), 1u) << trace;
    EXPECT_TRUE(r.gameOvers[0].exam);
    ScreenSim::Report report;
    ScreenSim::add(report, r);
    EXPECT_EQ(report.gameOvers[1]["LOW_AKA (exam)"], 1);
    EXPECT_EQ(report.gameOvers.count(2), 0u) << "semester 2 was never played";
    EXPECT_EQ(report.survival[1][ScreenSim::DAYS - 1], 1) << "alive on semester 1's last day";
    EXPECT_EQ(report.survival[2][0], 0) << "and not in semester 2";
}

} // namespace
} // namespace tavik
