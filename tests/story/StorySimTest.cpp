#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Log.h"
#include "record/SaveData.h"
#include "story/SemesterItem.h"
#include "story/StoryLint.h"
#include "story/StorySim.h"

namespace tavik {
namespace {

class StorySimTest : public ::testing::Test {
protected:
    // Every script one event; academics rise by aka per semester, and the first two semesters
    // bring Mita to 2 while every answer adds 2 affection points.
    void writeTree(int aka) {
        std::filesystem::remove_all(root);
        for (const auto& ref : StoryLint::packagedScripts()) {
            bool early = ref.path.find("_SEMESTER_1") != std::string::npos ||
                         ref.path.find("_SEMESTER_2") != std::string::npos;
            std::string row = R"({"EventID":"1.000001","Question":")" + ref.path +
                              R"(","Answer_1":"a","Answer_2":"b",)" + R"("AKA_1":)" + std::to_string(aka) +
                              R"(,"AKA_2":)" + std::to_string(aka) + R"(,"Interest":"2|2")" +
                              (early ? R"(,"Flag":"Mita_1")" : "") + "}";
            std::filesystem::create_directories((root / ref.path).parent_path());
            std::ofstream(root / (ref.path + ".json")) << R"({"data":[)" << row << "]}";
        }
    }
    StorySim::Result simulate(SimPolicy policy) {
        StorySimOptions options;
        options.assets = root;
        options.runs = 6;
        options.policy = policy;
        std::ostringstream err;
        return StorySim::simulate(options, err);
    }
    // One folder per test: ctest runs the tests of this fixture at the same time.
    std::filesystem::path root = std::filesystem::path(TAVIK_BINARY_DIR) / "story_sim_tree" /
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(StorySimTest, RunsThatPassEveryExamEndWithTheLoveInterest) {
    writeTree(30);
    for (SimPolicy policy : {SimPolicy::Random, SimPolicy::Careful}) {
        auto result = simulate(policy);
        EXPECT_EQ(result.runs, 6);
        EXPECT_EQ(result.endings, (std::map<std::string, int>{{"Mita", 6}}));
        EXPECT_TRUE(result.gameOvers.empty());
        EXPECT_EQ(result.events, 6 * 7); // six semesters and the ending, one event each
        EXPECT_EQ(result.started,
                  (std::map<int, int>{{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}}));
        EXPECT_EQ(result.startStats.at(2)[static_cast<std::size_t>(EStatusType::Aka)], 6 * 80);
    }
}

TEST_F(StorySimTest, TheTableCountsEverySemester) {
    writeTree(0);
    StorySimOptions options;
    options.assets = root;
    options.runs = 6;
    options.gender = "COWOK";
    options.table = true;
    std::ostringstream out, err;
    EXPECT_EQ(StorySim::run(options, out, err), 0);
    const std::string table = out.str();
    EXPECT_NE(table.find("6 runs, policy random, English, COWOK"), std::string::npos) << table;
    // Semester 1: six runs start with every stat at 50, six fail the exam; nobody starts 2.
    EXPECT_NE(table.find("1         6        50/50/50/50/50       6       -        LOW_AKA 6\n"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("2         0        -                    0"), std::string::npos) << table;
}

TEST_F(StorySimTest, LowAcademicsFailTheFirstExam) {
    writeTree(0);
    auto result = simulate(SimPolicy::Careful);
    EXPECT_TRUE(result.endings.empty());
    EXPECT_EQ(result.gameOvers, (std::map<int, std::map<std::string, int>>{{1, {{"LOW_AKA", 6}}}}));
}

// The careful player: out of the warning zones first, then academics up to 90, then the lowest
// other stat; a tie takes the first answer.
TEST(StorySimPolicy, CarefulAnswer) {
    struct Case {
        const char* why;
        std::vector<int> stats; // kes, mod, aka, soc, mon
        int kes1, aka1, kes2, aka2;
        int expected;
    };
    const Case cases[] = {
        {"the first answer would put health at 20", {23, 50, 60, 50, 50}, -3, +2, 0, 0, 1},
        {"both safe: more academics", {50, 50, 60, 50, 50}, -1, 0, -1, +2, 1},
        {"academics above 90 count as 90", {40, 50, 89, 50, 50}, 0, +5, +1, +1, 1},
        {"a tie takes the first answer", {50, 50, 60, 50, 50}, -1, +1, -1, +1, 0},
        {"a high academics value is no warning", {50, 50, 79, 50, 50}, 0, +10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SaveData record;
        record.Stats = c.stats;
        SemesterItem event;
        event.Answer_1 = "a";
        event.Answer_2 = "b";
        event.KES_1 = c.kes1;
        event.AKA_1 = c.aka1;
        event.KES_2 = c.kes2;
        event.AKA_2 = c.aka2;
        EXPECT_EQ(StorySim::carefulAnswer(record, event), c.expected) << c.why;
    }
}

TEST(StorySimPolicy, Names) {
    EXPECT_EQ(StorySim::parsePolicy("random"), SimPolicy::Random);
    EXPECT_EQ(StorySim::parsePolicy("careful"), SimPolicy::Careful);
    EXPECT_EQ(StorySim::parsePolicy("Careful"), std::nullopt);
}

} // namespace
} // namespace tavik
