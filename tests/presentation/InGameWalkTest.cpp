// A whole packaged semester played through the screen ends where `tavik-story walk` ends for
// the same story seed and answers: the same events in the same order, the same stats and flags.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/Json.h"
#include "presentation/EventNumber.h"
#include "story/StoryWalk.h"
#include "tests/presentation/InGameFixture.h"

namespace tavik {
namespace {

using testing::InGame;
using testing::InGameOptions;

struct WalkCase {
    const char* language;
    std::uint64_t seed;
    unsigned pattern; // bit i % 32 is the answer given to the i-th event
};

class InGameWalk : public InGame, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(InGameWalk, TheScreenPlaysTheSemesterTheWalkPlays) {
    const WalkCase& c = GetParam();
    start(InGameOptions{.language = c.language, .seed = c.seed});
    pastTutorial();
    std::vector<int> answers;
    for (int i = 0; i < 400; ++i)
        answers.push_back(static_cast<int>((c.pattern >> (i % 32)) & 1u));

    // The screen: every event shown takes the next answer, as a tap on that answer or on the
    // box (narration) or the CG button, until the last day's event or the end of the run.
    std::vector<std::string> shownIds;
    for (std::size_t given = 0; given < answers.size(); ++given) {
        shownIds.push_back(game->gameplay_activeEvent().EventID.value_or(""));
        if (record().Day >= 60 || shown("InGameMenu/GameOverPanel")) break;
        if (answersShown())
            tapAnswer(answers[given]);
        else if (shown("InGameMenu/InGamePanel/DialogBox/CgButton") && !continueShown())
            tap("InGameMenu/InGamePanel/DialogBox/CgButton");
        else
            tapBox();
        if (shown("InGameMenu/GameOverPanel")) break;
        // The exam alert of day 52 comes up over the box; the player closes it.
        if (shown("InGameMenu/PanelAlertUjian")) tap("InGameMenu/PanelAlertUjian/Panel/Button");
        ASSERT_TRUE(untilPresented()) << "after event " << shownIds.back();
    }

    // The walk over the same script with the story's seed.
    std::ostringstream out, err;
    StoryWalkOptions walk;
    walk.assets = testing::PACKAGED_ASSETS;
    walk.language = c.language;
    walk.gender = "COWOK";
    walk.semester = 1;
    walk.seed = game->storySeed();
    walk.answers = answers;
    ASSERT_EQ(StoryWalk::run(walk, out, err), StoryWalk::EXIT_OK) << err.str();
    std::vector<std::string> walkedIds;
    json::Value last, end;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        auto v = json::parse(line);
        ASSERT_TRUE(v) << line;
        if (v->contains("end")) {
            end = *v;
            break;
        }
        walkedIds.push_back((*v)["event"].get<std::string>());
        last = *v;
    }
    EXPECT_EQ(shownIds, walkedIds);
    EXPECT_EQ(last["stats"].get<std::vector<int>>(), record().Stats);
    json::Value flags = json::Value::object();
    for (std::size_t i = 0; i < record().FlagName.size(); ++i)
        flags[record().FlagName[i]] = record().FlagValue[i];
    EXPECT_EQ(last["flags"], flags);
    if (end["end"] == "gameover")
        EXPECT_TRUE(shown("InGameMenu/GameOverPanel"));
    else
        EXPECT_EQ(end["end"], "semester");
}

INSTANTIATE_TEST_SUITE_P(Seeds, InGameWalk,
                         ::testing::Values(WalkCase{"English", 1, 0x5a5a5a5au},
                                           WalkCase{"Indonesia", 7, 0x0f0f3c3cu},
                                           WalkCase{"Korea", 42, 0x12345678u}, WalkCase{"English", 99, 0u}));

TEST(EventNumber, IdentifiersAreWrittenInTheirShortestForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"14.120000", "14.12"}, {"3.000000", "3"}, {"1.400000", "1.4"}, {"57.100000", "57.1"},
        {"12", "12"},           {"", ""},          {"abc", "abc"},      {"1.2.3", "1.2.3"}};
    for (const auto& [id, shortest] : cases)
        EXPECT_EQ(eventNumber(std::string_view(id)), shortest) << id;
}

} // namespace
} // namespace tavik
