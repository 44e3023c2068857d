/*
 * Runs StoryWalk::run in the test process and checks its JSON lines on out, its messages on err
 * and its exit code. The fixture gives its tests the same starting options; a test changes a few,
 * calls walk(), then reads trace and messages. Traces are compared with stored files, with
 * spelled-out lines or, for restarts, with an uninterrupted walk. The answer-list parser is also
 * tested by itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "story/StoryWalk.h"

namespace tavik {
namespace {

const std::filesystem::path WALK = TAVIK_TEST_DATA "/walk";

// A final newline adds no empty element: "a\nb\n" and "a\nb" both give two lines, so that
// difference goes unnoticed in comparisons.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// A file that cannot be opened gives an empty string, so a missing expected file shows up as a
// trace mismatch.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class StoryWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setStderr(false);
        options = StoryWalkOptions{};
        options.assets = WALK;
        options.language = "English";
        options.gender = "COWOK";
        options.semester = 1;
        options.seed = 5;
    }
    void TearDown() override { log::setStderr(true); }

    // Overwrites trace and messages, so a test that compares two walks has to copy the first
    // trace.
    int walk() {
        std::ostringstream out, err;
        int code = StoryWalk::run(options, out, err);
        trace = lines(out.str());
        messages = err.str();
        return code;
    }

    StoryWalkOptions options;
    std::vector<std::string> trace;
    std::string messages;
};

TEST_F(StoryWalkTest, TraceMatchesLineByLine) {
    options.answers = StoryWalk::parseAnswers("1,1,0,1,0,0,0");
    ASSERT_EQ(walk(), 0) << messages;
    auto expected = lines(readFile(WALK / "expected_seed5_answers1101000.jsonl"));
    // Must stop on a length mismatch, because the loop indexes trace by the size of expected.
    ASSERT_EQ(trace.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(trace[i], expected[i]) << "line " << i + 1;
    // The first lines, spelled out: the jump of the second answer to "1.3", padded, then the
    // single-path CG row that takes answer index 0 whatever was given.
    EXPECT_EQ(
        trace[0],
        R"({"event":"1.000001","day":1,"stats":[50,50,50,50,50],"flags":{},"pool":[],"speaker":"Kanca"})");
    // A line shows the state on arrival, with the answer before it applied: the second stat has
    // gone from 50 to 47 here, the third from 50 to 48 on the next line.
    EXPECT_EQ(
        trace[1],
        R"({"event":"1.300000","day":1,"stats":[50,47,50,50,50],"flags":{"Mita":1,"Interest":0},"pool":[],"speaker":null})");
    EXPECT_EQ(
        trace[2],
        R"({"event":"2.000001","day":2,"stats":[50,47,48,50,50],"flags":{"Mita":1,"Interest":0},"pool":[],"speaker":"Kanca"})");
    EXPECT_EQ(trace.back(), R"({"end":"semester"})");
}

TEST_F(StoryWalkTest, RestartInTheMiddlePrintsTheSameLines) {
    for (const char* answers : {"1,1,0,1,0,0,0", "0,0,1,1,0,1,1", ""}) {
        options.answers = answers[0] ? StoryWalk::parseAnswers(answers) : std::nullopt;
        // The previous pass leaves restartAfter at its last k, which would turn this baseline into
        // a restarted walk.
        options.restartAfter.reset();
        ASSERT_EQ(walk(), 0) << messages;
        const auto uninterrupted = trace;
        ASSERT_GE(uninterrupted.size(), 5u);
        // k ends at size - 2, so a trace of five lines is restarted after 1, 2 and 3.
        for (int k = 1; k + 1 < static_cast<int>(uninterrupted.size()); ++k) {
            options.restartAfter = k;
            ASSERT_EQ(walk(), 0) << messages;
            EXPECT_EQ(trace, uninterrupted) << answers << " restart after " << k;
        }
    }
}

TEST_F(StoryWalkTest, NoListAnswersTheFirstAnswerUntilTheScriptIsUsedUp) {
    ASSERT_EQ(walk(), 0) << messages;
    ASSERT_GE(trace.size(), 2u);
    // The first answer leads on to 1.000002; answer index 1 at the same event jumps to 1.300000
    // instead.
    EXPECT_NE(trace[1].find(R"("event":"1.000002")"), std::string::npos) << trace[1];
    EXPECT_EQ(trace.back(), R"({"end":"semester"})");
}

TEST_F(StoryWalkTest, ListThatRunsOutEndsTheWalk) {
    options.answers = StoryWalk::parseAnswers("0");
    ASSERT_EQ(walk(), 0);
    // Two events and the end line: the single answer reaches the second event, which has none left
    // to take.
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[2], R"({"end":"answers"})");
}

TEST_F(StoryWalkTest, GameOverNamesTheCause) {
    options.semester = 2;
    ASSERT_EQ(walk(), 0);
    EXPECT_EQ(trace, lines(readFile(WALK / "expected_gameover.jsonl")));
    EXPECT_EQ(trace.back(), R"({"end":"gameover","cause":"MIN_KES"})");
}

TEST_F(StoryWalkTest, AnAnswerFromDaySixtyEndsTheSemesterUnapplied) {
    // Cleared so that the record supplies them; a semester that contradicts the record is refused,
    // as a case further down shows.
    options.language.reset();
    options.gender.reset();
    options.semester.reset();
    options.recordText = readFile(WALK / "record_day60.json");
    ASSERT_EQ(walk(), 0) << messages;
    ASSERT_EQ(trace.size(), 2u);
    // The stored record resumes on its event, day and stats.
    EXPECT_EQ(
        trace[0],
        R"({"event":"1.000002","day":60,"stats":[52,50,50,50,50],"flags":{"Mita":1},"pool":[],"speaker":"Self"})");
    EXPECT_EQ(trace[1], R"({"end":"semester"})");
}

TEST_F(StoryWalkTest, BadInputIsAMessageAndExitTwo) {
    struct Case {
        const char* what;
        std::function<void(StoryWalkOptions&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"missing script", [](StoryWalkOptions& o) { o.gender = "CEWEK"; },
         "missing script TXT/English/CEWEK_SEMESTER_1"},
        {"no asset folder", [](StoryWalkOptions& o) { o.assets = WALK / "nowhere"; }, "missing script"},
        {"unreadable record", [](StoryWalkOptions& o) { o.recordText = "{broken"; },
         "the record cannot be read"},
        {"record disagrees",
         [](StoryWalkOptions& o) {
             o.recordText = readFile(WALK / "record_day60.json");
             o.semester = 3;
         },
         "must agree with the record"},
        {"new game without gender", [](StoryWalkOptions& o) { o.gender.reset(); }, "needs --language"},
    };
    for (const auto& c : cases) {
        // Called by hand to restore the defaults; otherwise the CEWEK of the first case would
        // carry over into the next ones.
        SetUp();
        c.change(options);
        EXPECT_EQ(walk(), StoryWalk::EXIT_FAILED) << c.what;
        EXPECT_NE(messages.find(c.message), std::string::npos) << c.what << ": " << messages;
        EXPECT_TRUE(trace.empty()) << c.what;
    }
}

TEST(StoryWalkAnswers, ListsOfZeroAndOne) {
    EXPECT_EQ(StoryWalk::parseAnswers("0,1,1"), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(StoryWalk::parseAnswers(""), std::vector<int>{});
    // One bad entry refuses the whole list: "0,1," gives nullopt, not the two good answers before
    // the last comma.
    for (const char* bad : {"2", "0,,1", "0, 1", "a", "0,1,"})
        EXPECT_EQ(StoryWalk::parseAnswers(bad), std::nullopt) << bad;
}

} // namespace
} // namespace tavik
