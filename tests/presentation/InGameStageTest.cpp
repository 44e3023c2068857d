// The stage and the dialogue box as a player sees them, on small scripts of our own: the
// presentation delays, faces, the chat background, the background cross-fade, the person of
// interest's face, the speaker's banner, the stat bars and the semester prepared behind its card.
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/Texture.h"
#include "presentation/StatusBar.h"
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

// A chain of events 1, 2, 3, ... on one day each, with the given extra fields.
std::string chain(std::initializer_list<json::Value> fields) {
    json::Value data = json::Value::array();
    int n = 1;
    for (const auto& f : fields) {
        // An entry written as {} arrives as a null value, so it becomes an empty object and the
        // event keeps whatever row fills in by itself.
        json::Value r = row(f.is_null() ? json::Value::object() : f);
        // The number is written after the caller's fields, so it replaces any EventID among them.
        // The second entry becomes "2.000000".
        r["EventID"] = std::to_string(n) + ".000000";
        // The last event gets no NextEventID. With three entries, event 1 points to "2.000000",
        // event 2 to "3.000000", and event 3 names no successor.
        if (n < static_cast<int>(fields.size())) r["NextEventID"] = std::to_string(n + 1) + ".000000";
        data.push_back(r);
        ++n;
    }
    return json::Value{{"data", data}}.dump();
}

// Fixture for one scripted semester 2. A test calls play once, which returns with event 1
// presented, then taps its way along the chain and reads the layers straight from the stage.
class InGameStage : public InGame {
protected:
    // The language chooses both the folder the script is written to and the language the session
    // starts in. The two have to agree for the session to play this script.
    void play(const std::string& name, const std::string& semester2,
              const std::string& language = "English") {
        auto root = scriptedAssets(name);
        writeScript(root, language + "/COWOK_SEMESTER_2", semester2);
        start(InGameOptions{.assets = root, .language = language, .semester = 2});
        ASSERT_TRUE(untilPresented());
    }
    // Answers and counts the frames until the next line starts to show (the box is emptied
    // when the next event is staged).
    int framesToNextLine(int answer = 0) {
        tapAnswer(answer);
        // Counting starts at 1 for the frame of the tap, which has already gone by when the wait
        // begins.
        int frames = 1;
        bool cleared = false;
        rt->runUntil(
            [&] {
                ++frames;
                // The previous line is still in the box right after the tap, so text alone proves
                // nothing. The box has to be seen empty once before text counts as the next line.
                // If that never happens, the wait gives up after 600 frames and the count comes
                // out far too high for the caller's expectation.
                cleared = cleared || questionText().empty();
                return cleared && !questionText().empty();
            },
            600);
        return frames;
    }
    LayerRenderer& chara(int i) { return *stage->_chara[static_cast<std::size_t>(i)].get(); }
    LayerRenderer& back(int i) { return *stage->_back[static_cast<std::size_t>(i)].get(); }
    LayerRenderer& spare() { return *stage->_back1Temp.get(); }
    // A layer without a picture reads as "(none)", so a comparison fails with a readable message
    // instead of following a null pointer.
    static std::string pictureOf(const LayerRenderer& layer) {
        return layer.mainPicture() ? layer.mainPicture()->path : std::string("(none)");
    }
    static float alphaOf(const LayerRenderer& layer) { return layer.materialColor().a; }
};

TEST_F(InGameStage, ALineWaitsLongerWhenItsCharacterStillHasToFadeIn) {
    // The first answer brings Mita onto a stage that had no character, and the second keeps her
    // there with the same face. That gives one long and one short delay in a single run.
    play("delays", chain({{{"Background", "Classroom"}},
                          {{"Character", "Mita"}, {"Face", "Normal"}},
                          {{"Character", "Mita"}, {"Face", "Normal"}},
                          {}}));
    // The tap's frame stages the event, the next one starts the delay, and the line begins
    // 0.75 s (45 frames) after that while the character is not yet opaque ...
    EXPECT_EQ(framesToNextLine(), 3 + 45);
    // The character must have finished fading in before the next tap, since the shorter delay
    // depends on her being opaque when the event is staged.
    ASSERT_TRUE(untilPresented());
    EXPECT_EQ(alphaOf(chara(0)), 1.0f);
    // ... 0.25 s once it is.
    EXPECT_EQ(framesToNextLine(), 3 + 15);
}

// A Korean script names its characters in Hangul: the body and the face layer find the
// character's pictures through the Korean names in Korean only; under English a Hangul name is
// nobody's.
TEST_F(InGameStage, AHangulCharacterNameShowsItsFaceInKoreanOnly) {
    struct Case {
        std::string language, character, body, face;
    };
    int run = 0;
    for (const Case& c : {Case{"Korea", "심채빈", "IMG/CHARA/MITA", "IMG/CHARA/MITA_HAPPY"},
                          Case{"Korea", "박윤숙", "IMG/CHARA/RIKA", "IMG/CHARA/RIKA_HAPPY"},
                          Case{"Korea", "Mita", "IMG/CHARA/MITA", "IMG/CHARA/MITA_HAPPY"},
                          Case{"English", "심채빈", "(none)", "(none)"}}) {
        SCOPED_TRACE(c.language + " " + c.character);
        play("hangul-" + std::to_string(++run), chain({{{"Character", c.character}, {"Face", "Happy"}}, {}}),
             c.language);
        EXPECT_EQ(pictureOf(chara(0)), c.body);
        EXPECT_EQ(pictureOf(chara(1)), c.face);
    }
}

TEST_F(InGameStage, TheSameCharacterWithANewFaceSwitchesTheFaceAtOnce) {
    play("faces", chain({{{"Character", "Mita"}, {"Face", "Normal"}},
                         {{"Character", "Mita"}, {"Face", "Happy"}},
                         {{"Character", "Mita"}, {"Background", "Chat_-_Chatroom"}},
                         {}}));
    // The body is on layer 0 and the face on layer 1. The body's texture is kept so that the check
    // after the tap can show it is still the same one.
    const TexturePtr body = chara(0).mainPicture();
    ASSERT_EQ(alphaOf(chara(0)), 1.0f);
    tapAnswer(0);
    rt->runFrames(1); // staged
    EXPECT_EQ(chara(0).mainPicture(), body);
    EXPECT_EQ(alphaOf(chara(0)), 1.0f);
    EXPECT_EQ(pictureOf(chara(1)), "IMG/CHARA/MITA_HAPPY");
    EXPECT_EQ(alphaOf(chara(1)), 1.0f);
    EXPECT_TRUE(chara(1).node().activeInHierarchy());
    // Full alpha with no fade running shows that the face was swapped directly, not caught at the
    // end of a quick fade.
    EXPECT_EQ(stage->fadesRunning(), 0);
    // A tap while a line is typing finishes that line and gives no answer, so the line has to be
    // complete before the next tapAnswer.
    ASSERT_TRUE(untilPresented());

    // The chat screen takes every character off the stage.
    tapAnswer(0);
    rt->runFrames(40);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(chara(i).mainPicture()) << "layer " << i;
        EXPECT_FALSE(chara(i).node().activeSelf()) << "layer " << i;
    }
}

TEST_F(InGameStage, ANewBackgroundCrossFadesAndLeavesTheSpareLayerEmpty) {
    play("backgrounds", chain({{{"Background", "Classroom"}},
                               {{"Background", "Corridor"}},
                               {{"Background", "Corridor"}},
                               {{"Background", "No_Such_Place"}},
                               {}}));
    ASSERT_EQ(pictureOf(back(0)), "IMG/BG/CLASSROOM");
    tapAnswer(0);
    // The background comes 0.1 s after the staging (the event before had no CG).
    ASSERT_TRUE(rt->runUntil([&] { return pictureOf(back(0)) == "IMG/BG/CORRIDOR"; }, 20));
    // During the cross-fade the old picture sits on the spare layer and fades out there, while
    // layer 0 already holds the new one and fades in.
    EXPECT_EQ(pictureOf(spare()), "IMG/BG/CLASSROOM");
    EXPECT_TRUE(spare().node().activeSelf());
    EXPECT_LT(alphaOf(back(0)), 0.5f);
    EXPECT_GT(alphaOf(spare()), 0.5f);
    // An eighth of a second is 7.5 frames at 60 a second, so eight frames are the first whole
    // number that completes the fade.
    rt->runFrames(8); // 1/8 s
    EXPECT_EQ(alphaOf(back(0)), 1.0f);
    EXPECT_FALSE(spare().node().activeSelf());
    EXPECT_EQ(pictureOf(spare()), "(none)");
    ASSERT_TRUE(untilPresented());

    // The same background again, and one the list does not know: nothing moves.
    for (int i = 0; i < 2; ++i) {
        tapAnswer(0);
        // The fade count is checked after each frame because a cross-fade is over in about eight
        // of them, and a look at the end would miss it. Thirty frames also reach well past the 0.1
        // s wait before a background changes.
        for (int f = 0; f < 30; ++f) {
            rt->runFrames(1);
            EXPECT_EQ(stage->fadesRunning(), 0);
        }
        EXPECT_EQ(pictureOf(back(0)), "IMG/BG/CORRIDOR");
        EXPECT_EQ(alphaOf(back(0)), 1.0f);
        ASSERT_TRUE(untilPresented());
    }
}

TEST_F(InGameStage, ThePersonOfInterestShowsWithTheNormalFace) {
    play("gebetan", chain({{}, {{"Character", "Gebetan"}, {"Face", "Sad"}, {"DisplayName", "Gebetan"}}, {}}));
    // The flags are set before the tap because the tap stages event 2, which looks up who the
    // person of interest is. Name and value belong together by index.
    record().FlagName = {"Mita"};
    record().FlagValue = {2}; // a relationship
    tapAnswer(0);
    ASSERT_TRUE(untilPresented());
    EXPECT_EQ(pictureOf(chara(0)), "IMG/CHARA/MITA");
    // The script asks for the Sad face, yet the normal one is expected. The banner name is
    // replaced by Mita's as well.
    EXPECT_EQ(pictureOf(chara(1)), "IMG/CHARA/MITA_NORMAL");
    EXPECT_EQ(box->nameBanner->bannerText()->text(), "Mita");
}

// One speaker and the banner expected for it. When picture is null the test stops after checking
// that the banner is hidden, so shown is not read and may be null too.
struct BannerCase {
    const char* language;
    const char* speaker;
    const char* picture; // none: the banner is hidden
    const char* shown;
};

class InGameBanner : public InGameStage, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(InGameBanner, TheSpeakersBannerAndName) {
    const BannerCase& c = GetParam();
    play(std::string("banner_") + c.language, chain({{{"DisplayName", c.speaker}}}), c.language);
    NameBanner& banner = *box->nameBanner.get();
    if (!c.picture) {
        EXPECT_FALSE(banner.node().activeSelf());
        return;
    }
    ASSERT_TRUE(banner.node().activeSelf());
    ASSERT_TRUE(banner.bannerBG()->sprite());
    EXPECT_EQ(banner.bannerBG()->sprite()->texture->path, c.picture);
    EXPECT_EQ(banner.bannerText()->text(), c.shown);
}

// Self shows the player's name, an unknown speaker gets the default banner under their own name,
// and an empty name hides the banner. In Korean, both spellings of Lena lead to the same picture
// and the same Hangul name.
INSTANTIATE_TEST_SUITE_P(Speakers, InGameBanner,
                         ::testing::Values(BannerCase{"English", "Self", "IMG/UI/BANNER_SELF", "Budi"},
                                           BannerCase{"English", "Mita", "IMG/UI/BANNER_MITA", "Mita"},
                                           BannerCase{"English", "A stranger", "IMG/UI/BANNER_DEFAULT",
                                                      "A stranger"},
                                           BannerCase{"English", "", nullptr, nullptr},
                                           BannerCase{"Korea", "윤수정", "IMG/UI/BANNER_LENA", "윤수정"},
                                           BannerCase{"Korea", "Lena", "IMG/UI/BANNER_LENA", "윤수정"}));

TEST_F(InGameStage, AnAnswerMovesItsBarAndShowsTheDifference) {
    play("bars", chain({{{"KES_1", -5}, {"AKA_1", 3}}, {{"KES_1", 0}}, {}}));
    auto bar = [&](const char* stat) -> StatusBar& {
        return *at(std::string("InGameMenu/InGamePanel/StatPanel/Bar_") + stat)->getComponent<StatusBar>();
    };
    auto label = [&](const char* stat, const char* part) {
        return at(std::string("InGameMenu/InGamePanel/StatPanel/Bar_") + stat + "/" + part)
            ->getComponent<Label>()
            ->text();
    };
    // The starting value is read from the record, so the expectations below hold whatever a new
    // run begins with.
    const int health = record().stat(EStatusType::Kes);
    EXPECT_EQ(label("Kes", "Value"), std::to_string(health));
    EXPECT_EQ(label("Kes", "Diff"), ""); // a bar's first value shows no difference
    tapAnswer(0);
    EXPECT_EQ(label("Kes", "Value"), std::to_string(health - 5));
    EXPECT_EQ(label("Kes", "Diff"), "-5");
    EXPECT_EQ(label("Aka", "Diff"), "+3");
    Image& fill = *at("InGameMenu/InGamePanel/StatPanel/Bar_Kes/Fill")->getComponent<Image>();
    // The fill is a fraction of 100, so a value of 45 fills 0.45 of the bar.
    EXPECT_FLOAT_EQ(fill.fillAmount(), static_cast<float>(health - 5) / 100.0f);
    EXPECT_EQ(bar("Kes").currentValue(), health - 5);
    ASSERT_TRUE(untilPresented());
    tapAnswer(0); // no change: the difference stays as it was
    EXPECT_EQ(label("Kes", "Diff"), "-5");
}

TEST_F(InGameStage, ABarInItsWarningZoneTurnsRed) {
    play("warning", chain({{{"MON_1", -35}}, {}}));
    Animator& fill = *at("InGameMenu/InGamePanel/StatPanel/Bar_Mon/Fill")->getComponent<Animator>();
    // The animator gets two frames to settle before its state is read, here and again after the
    // answer.
    rt->runFrames(2);
    EXPECT_EQ(fill.currentState(), "Normal");
    tapAnswer(0);
    rt->runFrames(2);
    // The bar starts at 50, and the answer's -35 leaves 15, inside the warning zone.
    EXPECT_EQ(record().stat(EStatusType::Mon), 15);
    EXPECT_EQ(fill.currentState(), "Warning");
    EXPECT_EQ(rt->device().vibrations(), 1) << "a warning after an answer vibrates once";
}

TEST_F(InGame, TheSemesterPreparedBehindItsCardIsTheOneThatPlays) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        auto root = scriptedAssets("preload");
        writeScript(root, "English/COWOK_SEMESTER_2", script({row({{"EventID", "60.000000"}})}));
        // A random first block: which day opener starts semester 3 is drawn.
        writeScript(root, "English/COWOK_SEMESTER_3",
                    script({row({{"EventID", "1.000000"}, {"Question", "one"}}),
                            row({{"EventID", "2.000000"}, {"Question", "two"}}),
                            row({{"EventID", "3.000000"}, {"Question", "three"}}),
                            row({{"EventID", "4.000000"}, {"Question", "four"}})}));
        start(InGameOptions{.assets = root, .semester = 2, .seed = seed});
        ASSERT_TRUE(untilPresented());
        record().Day = 60;
        record().Stats[2] = 90;
        tapAnswer(0);
        // The preload picks and stages the first event behind the card without showing it.
        ASSERT_TRUE(rt->runUntil([&] { return !record().CurrentEventID.empty(); }, 120));
        ASSERT_TRUE(rt->runUntil(
            [&] { return game->stateGameplay_state == GameController::STATE_GAMEPLAY_READY; }, 20));
        const std::string picked = record().CurrentEventID;
        EXPECT_TRUE(questionText().empty());
        ASSERT_TRUE(rt->runUntil([&] { return !shown("InGameMenu/NextSemester"); }, 600));
        ASSERT_TRUE(untilPresented());
        EXPECT_EQ(game->gameplay_activeEvent().EventID.value_or(""), picked);
        EXPECT_EQ(questionText(), game->gameplay_activeEvent().Question.value_or(""));
    }
}

TEST(DialogueBoxTyping, TheLineGrowsOneCodePointAtATimeAndTagsComeWhole) {
    const std::string line = "a<b>한</b>é!";
    std::vector<std::size_t> cuts;
    // Each cut is fed back in as the next start, so the loop ends only because nextCut moves
    // forward every time.
    for (std::size_t at = 0; at < line.size();) {
        at = DialogueBox::nextCut(line, at);
        cuts.push_back(at);
    }
    // Cuts are byte offsets: "a" ends at 1, the tag "<b>" at 4, the three-byte Hangul syllable at
    // 7, "</b>" at 11, the two-byte "é" at 13 and "!" at 14. A cut inside a character would leave
    // broken UTF-8 on screen.
    EXPECT_EQ(cuts, (std::vector<std::size_t>{1, 4, 7, 11, 13, 14}));
}

} // namespace
} // namespace tavik
