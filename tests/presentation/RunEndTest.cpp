// How a run ends, played through taps and the back key on small scripts of our own: the result
// screen of a game over, the abandon and the retry, the daily second chance with its advert, the
// exam sequence that passes or fails, the last semester's gate, the ending and its win screen;
// and the pause menu, the stat tooltips and the tap effect around the story.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "audio/SoundManager.h"
#include "platform/Camera.h"
#include "platform/Label.h"
#include "platform/RichLabel.h"
#include "platform/Sprite.h"
#include "presentation/basicAnimationController.h"
#include "record/Constants.h"
#include "record/GAME_OVER.h"
#include "record/SaveDataHelper.h"
#include "services/adsController.h"
#include "tests/presentation/RunEndFixture.h"
#include "tests/story/StoryTestScript.h"

namespace tavik {
namespace {

using storytest::row;
using storytest::script;
using testing::CARD;
using testing::InGame;
using testing::InGameOptions;
using testing::RESULT;
using testing::RunEnd;
using testing::scriptedAssets;
using testing::TODAY;
using testing::writeScript;
using GC = GameController;

// A prefix with its closing slash, so a control's name is simply appended to it; ADS_WATCH is a
// whole path and is used as it stands.
constexpr const char* PAUSE = "InGameMenu/PanelPause/Panel/Content/";
constexpr const char* ADS_WATCH = "InGameMenu/PanelAds/Panel/Watch";

// A game over is played first because the rows are read from the controller of a running menu.
// resultRow throws when a cause or ending has no row, so a missing row fails the test even before
// its texts are looked at.
TEST_F(RunEnd, EveryCauseAndEndingHasARowInThreeLanguagesAndAPicture) {
    playToGameOver("rows");
    const GameOverController& result = *menu->gameOverController();
    // Causes are walked as plain integers from 1, since 0 is the stored state of a run that is not
    // over. A number without a row between 1 and TINGGAL_KELAS would fail here.
    for (int cause = 1; cause <= gameOverValue(GAME_OVER::TINGGAL_KELAS); ++cause) {
        const GameOverData& r = resultRow(static_cast<GAME_OVER>(cause));
        EXPECT_FALSE(r.Text.empty() || r.engText.empty() || r.korText.empty()) << cause;
        EXPECT_TRUE(services().assets->sprite(result._gameOverAtlas + r.ImageName)) << r.ImageName;
    }
    for (WinType w : {WinType::Mita, WinType::Lena, WinType::Agnes, WinType::Rika, WinType::Jomblo}) {
        const WinData& r = resultRow(w);
        EXPECT_FALSE(r.Text.empty() || r.engText.empty() || r.korText.empty()) << winTypeName(w);
        // The animator state is found by joining a prefix and the ending's name, so a changed name
        // in winTypeName needs the same change in the animator's states.
        EXPECT_TRUE(menu->animator()->hasState(std::string(InGameMenuController::STATE_WIN) +
                                               std::string(winTypeName(w))));
    }
}

TEST_F(RunEnd, AStatGameOverShowsItsResultAndMainMenuAbandonsTheRun) {
    playToGameOver("gameover");
    EXPECT_EQ(record().GameOverState, gameOverValue(GAME_OVER::MIN_MON));
    EXPECT_EQ(text(std::string(CARD) + "Headline"), "GAME OVER");
    EXPECT_EQ(text(std::string(CARD) + "ResultText"), resultRow(GAME_OVER::MIN_MON).engText);
    EXPECT_EQ(sprite(std::string(CARD) + "Picture"), "IMG/UI/RESULT_MIN_MON");
    EXPECT_EQ(text(std::string(CARD) + "Retry/Text"), "Retry from beginning");
    EXPECT_TRUE(shown(std::string(CARD) + "SecondChance"));
    EXPECT_FALSE(shown(std::string(CARD) + "WinText"));
    tap(std::string(CARD) + "MainMenu");
    ASSERT_TRUE(atMainMenu());
    // An abandoned run is marked by its empty name, and with it IsSaveExist turns false.
    EXPECT_TRUE(record().Name.empty());
    EXPECT_FALSE(game->SaveData()->IsSaveExist());
}

// The question stands between the back key and the loss of the run, so the test follows two things
// at each step: which panel is up, and which name the preference store holds.
TEST_F(RunEnd, TheBackKeyOnTheResultAsksBeforeTheRunIsGivenUp) {
    playToGameOver("back");
    const std::string question = std::string(RESULT) + "/GiveUp";
    // Parses the saved text instead of asking record(), so a name that changed only in memory
    // would not count. A text that does not parse makes value() throw, which fails the test
    // instead of passing for an empty name.
    auto storedName = [&] {
        return SaveData::fromJson(prefs.get(SaveDataHelper::SaveDataName).value_or("")).value().Name;
    };
    ASSERT_FALSE(storedName().empty());
    // One key only asks; No, and the key again, leave the result and the run as they were.
    rt->back();
    rt->runFrames(2);
    ASSERT_TRUE(shown(question));
    // Still in gameplay: the key opened the question over the result and did not start the way to
    // the main menu.
    EXPECT_EQ(game->stateManager_currentState, GameController::STATE_GAMEPLAY);
    tap(question + "/Panel/No");
    EXPECT_FALSE(shown(question));
    EXPECT_TRUE(shown(RESULT));
    rt->back();
    rt->runFrames(2);
    ASSERT_TRUE(shown(question));
    rt->back();
    rt->runFrames(2);
    EXPECT_FALSE(shown(question)) << "the key closes the question";
    EXPECT_TRUE(shown(RESULT));
    // Equality alone would also hold if both names had been cleared, which is why the check for a
    // non-empty name follows.
    EXPECT_EQ(storedName(), record().Name);
    EXPECT_FALSE(storedName().empty()) << "nothing was given up yet";
    // Yes gives the run up: the stored record has the empty name, so Continue is not offered.
    rt->back();
    rt->runFrames(2);
    tap(question + "/Panel/Yes");
    ASSERT_TRUE(atMainMenu());
    EXPECT_EQ(storedName(), "");
    EXPECT_TRUE(record().Name.empty());
}

// Each language starts a game of its own within the one test, with its own asset folder, and the
// trace names the language in a failure message. The four words are the question, the explanation,
// Yes and No, in that order.
TEST_F(RunEnd, TheGiveUpQuestionSpeaksThePlayersLanguage) {
    for (const auto& [language, words] : std::map<std::string, std::array<std::string, 4>>{
             {"English", {"Give up this run?", "The saved run will be lost.", "Yes", "No"}},
             {"Indonesia",
              {"Menyerah dari permainan ini?", "Permainan yang tersimpan akan hilang.", "Ya", "Tidak"}},
             {"Korea", {"이번 게임을 포기할까요?", "저장된 게임이 사라집니다.", "예", "아니요"}}}) {
        SCOPED_TRACE(language);
        playToGameOver("ask-" + language, language);
        rt->back();
        rt->runFrames(2);
        const std::string panel = std::string(RESULT) + "/GiveUp/Panel/";
        EXPECT_EQ(text(panel + "Question"), words[0]);
        EXPECT_EQ(text(panel + "Text"), words[1]);
        EXPECT_EQ(text(panel + "Yes/Text"), words[2]);
        EXPECT_EQ(text(panel + "No/Text"), words[3]);
    }
}

TEST_F(RunEnd, RetryStartsANewRegistration) {
    playToGameOver("retry");
    tap(std::string(CARD) + "Retry");
    // The limit counts frames and the wait ends as soon as the condition holds. At 60 frames a
    // second 600 frames are ten seconds, and the 120 used for the result screen are two.
    ASSERT_TRUE(rt->runUntil([&] { return game->stateManager_currentState == GC::STATE_REGISTER; }, 600));
    EXPECT_NE(record().Name, "Budi"); // a new record, not the old run
    EXPECT_EQ(record().GameOverState, 0);
    EXPECT_EQ(record().Semester, 1);
    // With no current event the new record has nothing to resume, so the fresh run cannot pick up
    // at the event that ended the old one.
    EXPECT_TRUE(record().CurrentEventID.empty());
}

struct AdvertCase {
    AdResult result;
    // Whether the advert by itself brings the run back, before the button is tapped a second time.
    bool restored;
    bool spent; // the day's chance: spent by an advert watched or skipped, not by one that failed
};
class SecondChance : public RunEnd, public ::testing::WithParamInterface<AdvertCase> {};

// Three courses from one script. Finished: the run is back after the first tap and the test ends
// there. Skipped: the result stays, and the second tap restores the run with no advert. Failed:
// the result stays, and the second tap offers an advert again because the day's chance was not
// used up.
TEST_P(SecondChance, TheFirstOfTheDayPlaysTheAdvertAndTheNextComesAtOnce) {
    playToGameOver("second");
    // The advert's outcome and the answer of the network are both set before the button is tapped,
    // as that tap starts the sequence that uses them.
    rt->adverts().setShowResult(GetParam().result);
    rt->http().setResponse("http://example.com/", {}); // online
    ASSERT_EQ(record().lastOpenAds, "000");
    tap(std::string(CARD) + "SecondChance");
    ASSERT_TRUE(shown("InGameMenu/PanelAds"));
    ASSERT_TRUE(rt->runUntil([&] { return shown(ADS_WATCH); }, 120)); // the advert is offered
    tap(ADS_WATCH);
    EXPECT_FALSE(shown("InGameMenu/PanelAds"));
    rt->runFrames(2);
    // The day is taken from the device clock, which play() set to TODAY, and is stored as
    // year-month-day text. The value "000" stands for no advert used so far.
    EXPECT_EQ(record().lastOpenAds, GetParam().spent ? "2026-12-24" : "000");
    // Shared by the two ways back, the watched advert and the spent chance, so both must give the
    // same restored run.
    auto restoredOnScreen = [&] {
        ASSERT_TRUE(rt->runUntil([&] { return !shown(RESULT); }, 120));
        ASSERT_TRUE(untilPresented());
        EXPECT_EQ(shownId(), "1.000000"); // the event that failed plays again
        // The script's answer took 60 from money. The restored stats hold 50 everywhere except for
        // the 75 of academics, so nothing of that loss is left.
        EXPECT_EQ(record().Stats, (std::vector<int>{50, 50, 75, 50, 50}));
        EXPECT_EQ(record().GameOverState, 0);
    };
    if (GetParam().restored) {
        restoredOnScreen();
        return;
    }
    EXPECT_TRUE(shown(RESULT)); // nothing granted
    EXPECT_EQ(record().GameOverState, gameOverValue(GAME_OVER::MIN_MON));
    tap(std::string(CARD) + "SecondChance");
    if (!GetParam().spent) { // the advert failed: the day's chance is still there
        EXPECT_TRUE(shown("InGameMenu/PanelAds"));
        return;
    }
    // Today's advert is spent: the run comes back at once.
    EXPECT_FALSE(shown("InGameMenu/PanelAds"));
    restoredOnScreen();
}

INSTANTIATE_TEST_SUITE_P(Adverts, SecondChance,
                         ::testing::Values(AdvertCase{AdResult::Finished, true, true},
                                           AdvertCase{AdResult::Skipped, false, true},
                                           AdvertCase{AdResult::Failed, false, false}),
                         [](const auto& info) {
                             return std::string(info.param.result == AdResult::Finished  ? "Finished"
                                                : info.param.result == AdResult::Skipped ? "Skipped"
                                                                                         : "Failed");
                         });

// The counterpart of the skipped advert in SecondChance: there a spent chance restores the run at
// once, here the same tap does nothing. The setting is changed only after play has started, on the
// instance of the running scene.
TEST_F(RunEnd, TheKoreanEditionHasNoInstantSecondChance) {
    playToGameOver("korean-edition");
    adsController::Instance()->koreanVersion = true; // the edition is a setting of the scene
    record().lastOpenAds = "2026-12-24";
    tap(std::string(CARD) + "SecondChance");
    // Nothing is expected to happen, so there is no condition to wait for; half a second passes
    // before the screen is checked.
    rt->runFrames(30);
    EXPECT_TRUE(shown(RESULT));
    EXPECT_FALSE(shown("InGameMenu/PanelAds"));
    EXPECT_EQ(record().GameOverState, gameOverValue(GAME_OVER::MIN_MON));
}

// Here the player's language is Korean while koreanVersion is left alone, so the locked button is
// checked apart from the edition setting.
TEST_F(RunEnd, InKoreanTheSpentChanceLocksTheButton) {
    play("korean-lock", 2,
         script({row({{"EventID", "1.000000"}, {"NextEventID", "2.000000"}, {"MON_1", -60}}),
                 row({{"EventID", "2.000000"}})}),
         "", "Korea");
    // The spent day is written before the answer that ends the run, so the result screen opens
    // with the chance already used. playToGameOver leaves no room for this, since it gives the
    // answer itself.
    record().lastOpenAds = "2026-12-24";
    tapAnswer(0);
    ASSERT_TRUE(rt->runUntil([&] { return shown(RESULT); }, 120));
    EXPECT_EQ(text(std::string(CARD) + "SecondChance/Text"), "두 번째 기회");
    EXPECT_EQ(text(std::string(CARD) + "ResultText"), resultRow(GAME_OVER::MIN_MON).korText);
    EXPECT_FALSE(interactable(std::string(CARD) + "SecondChance"));
}

TEST_F(RunEnd, AResultWithNoRowShowsTheGenericOne) {
    playToGameOver("generic");
    record().GameOverState = 42; // a newer or broken record
    // Opens the result again by hand, because the screen already up was filled for the cause the
    // run really ended with.
    menu->GameOver();
    rt->runFrames(2);
    EXPECT_EQ(text(std::string(CARD) + "Headline"), "GAME OVER");
    EXPECT_EQ(text(std::string(CARD) + "ResultText"), menu->gameOverController()->genericEngText);
    EXPECT_EQ(sprite(std::string(CARD) + "Picture"), "IMG/UI/RESULT_GENERIC");
    EXPECT_TRUE(shown(std::string(CARD) + "Retry"));
    EXPECT_TRUE(shown(std::string(CARD) + "MainMenu"));
}

struct ExamCase {
    std::string language;
    std::string picture;
    std::string text;
};
class Exam : public RunEnd, public ::testing::WithParamInterface<ExamCase> {
protected:
    // Takes the texts in the order English, Indonesian, Korean. Any language other than English or
    // Korea gets the Indonesian one, which the rows keep in the plain Text field.
    std::string inLanguage(const std::string& en, const std::string& id, const std::string& ko) const {
        const std::string& language = GetParam().language;
        return language == "English" ? en : language == "Korea" ? ko : id;
    }
};

// Two exams in one run. Academics of 80 clear the gate of 75, so semester 2 leads into the script
// written for semester 3; there 40 falls short and the result screen comes up in place of another
// semester.
TEST_P(Exam, APassedExamGoesOnAndAFailedOneShowsTheAcademicsResult) {
    const std::string next = script({row({{"EventID", "1.000000"}, {"Question", "Next semester"}})});
    play("exam-" + GetParam().language, 2, script({row({{"EventID", "60.000000"}})}), next,
         GetParam().language);
    endSemesterWith(80);
    ASSERT_TRUE(shown("InGameMenu/NextSemester/Exam"));
    EXPECT_EQ(sprite("InGameMenu/NextSemester/Exam/Content/Picture"), GetParam().picture);
    EXPECT_EQ(text("InGameMenu/NextSemester/Exam/Content/Title"), GetParam().text);
    ASSERT_TRUE(rt->runUntil([&] { return !shown("InGameMenu/NextSemester"); }, 900));
    ASSERT_TRUE(untilPresented());
    EXPECT_EQ(record().Semester, 3);
    // The question exists only in the next semester's script, so seeing it proves that the new
    // script was loaded and not just the semester number raised.
    EXPECT_EQ(questionText(), "Next semester");

    // The same in semester 3 with academics short of the gate: the exam fails.
    writeScript(root_, GetParam().language + "/COWOK_SEMESTER_4", next);
    // The new semester need not be played through: the helper sets the day to 60 and the academics
    // to 40, so the next answer ends it.
    endSemesterWith(40);
    ASSERT_TRUE(rt->runUntil([&] { return shown(RESULT); }, 900));
    EXPECT_EQ(record().GameOverState, gameOverValue(GAME_OVER::LOW_AKA));
    EXPECT_EQ(sprite(std::string(CARD) + "Picture"), "IMG/UI/RESULT_LOW_AKA");
    const GameOverData& row = resultRow(GAME_OVER::LOW_AKA);
    EXPECT_EQ(text(std::string(CARD) + "ResultText"), inLanguage(row.engText, row.Text, row.korText))
        << "a failed exam speaks of the exam";
}

// The stored cause is LOW_AKA both for a failed exam and for academics used up by an ordinary
// answer, so the cause alone cannot choose the text. The script's -100 is more than the 75 seen in
// a restored run, which makes one answer enough.
TEST_P(Exam, AcademicsAtZeroInTheMiddleOfASemesterIsNoFailedExam) {
    play("zero-" + GetParam().language, 2,
         script({row({{"EventID", "1.000000"},
                      {"NextEventID", "2.000000"},
                      {"Question", "Skip every class?"},
                      {"AKA_1", -100}}),
                 row({{"EventID", "2.000000"}, {"Question", "Later"}})}),
         "", GetParam().language);
    tapAnswer(0);
    ASSERT_TRUE(rt->runUntil([&] { return shown(RESULT); }, 120));
    EXPECT_EQ(record().GameOverState, gameOverValue(GAME_OVER::LOW_AKA));
    const GameOverController& result = *menu->gameOverController();
    const std::string said = text(std::string(CARD) + "ResultText");
    EXPECT_EQ(said,
              inLanguage(result.academicsZeroEngText, result.academicsZeroText, result.academicsZeroKorText));
    // Without this a missing text would pass, as an empty label equals an empty field. The last
    // check then makes sure that the text is not the exam's.
    EXPECT_FALSE(said.empty());
    const GameOverData& examRow = resultRow(GAME_OVER::LOW_AKA);
    EXPECT_NE(said, inLanguage(examRow.engText, examRow.Text, examRow.korText));
}

INSTANTIATE_TEST_SUITE_P(Languages, Exam,
                         ::testing::Values(ExamCase{"English", "IMG/UI/EXAM_1", "EXAM IS COMMENCING..."},
                                           ExamCase{"Indonesia", "IMG/UI/EXAM_0",
                                                    "UJIAN SEDANG DILAKSANAKAN..."},
                                           ExamCase{"Korea", "IMG/UI/EXAM_0", "시험이 진행 중입니다..."}),
                         [](const auto& info) { return info.param.language; });

TEST_F(RunEnd, AFailedExamWhoseStatsStillPassLeavesNoCause) {
    play("failed-passing", 2, script({row({{"EventID", "1.000000"}})}));
    Node* content = at("InGameMenu/NextSemester/Exam/Content");
    ASSERT_NE(content, nullptr);
    record().Stats[2] = 80;
    // Called directly because academics of 80 would pass the exam when played. The event opens the
    // result screen all the same, but no cause is stored, so the state stays 0.
    content->getComponent<basicAnimationController>()->failedUjian(); // the exam animation's event
    rt->runFrames(2);
    EXPECT_EQ(record().GameOverState, 0);
    EXPECT_TRUE(shown(RESULT));
}

struct EndingCase {
    std::string love; // "" for the single life
    WinType ending;
};
class Ending : public RunEnd, public ::testing::WithParamInterface<EndingCase> {};

// Follows a run from the last exam through graduation and the ending's own script to the win
// screen. It sets itself up without play(), which writes the script after semester 6 only as
// COWOK_JOMBLO_ENDING and so cannot serve a love ending.
TEST_P(Ending, TheLastSemesterGraduatesAndTheEndingShowsItsWin) {
    const std::string love = GetParam().love;
    root_ = scriptedAssets("ending-" + (love.empty() ? std::string("single") : love));
    writeScript(root_, "English/COWOK_SEMESTER_6", script({row({{"EventID", "60.000000"}})}));
    // The ending's script is named after the partner: "Lena" gives Lena_ENDING, and the empty name
    // gives COWOK_JOMBLO_ENDING.
    writeScript(root_, "English/" + (love.empty() ? std::string("COWOK_JOMBLO") : love) + "_ENDING",
                script({row({{"EventID", "1.000000"}, {"Question", "The ending"}})}));
    start(InGameOptions{.assets = root_, .semester = 6});
    ASSERT_TRUE(untilPresented());
    if (!love.empty()) {
        // The two lists run in parallel, with each value at the index of its name. The partner's
        // own flag holds the relationship value and the general flag the in-love value; both are
        // set before the exam's answer so that they can decide the ending.
        record().FlagName = {love, std::string(Constants::IN_LOVE_FLAG)};
        record().FlagValue = {Constants::IN_RELATIONSHIP_VALUE, Constants::IN_LOVE_VALUE};
    }
    const int ends = record().countEndGame;
    endSemesterWith(80);
    // The finished game is counted as soon as the last answer is given, before the card has
    // played, so leaving during the card does not lose it.
    EXPECT_EQ(record().countEndGame, ends + 1);
    EXPECT_TRUE(game->ui_controller->_nextSemesterAnim->getBool("ending"));
    ASSERT_TRUE(rt->runUntil([&] { return shown("InGameMenu/NextSemester/Graduation"); }, 600));
    ASSERT_TRUE(untilPresented());
    EXPECT_FALSE(shown("InGameMenu/NextSemester"));
    EXPECT_EQ(questionText(), "The ending");

    record().Day = 60; // the ending script's last line
    tapAnswer(0);
    ASSERT_TRUE(rt->runUntil([&] { return shown(RESULT); }, 120));
    const std::string name(winTypeName(GetParam().ending));
    EXPECT_EQ(menu->animator()->currentState(), "UI_InGameMenu_win" + name);
    EXPECT_EQ(text(std::string(CARD) + "WinText"), resultRow(GetParam().ending).engText);
    // Picture names are in capitals while the animator state keeps the name as written: "Lena"
    // gives WIN_LENA beside UI_InGameMenu_winLena.
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(sprite(std::string(CARD) + "Picture"), "IMG/UI/WIN_" + upper);
    // A win offers no second chance and shows WinText where a lost run shows ResultText.
    EXPECT_FALSE(shown(std::string(CARD) + "SecondChance"));
    EXPECT_FALSE(shown(std::string(CARD) + "ResultText"));
    // A win is stored in the same field as a lost run, so a value other than 0 means that the run
    // is over, not that it was lost.
    EXPECT_EQ(record().GameOverState, gameOverValue(GAME_OVER::ENDING));
    tap(std::string(CARD) + "MainMenu");
    ASSERT_TRUE(atMainMenu());
    EXPECT_FALSE(game->SaveData()->IsSaveExist());
}

INSTANTIATE_TEST_SUITE_P(Endings, Ending,
                         ::testing::Values(EndingCase{"Lena", WinType::Lena},
                                           EndingCase{"", WinType::Jomblo}),
                         [](const auto& info) { return std::string(winTypeName(info.param.ending)); });

// The verdict is known at the answer: the count and both animator flags are checked before a frame
// has run, and only the result screen has to wait for the card to play.
TEST_F(RunEnd, AFailedLastGateNeitherCountsNorGraduates) {
    play("last-gate", 6, script({row({{"EventID", "60.000000"}})}));
    const int ends = record().countEndGame;
    endSemesterWith(40);
    EXPECT_EQ(record().countEndGame, ends);
    EXPECT_FALSE(game->ui_controller->_nextSemesterAnim->getBool("pass"));
    EXPECT_FALSE(game->ui_controller->_nextSemesterAnim->getBool("ending"));
    ASSERT_TRUE(rt->runUntil([&] { return shown(RESULT); }, 900));
    EXPECT_EQ(record().GameOverState, gameOverValue(GAME_OVER::LOW_AKA));
}

TEST_F(RunEnd, ThePauseMenuSwitchesTheMusicAndLeavesTheRunResumable) {
    play("pause", 2, script({row({{"EventID", "1.000000"}, {"Question", "Hello"}})}));
    rt->back();
    rt->runFrames(2);
    ASSERT_TRUE(shown("InGameMenu/PanelPause"));
    EXPECT_EQ(text(std::string(PAUSE) + "Title"), "SETTING");
    rt->back(); // the back key closes it again
    rt->runFrames(2);
    EXPECT_FALSE(shown("InGameMenu/PanelPause"));

    tap("InGameMenu/InGamePanel/PauseButton");
    rt->runFrames(1);
    ASSERT_TRUE(shown("InGameMenu/PanelPause"));
    tap(std::string(PAUSE) + "SoundOff");
    EXPECT_EQ(sprite(std::string(PAUSE) + "SoundOff/Check"), "IMG/UI/CHECK_ON");
    EXPECT_EQ(sprite(std::string(PAUSE) + "SoundOn/Check"), "IMG/UI/CHECK_OFF");
    // This flag is static and outlives the game of one test, so switching the sound on again below
    // also keeps the pause from reaching later tests.
    EXPECT_TRUE(SoundManager::GlobalPauseBGM);
    tap(std::string(PAUSE) + "SoundOn");
    EXPECT_EQ(sprite(std::string(PAUSE) + "SoundOn/Check"), "IMG/UI/CHECK_ON");
    EXPECT_FALSE(SoundManager::GlobalPauseBGM);
    tap(std::string(PAUSE) + "Continue");
    rt->runFrames(1);
    EXPECT_FALSE(shown("InGameMenu/PanelPause"));

    tap("InGameMenu/InGamePanel/PauseButton");
    rt->runFrames(1);
    tap(std::string(PAUSE) + "MainMenu");
    ASSERT_TRUE(atMainMenu());
    // The opposite of Main Menu on the result screen: leaving through the pause menu keeps the
    // name, and with it the save that Continue needs.
    EXPECT_EQ(record().Name, "Budi");
    EXPECT_TRUE(game->SaveData()->IsSaveExist());
}

TEST_F(RunEnd, AStatBarOpensItsTooltipAndATapClosesIt) {
    play("tooltip", 2, script({row({{"EventID", "1.000000"}, {"Question", "Hello"}})}));
    tap("InGameMenu/InGamePanel/StatPanel/Bar_Kes");
    ASSERT_TRUE(shown("InGameMenu/ToolTip"));
    EXPECT_EQ(at("InGameMenu/ToolTip/Text")->getComponent<RichLabel>()->text(), menu->strHealth);
    // Searching from position 0 only and finding the match there means that the text starts with
    // the heading. It shows that the Kes bar opens the health text, in English.
    EXPECT_EQ(menu->strHealth.rfind("<b>Health</b>", 0), 0u);
    EXPECT_EQ(at("InGameMenu/ToolTip")->rect().position.y, -680);
    tap("InGameMenu/ToolTipBlocker");
    EXPECT_FALSE(shown("InGameMenu/ToolTip"));
    EXPECT_FALSE(shown("InGameMenu/ToolTipBlocker"));
    EXPECT_EQ(record().Day, 1); // the tap closed the tooltip, it answered nothing
}

TEST_F(RunEnd, EveryTapPlaysTheTapEffectWhereItLands) {
    play("tap", 2,
         script(
             {row({{"EventID", "1.000000"}, {"NextEventID", "2.000000"}}), row({{"EventID", "2.000000"}})}));
    const Node* answer = at("InGameMenu/InGamePanel/DialogBox/Answer2");
    // Measured before the tap, because the tap answers the event and the box moves on to the next
    // one.
    const RectF r = answer->canvasRect();
    tapAnswer(1);
    const Node* effect = at("InGameMenu/HeartParticle");
    ASSERT_TRUE(effect->activeInHierarchy());
    EXPECT_TRUE(effect->getComponent<ParticleEffect>()->isPlaying());
    const RectF e = effect->canvasRect();
    // Centres are compared, with one canvas unit of tolerance, since the effect's rectangle need
    // not have the size of the button.
    EXPECT_NEAR(e.x + e.width / 2, r.x + r.width / 2, 1.0);
    EXPECT_NEAR(e.y + e.height / 2, r.y + r.height / 2, 1.0);
    EXPECT_FLOAT_EQ(menu->posTempParticle.z, -0.2f);
    ASSERT_TRUE(untilPresented()); // and the tap answered
    EXPECT_EQ(shownId(), "2.000000");
}

TEST_F(RunEnd, TheCameraKeepsTheFullWidthOnANarrowScreen) {
    play("camera", 2, script({row({{"EventID", "1.000000"}})}));
    Camera* camera = at("Stage")->getComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 9.6f);
    // Half the height times the aspect is half the visible width: 9.6 x 0.5625 = 5.4. A narrower
    // 0.5 needs 5.4 / 0.5 = 10.8 to keep that width. At 0.75 the width alone would need only 7.2,
    // but the size does not go below 9.6.
    for (auto [aspect, size] : {std::pair{0.5f, 10.8f}, std::pair{0.75f, 9.6f}, std::pair{0.5625f, 9.6f}}) {
        camera->setAspect(aspect);
        // The new size is read after a frame has run, which gives the camera's fitting a chance to
        // react to the changed aspect.
        rt->runFrames(1);
        EXPECT_NEAR(camera->orthographicSize(), size, 1e-4) << aspect;
    }
}

} // namespace
} // namespace tavik
