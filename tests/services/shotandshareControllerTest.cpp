// The screenshot share's parts that no in-game button reaches: the image share of scene buttons
// with its time-stamped files, the cleaning of the data folder, the file name rule, and the
// older sharer.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessRuntime.h"
#include "services/ShareToast.h"
#include "services/nativeShare.h"
#include "services/shotandshareController.h"
#include "tests/support/FrameCapture.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using testing::FrameCapture;

// Empties the folder as well as creating it, so files left by an earlier run can't satisfy an
// existence check or add to a picture count. Folders are told apart only by name, so two uses of
// one name would wipe each other.
fs::path freshDir(const std::string& name) {
    fs::path dir = fs::path(::testing::TempDir()) / "tavik-share" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

// The member order matters: the runtime's options take the data folder and the address of the
// capture, so both are declared, and therefore built, before it. Destruction runs in reverse, so
// the runtime goes while the capture it points to still exists.
class Sharer : public ::testing::Test {
protected:
    Sharer()
        : data(freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name())),
          rt(HeadlessOptions{.dataDir = data, .capture = &capture}) {
        log::setStderr(std::getenv("TAVIK_TEST_LOG") != nullptr);
        capture.attach(rt.world());
        // Fixes the clock before any share starts; the expected file names below are built from
        // this moment.
        rt.device().setNow(LocalDateTime{2026, 12, 24, 9, 5, 2});
        sharer = shotandshareController::Instance();
    }
    ~Sharer() override { log::setStderr(true); }
    // Returns a reference to the runtime's own list, so a wait condition that calls it again sees
    // requests added since.
    const std::vector<ShareRequest>& shares() { return rt.shareSheet().requests(); }

    fs::path data;
    FrameCapture capture{1};
    HeadlessRuntime rt;
    shotandshareController* sharer = nullptr;
};

// The cases cover zero padding (day 3, hour 9), the last second of a day and midnight, which reads
// 00:00:00.
TEST(ShotAndShareNames, TheTimeStampedNameIsDayMonthYearThenTheTimeWithColons) {
    struct Case {
        LocalDateTime when;
        const char* name;
        const char* expected;
    };
    for (const Case& c :
         {Case{{2026, 12, 24, 9, 5, 2}, "screenshot.png", "24-12-2026_09:05:02_screenshot.png"},
          Case{{2027, 1, 3, 23, 59, 59}, "shot.png", "03-01-2027_23:59:59_shot.png"},
          Case{{2026, 7, 1, 0, 0, 0}, "screenshot.png", "01-07-2026_00:00:00_screenshot.png"}})
        EXPECT_EQ(shotandshareController::TimeStampedName(c.when, c.name), c.expected);
}

// A rejected name is replaced whole, not trimmed to its last part: "../outside.png" gives
// "screenshot.png", not "outside.png". Spaces are allowed; both kinds of slash, the dot names and
// the empty name are not.
TEST(ShotAndShareNames, ANameThatIsNotAPlainFileNameFallsBackToTheDefault) {
    struct Case {
        const char* name;
        const char* used;
    };
    for (const Case& c :
         {Case{"shot.png", "shot.png"}, Case{"my shot.png", "my shot.png"},
          Case{"../outside.png", "screenshot.png"}, Case{"sub/shot.png", "screenshot.png"},
          Case{"/etc/shot.png", "screenshot.png"}, Case{"..", "screenshot.png"}, Case{".", "screenshot.png"},
          Case{"", "screenshot.png"}, Case{"back\\slash.png", "screenshot.png"}})
        EXPECT_EQ(shotandshareController::PlainFileName(c.name), c.used) << c.name;
}

TEST_F(Sharer, TheSingletonSurvivesAndItsScreenIsTheCanvas) {
    ASSERT_NE(sharer, nullptr);
    EXPECT_TRUE(sharer->node().survives());
    EXPECT_EQ(shotandshareController::Instance(), sharer);
    EXPECT_EQ(sharer->width(), 1080.0f);
    EXPECT_EQ(sharer->height(), 1920.0f);
}

TEST_F(Sharer, TheImageShareWritesATimeStampedPngAndSharesItWithTheStoreText) {
    sharer->Screenshot();
    ASSERT_TRUE(rt.runUntil([&] { return !shares().empty(); }, 60));
    const fs::path file = data / "24-12-2026_09:05:02_screenshot.png";
    ASSERT_EQ(capture.requests().size(), 1u);
    EXPECT_TRUE(capture.requests()[0].file.empty()) << "the pixels are asked for, not a file";
    EXPECT_EQ(FrameCapture::read(file), "png 9x16") << "the captured picture, encoded";
    // By the time the share goes out, only the finished name may be left in the folder.
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
    const ShareRequest& r = shares()[0];
    EXPECT_EQ(r.text, "Download Tavik here: https://tavik.example/download");
    EXPECT_EQ(r.file, file);
    EXPECT_EQ(r.link, "");
    EXPECT_EQ(r.subject, "Tavik");
    EXPECT_EQ(r.contentType, "image/png");
    EXPECT_TRUE(r.chooser);
    EXPECT_EQ(r.chooserTitle, "Select sharing app");
}

// The name is only as fine as a second, so the second picture lands on the first one's file. Both
// share requests must still go out, each naming that file.
TEST_F(Sharer, TwoImageSharesWithinOneSecondWriteTheSameFile) {
    sharer->Screenshot();
    rt.runFrames(1);
    sharer->Screenshot();
    ASSERT_TRUE(rt.runUntil([&] { return shares().size() == 2; }, 60));
    EXPECT_EQ(shares()[0].file, shares()[1].file);
    int pictures = 0;
    for (const auto& e : fs::directory_iterator(data))
        pictures += e.path().extension() == ".png";
    EXPECT_EQ(pictures, 1);
}

TEST_F(Sharer, AnImageShareWhosePictureNeverComesEndsInTheFailureNote) {
    capture.setFrames(-1);
    sharer->Screenshot();
    // Runs half a second past the sharer's own limit, so the time-out has passed when the checks
    // are made.
    rt.runSeconds(shotandshareController::SHARE_WAIT_SECONDS + 0.5);
    EXPECT_TRUE(shares().empty());
    EXPECT_NE(rt.world().findByName("ShareToast"), nullptr);
}

TEST_F(Sharer, ClearingDeletesOnlyThePngFilesDirectlyInTheDataFolder) {
    const std::vector<fs::path> gone = {data / "screenshot.png", data / "24-12-2026_09:05:02_screenshot.png",
                                        data / "other picture.png"};
    // Near misses: another case of the extension, a file simply called "png", a picture one folder
    // down, ".png" in the middle of a name, and a folder whose own name ends in .png.
    const std::vector<fs::path> kept = {data / "tavik.log",
                                        data / "tavik.db",
                                        data / "shot.PNG",
                                        data / "png",
                                        data / "sub" / "deep.png",
                                        data / "notes.png.txt",
                                        data / "folder.png" / "inside.txt"};
    for (const fs::path& f : gone)
        touch(f);
    for (const fs::path& f : kept)
        touch(f);
    // A folder beside the data folder, so the link leads out of the area being cleaned.
    const fs::path outside = freshDir("outside") / "target.png";
    touch(outside);
    fs::create_symlink(outside, data / "link.png");

    sharer->Clear_SavedScreenShots();
    for (const fs::path& f : gone)
        EXPECT_FALSE(fs::exists(f)) << f;
    for (const fs::path& f : kept)
        EXPECT_TRUE(fs::exists(f)) << f;
    // symlink_status looks at the link itself. A plain exists(path) would follow it and report the
    // target, which is still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "link.png"))) << "the link goes";
    EXPECT_TRUE(fs::exists(outside)) << "what it pointed at stays";
}

TEST_F(Sharer, AnUnsafeScreenshotNameStillCapturesInsideTheDataFolder) {
    sharer->ScreenshotName = "../escaped.png";
    sharer->ShareScreenshotWithText("hi");
    // No frame has run yet, so the capture must be requested within the call itself.
    ASSERT_EQ(capture.requests().size(), 1u);
    EXPECT_EQ(capture.requests()[0].file, data / "screenshot.png");
    ASSERT_TRUE(rt.runUntil([&] { return !shares().empty(); }, 60));
    // This is where "../escaped.png" would have landed, one level above the data folder.
    EXPECT_FALSE(fs::exists(data.parent_path() / "escaped.png"));
}

TEST_F(Sharer, TheOlderSharerSharesAtOnceWithoutWaitingAndTellsItsDiagnosticLabel) {
    // The label has to exist before the first Instance() call, because becoming active is what
    // empties it.
    Node& labelNode = rt.world().createNode({.name = "debugText"});
    labelNode.addComponent<Label>().setText("old text");
    nativeShare* old = nativeShare::Instance();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(labelNode.getComponent<Label>()->text(), "") << "emptied when it becomes active";

    old->ShareScreenshotWithText("look");
    // Checked with no frame run since the call, so a sharer that waited for the picture would fail
    // here.
    ASSERT_EQ(shares().size(), 1u) << "at once";
    const ShareRequest& r = shares()[0];
    EXPECT_EQ(r.text, "look");
    EXPECT_EQ(r.file, data / "screenshot.png");
    EXPECT_FALSE(r.fileExisted) << "it never waits for the capture";
    EXPECT_EQ(r.contentType, "image/png");
    EXPECT_TRUE(r.chooser);
    EXPECT_EQ(r.chooserTitle, "") << "the chooser's title is the subject, empty here";
    // The two notes are appended with no separator; "old text" is missing because of the emptying
    // above.
    EXPECT_EQ(labelNode.getComponent<Label>()->text(), "before call intentafter call intent");
    ASSERT_EQ(capture.requests().size(), 1u);
    EXPECT_EQ(capture.requests()[0].file, data / "screenshot.png");
}

// The note's path as a desktop's player reads it: the home folder as "~", nothing else changed.
TEST(ShareToastTexts, TheHomeFolderReadsAsATildeAndAFailedClipboardIsNotClaimed) {
    const char* before = std::getenv("HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer only
    // tells whether HOME was set at all.
    const std::string saved = before ? before : "";
    setenv("HOME", "/home/budi", 1);
    using Id = ScreenLanguage::Id;
    EXPECT_EQ(ShareToast::sharedText(Id::English, "/home/budi/.local/share/tavik/screenshot.png"),
              "Screenshot saved:\n~/.local/share/tavik/screenshot.png\nThe share text is on the clipboard.");
    // "/home/budiman" begins with "/home/budi" but is another folder, so the match must end at a
    // path separator. Passing false drops the clipboard line.
    EXPECT_EQ(ShareToast::sharedText(Id::English, "/home/budiman/screenshot.png", false),
              "Screenshot saved:\n/home/budiman/screenshot.png");
    EXPECT_EQ(ShareToast::sharedText(std::nullopt, "/tmp/screenshot.png"),
              "Tangkapan layar disimpan:\n/tmp/screenshot.png\nTeks untuk dibagikan sudah ada di papan klip.")
        << "no language: the game's own, Indonesian";
    // Restores HOME for later tests in the process, keeping unset distinct from empty. The checks
    // above are EXPECT, which don't return early, so a failed one still gets here.
    if (before)
        setenv("HOME", saved.c_str(), 1);
    else
        unsetenv("HOME");
}

} // namespace
} // namespace tavik
