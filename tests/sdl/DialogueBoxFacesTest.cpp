// The dialogue box with the window's own faces: a six-line text with answers, in each language,
// has every line above the first answer, as the window draws it.
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/sdl/FontMeasure.h"
#include "tests/presentation/InGameFixture.h"
#include "tests/story/StoryTestScript.h"

namespace tavik {
namespace {

using storytest::row;
using storytest::script;
using testing::InGame;
using testing::InGameOptions;
using testing::PACKAGED_ASSETS;
using testing::scriptedAssets;
using testing::writeScript;

constexpr const char* DIALOG = "InGameMenu/InGamePanel/DialogBox";

// Puts real font measuring in place of the one the services hold, for the length of one test.
class DialogueBoxFaces : public InGame {
protected:
    // Puts the shared pointer back while fonts_ still exists, as members are destroyed only after
    // this body. Otherwise the services would go on pointing at a measure that is gone.
    ~DialogueBoxFaces() override { services().textMeasure = previous_; }
    std::unique_ptr<FontMeasure> fonts_ =
        FontMeasure::open(PACKAGED_ASSETS / "Fonts" / "main.ttf", {PACKAGED_ASSETS / "Fonts" / "hangul.ttf"});
    const TextMeasure* previous_ = services().textMeasure;
};

TEST_F(DialogueBoxFaces, EveryLineOfASixLineTextStandsAboveTheAnswers) {
    ASSERT_NE(fonts_, nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"English",
         "Good morning, everyone. Starting next week the canteen closes at noon, the library stays "
         "open until six, and every class sends two students to clean the field on Saturday "
         "morning. Those who forget will sweep the hall for a month. Now, who wants to be the first "
         "volunteer from your class?"},
        {"Indonesia",
         "Selamat pagi, anak-anak. Mulai minggu depan kantin tutup jam dua belas, perpustakaan "
         "buka sampai jam enam, dan setiap kelas mengirim dua murid untuk membersihkan lapangan "
         "hari Sabtu pagi. Yang lupa akan menyapu aula selama sebulan. Siapa mau jadi yang pertama?"},
        {"Korea",
         "좋은 아침이에요, 여러분. 다음 주부터 매점은 열두 시에 문을 닫고, 도서관은 여섯 시까지 열며, 반마다 "
         "두 명씩 토요일 아침에 운동장 청소를 하러 나옵니다. 잊어버린 학생은 한 달 동안 강당을 쓸게 돼요. "
         "자, 여러분 반에서 첫 번째 자원봉사자는 누구인가요? 손을 들어 보세요."},
    };
    for (const auto& [language, text] : cases) {
        // Event 1 is a short placeholder whose only task is to lead to event 2, which holds the
        // text under test. The folder and file name match the language and semester given to
        // start().
        SCOPED_TRACE(language);
        const auto root = scriptedAssets(language);
        writeScript(root, std::string(language) + "/COWOK_SEMESTER_2",
                    script({row({{"EventID", "1.000000"}, {"NextEventID", "2.000000"}, {"Question", "..."}}),
                            row({{"EventID", "2.000000"}, {"Question", text}})}));
        start(InGameOptions{.assets = root, .language = language, .semester = 2});
        // Set before the tap that brings up event 2, so the long text arrives with the real faces
        // already in use.
        services().textMeasure = &fonts_->measure();
        ASSERT_TRUE(untilPresented());
        tapAnswer(0);
        ASSERT_TRUE(rt->runUntil([&] { return game->gameplay_activeEvent().EventID == "2.000000"; }, 600));
        ASSERT_TRUE(untilPresented());

        RichLabel& q = *box->question.get();
        const RectF label = q.node().canvasRect();
        const auto lines = fonts_->measure().lines(q.runs(), q.style(), label.width);
        // Guards the check itself: a text that fitted in fewer lines would clear the answer
        // without proving anything.
        ASSERT_GE(lines.size(), 6u);
        const float height = fonts_->measure().measure(q.runs(), q.style(), label.width).y;
        const RectF answer1 = at(std::string(DIALOG) + "/Answer1")->canvasRect();
        // Canvas y grows upwards and the text hangs from the label's top, so the left side is the
        // bottom of the last line and the right side the top of the first answer. With a label at
        // y 500, 300 high, and 250 of text, the text ends at 550, which clears an answer whose top
        // is at 520. With 290 of text it would end at 510 and fail.
        EXPECT_GE(label.y + label.height - height, answer1.y + answer1.height)
            << "a line under the first answer";
    }
}

} // namespace
} // namespace tavik
