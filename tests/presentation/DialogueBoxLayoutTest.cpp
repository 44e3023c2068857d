// The dialogue box as the game lays it out: every line of a long text with answers above the
// first answer (the box grows upward for it, the answers keep their place), a short text in the
// box as the scene made it, and a line that types out where it will stand when it is whole.
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/TextMeasure.h"
#include "tests/presentation/InGameFixture.h"
#include "tests/story/StoryTestScript.h"

namespace tavik {
namespace {

using storytest::row;
using storytest::script;
using testing::InGame;
using testing::InGameOptions;
using testing::scriptedAssets;
using testing::writeScript;

constexpr const char* DIALOG = "InGameMenu/InGamePanel/DialogBox";

// Six lines of the box at its width in the headless measure (44 px, half of it a letter).
const std::string SIX_LINES =
    "The principal taps the notice board. Starting next week the canteen closes at noon, the "
    "library stays open until six, and every class sends two students to clean the field on "
    "Saturday morning. Those who forget sweep the hall for a month. So?";

class DialogueBoxLayout : public InGame {
protected:
    void play(const std::string& language, const std::string& question) {
        root_ = scriptedAssets(language);
        writeScript(root_, language + "/COWOK_SEMESTER_2",
                    script({row({{"EventID", "1.000000"},
                                 {"NextEventID", "2.000000"},
                                 {"Question", question},
                                 {"Answer_1", "Yes"},
                                 {"Answer_2", "No"},
                                 {"KES_1", 3}}),
                            row({{"EventID", "2.000000"}, {"Question", "Short."}})}));
        start(InGameOptions{.assets = root_, .language = language, .semester = 2});
        ASSERT_TRUE(untilPresented());
    }
    RectF rectOf(const std::string& path) { return at(std::string(DIALOG) + path)->canvasRect(); }
    // The lines the question shows, as the game's measure breaks them at the label's width.
    std::vector<WrappedLine> shownLines() {
        RichLabel& q = *box->question.get();
        return services().textMeasure->lines(q.runs(), q.style(), q.node().canvasRect().width);
    }
    float lineHeight() {
        RichLabel& q = *box->question.get();
        return services().textMeasure->measure({TextRun{"A", false}}, q.style(), 0).y;
    }
    std::filesystem::path root_;
};

TEST_F(DialogueBoxLayout, EveryLineOfASixLineTextStandsAboveTheAnswers) {
    play("English", "Short.");
    const RectF shortBox = rectOf(""), shortAnswer1 = rectOf("/Answer1"), shortAnswer2 = rectOf("/Answer2");
    EXPECT_FLOAT_EQ(shortBox.height, 600); // as the scene made it
    EXPECT_FLOAT_EQ(box->growth(), 0);

    play("English", SIX_LINES);
    ASSERT_EQ(shownLines().size(), 6u);
    const RectF q = rectOf("/Question"), answer1 = rectOf("/Answer1"), answer2 = rectOf("/Answer2");
    const RectF whole = rectOf("");
    const float textBottom = q.y + q.height - 6 * lineHeight();
    EXPECT_GE(textBottom, answer1.y + answer1.height) << "a line under the first answer";
    EXPECT_GE(q.y, answer1.y + answer1.height);
    // The answers stay where they were; the box grew upward, within the screen.
    EXPECT_EQ(answer1, shortAnswer1);
    EXPECT_EQ(answer2, shortAnswer2);
    EXPECT_GT(whole.height, shortBox.height);
    EXPECT_LE(whole.y + whole.height, 1920 - 340);
    EXPECT_GE(q.height, 6 * lineHeight() - 0.5f) << "the question's rect holds all six lines";

    // The answer still answers; the next, short text finds the box at its own size again.
    const int health = record().stat(EStatusType::Kes);
    tapAnswer(0);
    EXPECT_EQ(record().stat(EStatusType::Kes), health + 3);
    ASSERT_TRUE(untilPresented());
    EXPECT_EQ(rectOf(""), shortBox);
    EXPECT_EQ(rectOf("/Answer1"), shortAnswer1);
}

TEST_F(DialogueBoxLayout, AnAnswerLeavesItsButtonsPlayMarkClear) {
    // The button picture (900 wide) draws its play mark up to 92 px from its left edge; a long
    // answer such as 'Whisper to Kanca: "This speech is sooo long..."' ran over it.
    constexpr float MARK_END = 92.0f / 900.0f;
    play("English", "Short.");
    for (const std::string answer : {"/Answer1", "/Answer2"}) {
        const RectF button = rectOf(answer), text = rectOf(answer + "/Text");
        EXPECT_GE(text.x, button.x + button.width * MARK_END) << answer;
        // The text keeps the button's width to its right, where a long answer needs it.
        EXPECT_LE(text.x + text.width, button.x + button.width) << answer;
        EXPECT_GE(text.width, button.width * 0.8f) << answer;
    }
}

TEST_F(DialogueBoxLayout, AKoreanLineTypesOutWhereItWillStandWhole) {
    const std::string text =
        "오늘은 학교 축제 날이라서 모두가 아침부터 운동장에 모여 무대를 꾸미고 풍선을 달고 "
        "음식 부스를 준비하느라 정신이 없었다. 너는 어디를 도울래?";
    root_ = scriptedAssets("Korea");
    writeScript(
        root_, "Korea/COWOK_SEMESTER_2",
        script({row(
            {{"EventID", "1.000000"}, {"Question", text}, {"Answer_1", "무대"}, {"Answer_2", "음식"}})}));
    start(InGameOptions{.assets = root_, .language = "Korea", .semester = 2});
    ASSERT_TRUE(rt->runUntil([&] { return box->typing(); }, 1200));
    std::vector<std::vector<WrappedLine>> typed;
    while (box->typing() && typed.size() < 400) {
        typed.push_back(shownLines());
        rt->runFrames(1);
    }
    const std::vector<WrappedLine> whole = shownLines();
    ASSERT_GE(whole.size(), 3u);
    ASSERT_GT(typed.size(), 20u);
    // Every line typed so far is the start of the whole text's line: no word begins at the end
    // of a line and jumps to the next one as it grows.
    auto plain = [](const WrappedLine& line) {
        std::string text;
        for (const TextRun& run : line.runs)
            text += run.text;
        return text;
    };
    for (const auto& lines : typed) {
        ASSERT_LE(lines.size(), whole.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            ASSERT_EQ(plain(whole[i]).rfind(plain(lines[i]), 0), 0u)
                << "typed \"" << plain(lines[i]) << "\" where the whole line is \"" << plain(whole[i])
                << "\"";
    }
}

} // namespace
} // namespace tavik
