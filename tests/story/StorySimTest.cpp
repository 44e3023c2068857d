#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/Log.h"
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
    }
}

TEST_F(StorySimTest, LowAcademicsFailTheFirstExam) {
    writeTree(0);
    auto result = simulate(SimPolicy::Careful);
    EXPECT_TRUE(result.endings.empty());
    EXPECT_EQ(result.gameOvers, (std::map<int, std::map<std::string, int>>{{1, {{"LOW_AKA", 6}}}}));
}

TEST(StorySimPolicy, Names) {
    EXPECT_EQ(StorySim::parsePolicy("random"), SimPolicy::Random);
    EXPECT_EQ(StorySim::parsePolicy("careful"), SimPolicy::Careful);
    EXPECT_EQ(StorySim::parsePolicy("Careful"), std::nullopt);
}

} // namespace
} // namespace tavik
