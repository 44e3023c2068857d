// The screenshot share as a player reaches it: the pause menu's and the result screen's share
// buttons, tapped, over a capture that writes its file some frames later (or never). The old
// capture goes before the new one is asked for, quick shares each share what is at the fixed
// path when they look, a capture that never comes ends in the failure note after the bounded
// wait, and on the desktop the share text lands on the clipboard with a note saying where the
// picture is.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/Label.h"
#include "services/DesktopShareSheet.h"
#include "services/ShareToast.h"
#include "services/shotandshareController.h"
#include "tests/presentation/InGameFixture.h"
#include "tests/story/StoryTestScript.h"
#include "tests/support/FrameCapture.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using storytest::row;
using storytest::script;
using testing::FrameCapture;
using testing::InGame;
using testing::InGameOptions;
using testing::scriptedAssets;
using testing::writeScript;

// Node paths below the in-game scene, as shown() and tap() take them. They are plain strings, so
// renaming a node in the scene breaks these tests at run time and not at compile time.
constexpr const char* PAUSE_BUTTON = "InGameMenu/InGamePanel/PauseButton";
constexpr const char* PAUSE_SHARE = "InGameMenu/PanelPause/Panel/Content/Share";
constexpr const char* RESULT = "InGameMenu/GameOverPanel";
constexpr const char* RESULT_SHARE = "InGameMenu/GameOverPanel/Panel/Share";
// Expected twice over: as the tail of the share text, and as the storeLink setting that the sharer
// brings from its scene.
constexpr const char* LINK = "https://tavik.example/download";

// Keeps what the file held when each share came.
class ContentSheet final : public ShareSheet {
public:
    // Does no sharing. It only records, so a test can ask what a receiver would have found at the
    // moment of the call.
    void share(const std::string& text, const fs::path& file, const std::string&, const std::string&,
               const std::string&, bool, const std::string&) override {
        texts.push_back(text);
        // Read inside the call, because the shares name the same path: once a later capture has
        // replaced the file, the path no longer tells what an earlier share saw.
        contents.push_back(FrameCapture::read(file));
    }
    std::vector<std::string> texts;
    std::vector<std::string> contents;
};

// Joins a running game to a scripted capture. A test first sets how the capture behaves, then
// calls playing(), then taps, and finally reads either the recorded requests or the note on
// screen.
class Share : public InGame {
protected:
    // Semester 2 of a male player: one event, whose first answer sends money out of its band.
    void playing(const std::string& language, ShareSheet* sheet = nullptr, bool withCapture = true) {
        fs::path root = scriptedAssets("share");
        // MON_1 belongs to the first answer, so tapAnswer(0) is the short way from here to the
        // result screen. The second event is there to be the target of NextEventID.
        writeScript(root, language + "/COWOK_SEMESTER_2",
                    script({row({{"EventID", "1.000000"},
                                 {"NextEventID", "2.000000"},
                                 {"Question", "Smile for the picture"},
                                 {"MON_1", -60}}),
                            row({{"EventID", "2.000000"}, {"Question", "Later"}})}));
        // A null sheet leaves the game with the runtime's own, whose requests shares() reads. A
        // null capture stands for a system without a screen to take a picture of.
        start(InGameOptions{.assets = root,
                            .language = language,
                            .semester = 2,
                            .capture = withCapture ? &capture : nullptr,
                            .share = sheet});
        // Has to follow start(), since the world it attaches to belongs to the runtime.
        capture.attach(rt->world());
        // An ofstream does not create missing folders, and several tests write to fixedFile() as
        // soon as playing() returns.
        fs::create_directories(dataDir_); // as the game finds it: made before the game starts
        // A failed ASSERT here leaves only this helper; the calling test still goes on to its next
        // line.
        ASSERT_TRUE(untilPresented());
    }
    // Runs one frame between the taps so that the panel is up before its button is tapped. It runs
    // none of its own after the second tap, which lets a test look at the state between the
    // request and the finished file.
    void sharePaused() {
        tap(PAUSE_BUTTON);
        rt->runFrames(1);
        ASSERT_TRUE(shown("InGameMenu/PanelPause"));
        tap(PAUSE_SHARE);
    }
    fs::path fixedFile() const { return dataDir_ / "screenshot.png"; }
    const std::vector<ShareRequest>& shares() { return rt->shareSheet().requests(); }
    ShareToast* toast() { return ShareToast::current(rt->world()); }
    // Answers "(none)" when the note, the node or its label is missing, so a failed comparison
    // prints readable text where a null pointer would have ended the test run.
    std::string toastText(const std::string& path) {
        Node* n = toast() ? toast()->node().find(path) : nullptr;
        Label* l = n ? n->getComponent<Label>() : nullptr;
        return l ? l->text() : "(none)";
    }

    // Two frames is the usual delay. Tests replace it through setFrames() before playing(): 1 puts
    // the file on disk after a single frame, -1 means it never comes.
    FrameCapture capture{2};
};

TEST_F(Share, ThePauseMenusShareClosesTheMenuAndReplacesTheOldCaptureBeforeAskingForTheNewOne) {
    playing("English");
    // The temporary stream closes at the end of this statement, so the old picture is fully
    // written before the share is tapped.
    std::ofstream(fixedFile()) << "yesterday's picture";
    sharePaused();
    EXPECT_FALSE(shown("InGameMenu/PanelPause")) << "the capture shows the game, not the menu";
    ASSERT_EQ(capture.requests().size(), 1u);
    EXPECT_EQ(capture.requests()[0].file, fixedFile());
    EXPECT_FALSE(capture.requests()[0].fileExisted) << "the old picture is gone before the capture is asked";
    EXPECT_TRUE(shares().empty()) << "nothing is shared before the capture is on disk";

    ASSERT_TRUE(rt->runUntil([&] { return !shares().empty(); }, 60));
    // A reference into the growing list of requests. It is last used before more frames run,
    // because a further share could move the elements.
    const ShareRequest& r = shares()[0];
    EXPECT_EQ(r.text, std::string("Download Tavik here: ") + LINK);
    EXPECT_EQ(r.file, fixedFile());
    EXPECT_TRUE(r.fileExisted);
    // The link travels inside the text, so the separate link field stays empty and a receiver does
    // not get it twice.
    EXPECT_EQ(r.link, "");
    EXPECT_EQ(r.subject, "");
    EXPECT_EQ(r.contentType, "image/png");
    EXPECT_TRUE(r.chooser);
    EXPECT_EQ(r.chooserTitle, "");
    // Content 1 is that of the first capture, which proves that the file is the new picture and
    // not yesterday's.
    EXPECT_EQ(FrameCapture::read(fixedFile()), FrameCapture::contentOf(1));
    rt->runSeconds(1);
    EXPECT_EQ(shares().size(), 1u) << "one share per tap";
}

TEST_F(Share, TwoQuickSharesFromTheResultScreenEachShareWhatIsAtTheFixedPathWhenTheyLook) {
    ContentSheet sheet;
    // With one frame of delay the first file lands at a known moment, before its share has looked.
    // The steps below depend on that gap.
    capture.setFrames(1);
    playing("Indonesia", &sheet);
    tapAnswer(0);
    ASSERT_TRUE(rt->runUntil([&] { return shown(RESULT); }, 120));
    rt->runSeconds(0.5); // the result screen's pop-in

    tap(RESULT_SHARE);
    rt->runFrames(1); // the first capture is on disk; its share has not looked yet
    ASSERT_EQ(FrameCapture::read(fixedFile()), FrameCapture::contentOf(1));
    ASSERT_TRUE(sheet.contents.empty());
    // Tapped while the first share is still waiting. This deletes content 1 and asks for capture 2
    // at the same path, so both waits now depend on one file.
    tap(RESULT_SHARE);
    ASSERT_EQ(capture.requests().size(), 2u);
    EXPECT_FALSE(capture.requests()[1].fileExisted) << "the second share deleted the first capture";

    ASSERT_TRUE(rt->runUntil([&] { return sheet.contents.size() == 2; }, 60));
    // Two shares, both with content 2: the first finds the second's picture, because a waiting
    // share holds a path and not a picture of its own.
    EXPECT_EQ(sheet.contents,
              (std::vector<std::string>{FrameCapture::contentOf(2), FrameCapture::contentOf(2)}));
    EXPECT_EQ(sheet.texts[0], std::string("Download Tavik disini: ") + LINK);
    EXPECT_TRUE(shown(RESULT)) << "sharing leaves the result screen as it is";
}

TEST_F(Share, TheSharerOfTheFirstPlaySurvivesTheMainMenuAndALaterLoadsCopyStandsAside) {
    playing("English");
    shotandshareController* sharer = shotandshareController::Instance();
    ASSERT_NE(sharer, nullptr);
    EXPECT_EQ(sharer->node().name(), "shotandshareController") << "the in-game scene's own";
    EXPECT_EQ(sharer->storeLink, LINK) << "its settings come from the scene";

    tap(PAUSE_BUTTON);
    rt->runFrames(1);
    tap("InGameMenu/PanelPause/Panel/Content/MainMenu");
    ASSERT_TRUE(
        rt->runUntil([&] { return game->stateManager_currentState == GameController::STATE_MAINMENU; }, 600));
    // The in-game scene has been left by now, so the same pointer here means that the sharer
    // outlived the scene it came from.
    EXPECT_EQ(shotandshareController::Instance(), sharer);

    const std::string panels = "UI_MainMenu/Canvas/Panels/";
    // The state is waited for first, since this condition uses the panel node without checking
    // that it was found.
    ASSERT_TRUE(
        rt->runUntil([&] { return rt->world().find(panels + "panelMainMenu")->activeInHierarchy(); }, 700));
    testing::tapCentre(*rt, *rt->world().find(panels + "panelMainMenu/Continue"));
    rt->runSeconds(1.6);
    testing::tapCentre(*rt, *rt->world().find(panels + "panelStatus/Card/Go"));
    ASSERT_TRUE(rt->runUntil(
        [&] { return game->stateManager_currentState == GameController::STATE_GAMEPLAY; }, 1200));
    // The state can turn to gameplay while the loading screen is still up, so its going is a wait
    // of its own.
    ASSERT_TRUE(rt->runUntil([&] { return !game->loadingRoot()->activeInHierarchy(); }, 600));
    // These three still point into the first load. They must be fetched again before
    // untilPresented() and the taps below use them.
    menu = game->ui_controller.get(); // the screen of the new load
    box = game->dialogue();
    stage = game->stage();
    ASSERT_TRUE(untilPresented());
    // Gathers the sharers from each root in turn. Roots waiting to be destroyed are passed over,
    // as they stay in the world for a while. Comparing with a list of one checks both the count
    // and which copy was kept.
    std::vector<shotandshareController*> all;
    for (Node* root : rt->world().roots())
        if (!root->destroyPending()) root->getComponentsInChildren(all);
    EXPECT_EQ(all, std::vector<shotandshareController*>{sharer});

    // The surviving sharer must also work from the new load's pause menu, not merely exist.
    sharePaused();
    ASSERT_TRUE(rt->runUntil([&] { return !shares().empty(); }, 60));
}

struct FailureCase {
    const char* language;
    const char* note;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase. Failed cases then print the language instead of raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.language;
}

// The leading colons matter: inside tavik, a bare testing means tavik::testing.
class ShareFailure : public Share, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ShareFailure, ACaptureThatNeverComesEndsInTheFailureNoteAfterTheBoundedWait) {
    capture.setFrames(-1);
    playing(GetParam().language);
    sharePaused();
    // The two runs straddle the limit: a quarter second before it there must be no note, and a
    // quarter second after it there must be one. Changing SHARE_WAIT_SECONDS moves both checks
    // along.
    rt->runSeconds(shotandshareController::SHARE_WAIT_SECONDS - 0.25);
    EXPECT_EQ(toast(), nullptr) << "still waiting";
    rt->runSeconds(0.5);
    ASSERT_NE(toast(), nullptr) << "the wait has its end";
    EXPECT_EQ(toastText("Box/Message"), GetParam().note);
    EXPECT_EQ(toast()->node().find("Box/OpenFolder"), nullptr);
    EXPECT_TRUE(shares().empty());

    // The request is over: a picture that turns up late is never shared.
    std::ofstream(fixedFile()) << "late";
    // The note came up before this run began, so a full SHOW_SECONDS is enough to see it go, and
    // it also gives the late file time to be noticed.
    rt->runSeconds(ShareToast::SHOW_SECONDS);
    EXPECT_TRUE(shares().empty());
    EXPECT_EQ(toast(), nullptr) << "the note goes by itself";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ShareFailure,
    ::testing::Values(FailureCase{"English", "The screenshot could not be taken. Please try again."},
                      FailureCase{"Indonesia", "Tangkapan layar gagal dibuat. Silakan coba lagi."},
                      FailureCase{"Korea", "스크린샷을 찍지 못했습니다. 다시 시도해 주세요."}));

TEST_F(Share, AFolderInTheWayOfTheCaptureEndsTheShareAtOnceWithTheFailureNote) {
    playing("English");
    // Turns screenshot.png into a folder with an entry in it. The entry is needed: fs::remove()
    // deletes an empty folder but fails on a filled one.
    fs::create_directories(fixedFile() / "inside");
    sharePaused();
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toastText("Box/Message"), "The screenshot could not be taken. Please try again.");
    EXPECT_TRUE(capture.requests().empty()) << "no capture over a file that could not go";
    rt->runSeconds(1);
    EXPECT_TRUE(shares().empty());
}

TEST_F(Share, WithoutAScreenToCaptureTheShareFailsAtOnce) {
    // With no capture there is nothing to wait for, so the note is expected straight after the
    // tap.
    playing("Korea", nullptr, /*withCapture=*/false);
    sharePaused();
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toastText("Box/Message"), "스크린샷을 찍지 못했습니다. 다시 시도해 주세요.");
    EXPECT_TRUE(shares().empty());
}

// shareText is only the part before the link. The note's middle line, the path, differs from run
// to run and is put in by the test.
struct DesktopCase {
    const char* language;
    const char* shareText;
    const char* saved;     // the note's first line
    const char* clipboard; // its last line
    const char* button;
};

void PrintTo(const DesktopCase& c, std::ostream* os) {
    *os << c.language;
}

class DesktopShare : public Share, public ::testing::WithParamInterface<DesktopCase> {};

TEST_P(DesktopShare, TheShareTextGoesToTheClipboardAndTheNoteSaysWhereThePictureIs) {
    DesktopShareSheet sheet;
    const DesktopCase& c = GetParam();
    playing(c.language, &sheet);
    sharePaused();
    ASSERT_TRUE(rt->runUntil([&] { return toast() != nullptr; }, 60));
    EXPECT_EQ(rt->clipboard().text(), std::string(c.shareText) + LINK);
    EXPECT_TRUE(fs::is_regular_file(fixedFile())) << "the picture stays";
    EXPECT_EQ(toastText("Box/Message"),
              std::string(c.saved) + "\n" + fixedFile().string() + "\n" + c.clipboard);
    EXPECT_EQ(toastText("Box/OpenFolder/Text"), c.button);

    // The lookup starts from the note's own node, and tapCentre() takes that node directly,
    // because tap() searches the in-game scene only.
    Node* open = toast()->node().find("Box/OpenFolder"); // a root of its own, over every scene
    ASSERT_NE(open, nullptr);
    testing::tapCentre(*rt, *open);
    EXPECT_EQ(rt->device().openedFolders(),
              (std::vector<std::string>{"file://" + fs::canonical(dataDir_).string()}));
    EXPECT_TRUE(rt->device().openedUrls().empty()) << "the folder never goes through the web address path";

    rt->runSeconds(ShareToast::SHOW_SECONDS);
    EXPECT_EQ(toast(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DesktopShare,
    ::testing::Values(DesktopCase{"English", "Download Tavik here: ", "Screenshot saved:",
                                  "The share text is on the clipboard.", "Open folder"},
                      DesktopCase{"Indonesia", "Download Tavik disini: ", "Tangkapan layar disimpan:",
                                  "Teks untuk dibagikan sudah ada di papan klip.", "Buka folder"},
                      DesktopCase{"Korea", "Tavik 다운로드 : ", "스크린샷을 저장했습니다:",
                                  "공유할 글이 클립보드에 복사되었습니다.", "폴더 열기"}));

TEST_F(Share, TwoSharesInARowLeaveOneNoteWithTheLatestMessage) {
    DesktopShareSheet sheet;
    playing("English", &sheet);
    // Counts the active notes over the whole world, since toast() yields a single one and would
    // hide a leftover beside it.
    auto notes = [&] {
        std::vector<ShareToast*> found;
        for (Node* root : rt->world().roots())
            root->getComponentsInChildren(found);
        return std::count_if(found.begin(), found.end(), [](ShareToast* t) { return t->isActive(); });
    };
    fs::create_directories(fixedFile() / "inside"); // the first share fails at once
    sharePaused();
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toastText("Box/Message"), "The screenshot could not be taken. Please try again.");
    // Clears the folder out of the way, so that the second share can write its picture.
    fs::remove_all(fixedFile());
    rt->runSeconds(2);
    sharePaused(); // the second one saves its picture
    // Waits for the message and not for just any note, as the first one may still be up.
    // rfind(text, 0) == 0 is true only when the message starts with that text.
    ASSERT_TRUE(
        rt->runUntil([&] { return toastText("Box/Message").rfind("Screenshot saved:", 0) == 0; }, 60));
    rt->runFrames(2); // a replaced note goes at the end of its frame
    EXPECT_EQ(notes(), 1) << "the newer note replaced the older one";
    EXPECT_NE(toast()->node().find("Box/OpenFolder"), nullptr);
    rt->runSeconds(ShareToast::SHOW_SECONDS - 2.5); // past the first note's time, within the second's
    ASSERT_NE(toast(), nullptr) << "the first note's timer does not close the second";
    EXPECT_EQ(toastText("Box/Message").rfind("Screenshot saved:", 0), 0u);
    EXPECT_EQ(notes(), 1);
}

TEST_F(Share, WhereTheSystemCannotShowFoldersTheNoteHasNoButton) {
    DesktopShareSheet sheet;
    playing("English", &sheet);
    // Set before the share, because the note is checked for its button as soon as it appears.
    rt->device().setCanOpenFolder(false);
    sharePaused();
    ASSERT_TRUE(rt->runUntil([&] { return toast() != nullptr; }, 60));
    EXPECT_EQ(toast()->node().find("Box/OpenFolder"), nullptr);
}

} // namespace
} // namespace tavik
