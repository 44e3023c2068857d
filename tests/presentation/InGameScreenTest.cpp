// The in-game screen played through taps: the answer loop, the tutorial, the typing line,
// narration and CG events, the day rules and the staging of the stage layers.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/presentation/InGameFixture.h"

namespace tavik {
namespace {

using testing::InGame;
using testing::InGameOptions;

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

// The day and semester captions over the stage: Korean reads "14일", "2학기", numbers first.
TEST_F(InGame, TheDayAndSemesterCaptionsReadInEachLanguagesOrder) {
    for (const auto& [language, day, semester] :
         {std::tuple<std::string, std::string, std::string>{"English", "Day 1", "Semester 2"},
          {"Indonesia", "Hari 1", "Semester 2"},
          {"Korea", "1일", "2학기"}}) {
        SCOPED_TRACE(language);
        start(InGameOptions{.language = language, .semester = 2});
        ASSERT_TRUE(untilPresented());
        EXPECT_EQ(box->daysText->text(), day);
        EXPECT_EQ(box->semesterText->text(), semester);
    }
}

} // namespace
} // namespace tavik
