// The in-game screen played through taps: the answer loop, the tutorial, the typing line,
// narration and CG events, the day rules and the staging of the stage layers.
#include <gtest/gtest.h>

#include "tests/presentation/InGameFixture.h"

namespace tavik {
namespace {

using testing::InGame;

TEST_F(InGame, PackagedSemesterPlaysThroughTaps) {
    start();
    pastTutorial();
    for (int i = 0; i < 30; ++i) {
        if (answersShown())
            tapAnswer(0);
        else
            tapBox();
        ASSERT_TRUE(untilPresented())
            << "event " << i << " " << game->gameplay_activeEvent().EventID.value_or("");
    }
    EXPECT_GT(record().Day, 1);
}

} // namespace
} // namespace tavik
