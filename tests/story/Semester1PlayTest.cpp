// Plays the packaged first semester of the male route in each language with the selection
// engine, from a new game to the answer on day 60, under fixed answer policies: a careful
// player passes the exam, players who neglect study or sleep do not.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "record/GAME_OVER.h"
#include "tests/story/StoryPlay.h"

namespace tavik {
namespace {

using storyplay::Policy;
using storyplay::SemesterWalk;
using storyplay::StoryRun;

// The parameter is the language of the packaged story, so each test runs once for every name in
// the instantiation at the end. The checks look at days, flags and results and not at translated
// text, so one set of expectations serves all three languages.
class Semester1PlayTest : public ::testing::TestWithParam<const char*> {
protected:
    // The check for the packaged story comes first, so a skipped test never gets as far as
    // silencing the log. gtest calls TearDown after a skip as well.
    void SetUp() override {
        if (!storyplay::storyBuilt(GetParam()))
            GTEST_SKIP() << "the packaged story is built with the asset targets (TAVIK_ASSETS)";
        log::setStderr(false);
    }
    void TearDown() override { log::setStderr(true); }

    // Each call builds its own StoryRun from the seed, so a walk does not continue an earlier one.
    // EXPECT_TRUE does not stop the helper: a walk that failed to load is still returned and the
    // caller's checks run on it too.
    static SemesterWalk play(const Policy& policy, std::uint64_t seed) {
        StoryRun run(GetParam(), seed);
        SemesterWalk walk = run.play(policy);
        EXPECT_TRUE(walk.loaded) << walk.script;
        return walk;
    }
};

TEST_P(Semester1PlayTest, SensiblePlayerReachesDay60AndPassesTheExam) {
    // Several seeds vary the random draws, so that passing does not hang on one lucky order of
    // events.
    for (std::uint64_t seed : {1u, 7u, 42u}) {
        const SemesterWalk walk = play(storyplay::careful, seed);
        EXPECT_FALSE(walk.gameOver) << "seed " << seed << ", cause " << walk.gameOverState;
        EXPECT_EQ(walk.lastDay, 60) << "seed " << seed;
        EXPECT_FALSE(walk.usedUp) << "seed " << seed;
        EXPECT_EQ(walk.answersOnDay52, 1) << "the exam alert opens on the one answer of day 52";
        EXPECT_GE(walk.eventsShown, 70);
        EXPECT_TRUE(walk.passedExam) << "seed " << seed;
        EXPECT_TRUE(walk.shown.count("5.000000")) << "the orientation achievement event";
        EXPECT_LE(walk.highestFlag, 2) << "a flag above 2 would end every relationship";
        EXPECT_LE(walk.highestFriendFlag, 1);
    }
}

TEST_P(Semester1PlayTest, NeglectShowsInTheResult) {
    struct Case {
        const char* who;
        Policy policy;
        int gameOver; // 0: reaches day 60 and fails the exam instead
    };
    const Case cases[] = {
        {"always the second answer",
         [](const SaveData&, const SemesterItem&, const StoryEngine&) { return 1; }, 0},
        {"never sleeps", storyplay::neglecting(EStatusType::Kes), static_cast<int>(GAME_OVER::MIN_KES)},
        {"spends everything", storyplay::neglecting(EStatusType::Mon), static_cast<int>(GAME_OVER::MIN_MON)},
        {"avoids everyone", storyplay::neglecting(EStatusType::Soc), static_cast<int>(GAME_OVER::MIN_SOC)},
    };
    for (const Case& c : cases) {
        const SemesterWalk walk = play(c.policy, 3);
        // Zero means that no game over is expected: that player lasts until day 60 and then fails
        // the exam. The other cases must end with the cause that belongs to the neglected status.
        if (c.gameOver == 0) {
            EXPECT_FALSE(walk.gameOver) << c.who;
            EXPECT_EQ(walk.lastDay, 60) << c.who;
            EXPECT_FALSE(walk.passedExam) << c.who;
        } else {
            EXPECT_TRUE(walk.gameOver) << c.who;
            EXPECT_EQ(walk.gameOverState, c.gameOver) << c.who;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Semester1PlayTest, ::testing::Values("Indonesia", "English", "Korea"));

} // namespace
} // namespace tavik
