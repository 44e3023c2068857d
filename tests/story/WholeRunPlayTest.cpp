// Plays whole male runs in each language as the game carries them: semester 1 from a new game,
// then every semester to the answer on day 60 with the record of the one before, the exam gate
// and NewSemester between them, and the ending that the run earned. A careful player must
// finish all six semesters inside the flag budget.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "tests/story/StoryPlay.h"

namespace tavik {
namespace {

using storyplay::SemesterWalk;
using storyplay::StoryRun;

class WholeRunPlayTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        for (int semester = 1; semester <= StoryEngine::LAST_SEMESTER; ++semester)
            if (!storyplay::storyBuilt(GetParam(), "COWOK_SEMESTER_" + std::to_string(semester)))
                GTEST_SKIP() << "the packaged story is built with the asset targets (TAVIK_ASSETS)";
        log::setStderr(false);
    }
    void TearDown() override { log::setStderr(true); }
};

TEST_P(WholeRunPlayTest, CarefulPlayerFinishesAllSixSemestersAndTheEnding) {
    for (std::uint64_t seed : {1u, 7u, 42u}) {
        StoryRun run(GetParam(), seed);
        for (int semester = 1; semester <= StoryEngine::LAST_SEMESTER; ++semester) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", semester " + std::to_string(semester));
            ASSERT_EQ(run.record().Semester, semester);
            const SemesterWalk walk = run.play(storyplay::careful);
            ASSERT_TRUE(walk.loaded) << walk.script;
            EXPECT_FALSE(walk.gameOver) << "cause " << walk.gameOverState << " on day " << walk.lastDay;
            EXPECT_FALSE(walk.usedUp) << "the script ran out on day " << walk.lastDay;
            EXPECT_EQ(walk.lastDay, storyplay::LAST_DAY);
            EXPECT_EQ(walk.answersOnDay52, 1) << "the exam alert opens on the one answer of day 52";
            EXPECT_TRUE(walk.passedExam) << "academics " << run.record().stat(EStatusType::Aka);
            EXPECT_LE(walk.highestFlag, 2) << "a flag above 2 would end every relationship";
            EXPECT_LE(walk.highestFriendFlag, 1) << "the friend's flag";
            EXPECT_LE(walk.flagsAtTwo, 1) << "a second relationship";
            ASSERT_TRUE(run.endSemester(walk));
        }
        // Semester 7 is the ending the run earned; it plays until its script is used up.
        const SemesterWalk ending = run.play(storyplay::careful);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + ending.script);
        ASSERT_TRUE(ending.loaded);
        EXPECT_TRUE(ending.script.ends_with("_ENDING"));
        EXPECT_FALSE(ending.gameOver);
        EXPECT_TRUE(ending.usedUp);
        EXPECT_EQ(ending.lastEventCG, "Ending") << "the last event of an ending";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeRunPlayTest, ::testing::Values("Indonesia", "English", "Korea"));

} // namespace
} // namespace tavik
