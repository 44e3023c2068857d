// A story script that cannot be loaded stops the step: the record stays as it was, the log and
// a panel say which script and why, and the panel's button leads back to the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"
#include "presentation/ContentErrorPanel.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using GC = GameController;

class ContentError : public ::testing::Test {
protected:
    void SetUp() override {
        log::setStderr(false);
        // ctest runs the tests of this file side by side: each has its own folder.
        root = fs::temp_directory_path() / (std::string("tavik-content-error-") +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::copy(TAVIK_TEST_DATA, root, fs::copy_options::recursive);
        // Semester 2 has no script; semester 3's is over the size a text asset may have;
        // semester 4's is an empty list; semester 5's is an empty file; semester 6's rows are
        // not objects.
        std::ofstream(root / "TXT/English/COWOK_SEMESTER_3.json").put('{');
        fs::resize_file(root / "TXT/English/COWOK_SEMESTER_3.json", 17u << 20);
        std::ofstream(root / "TXT/English/COWOK_SEMESTER_4.json") << R"({"data":[]})";
        std::ofstream(root / "TXT/English/COWOK_SEMESTER_5.json");
        std::ofstream(root / "TXT/English/COWOK_SEMESTER_6.json") << R"({"data":["9.000001",[]]})";
    }
    void TearDown() override {
        log::setStderr(true);
        fs::remove_all(root);
    }

    // Boots the game and continues a stored run of the given semester and language.
    GameController* continueRun(HeadlessRuntime& rt, int semester, const std::string& language) {
        EXPECT_TRUE(bootGame(rt));
        GameController* game = GameController::Instance();
        EXPECT_TRUE(rt.runUntil([&] { return game->stateManager_currentState == GC::STATE_MAINMENU; }, 600));
        SaveData& d = game->SaveData()->CurrentSaveData;
        d.Name = "Budi";
        d.Gender = "COWOK";
        d.Language = language;
        d.Semester = semester;
        d.Day = 9;
        d.CurrentEventID = "9.000001";
        d.ClearedEventIds = {"1.000001", "9.000001"};
        game->SaveData()->Save();
        game->StateMainMenu_LoadGame();
        EXPECT_TRUE(rt.runUntil([&] { return game->stateManager_currentState == GC::STATE_GAMEPLAY; }, 600));
        return game;
    }

    fs::path root;
};

TEST_F(ContentError, AScriptThatCannotLoadKeepsTheRecordAndOffersTheMainMenu) {
    struct Case {
        int semester;
        const char* language;
        const char* path;
        const char* reason;
        int row = 0; // of the content error in the log
    };
    const Case cases[] = {
        {2, "English", "TXT/English/COWOK_SEMESTER_2", "no such file"},
        {3, "English", "TXT/English/COWOK_SEMESTER_3", "too large"},
        {5, "English", "TXT/English/COWOK_SEMESTER_5", "the file is empty"},
        {6, "English", "TXT/English/COWOK_SEMESTER_6", "a row is an object", 1},
        // A stored language the game does not speak is played in the chosen one (here none, so
        // Indonesian, whose script the test folder lacks): no path is built from it.
        {1, "../English", "TXT/Indonesia/COWOK_SEMESTER_1", "no such file"},
    };
    for (const auto& c : cases) {
        log::Capture capture(log::Level::Info);
        HeadlessRuntime rt({.assetRoot = root});
        GameController* game = continueRun(rt, c.semester, c.language);
        ASSERT_NE(game, nullptr);
        const auto stored = rt.memoryPrefs().get("tavik");
        const SaveData live = game->SaveData()->CurrentSaveData;

        ASSERT_TRUE(rt.runUntil([&] { return ContentErrorPanel::find(rt.world()) != nullptr; }, 10))
            << c.path;
        rt.runFrames(30);
        EXPECT_EQ(rt.memoryPrefs().get("tavik"), stored) << c.path;
        EXPECT_EQ(game->SaveData()->CurrentSaveData, live) << c.path;
        EXPECT_EQ(game->stateManager_currentState, GC::STATE_GAMEPLAY) << "the run is not carried on";
        EXPECT_EQ(capture.text().find("ended"), std::string::npos) << capture.text();
        EXPECT_TRUE(capture.contains(std::string(c.path) + ":" + std::to_string(c.row) + ":"))
            << capture.text();
        EXPECT_TRUE(capture.contains(c.reason)) << capture.text();
        const std::string& message = ContentErrorPanel::find(rt.world())->message();
        EXPECT_NE(message.find(c.path), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;

        // The panel's button, tapped where it is drawn, leads to the main menu.
        Node* button = rt.world().find("ContentErrorPanel/Box/Button");
        ASSERT_NE(button, nullptr);
        RectF r = button->canvasRect();
        rt.press({r.x + r.width / 2, r.y + r.height / 2});
        EXPECT_TRUE(rt.runUntil([&] { return game->stateManager_currentState == GC::STATE_MAINMENU; }, 600))
            << c.path;
        EXPECT_EQ(ContentErrorPanel::find(rt.world()), nullptr);
        EXPECT_EQ(rt.memoryPrefs().get("tavik"), stored) << c.path;
    }
}

// The panel speaks the player's language; the script and the reason stay as the reader gave them.
TEST_F(ContentError, ThePanelSpeaksThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* opening;
        const char* caption;
    };
    for (const Case& c : {Case{"English", "This part of the story cannot be loaded (", "Main menu"},
                          Case{"Indonesia", "Bagian cerita ini tidak dapat dimuat (", "Menu utama"},
                          Case{"Korea", "이야기의 이 부분을 불러올 수 없습니다 (", "메인 메뉴"}}) {
        SCOPED_TRACE(c.language);
        HeadlessRuntime rt({.assetRoot = root});
        continueRun(rt, 2, c.language);
        ASSERT_TRUE(rt.runUntil([&] { return ContentErrorPanel::find(rt.world()) != nullptr; }, 10));
        const std::string& message = ContentErrorPanel::find(rt.world())->message();
        EXPECT_EQ(message.rfind(c.opening, 0), 0u) << message;
        EXPECT_NE(message.find(std::string("TXT/") + c.language + "/COWOK_SEMESTER_2: no such file"),
                  std::string::npos)
            << message;
        Node* caption = rt.world().find("ContentErrorPanel/Box/Button/Label");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getComponent<Label>()->text(), c.caption);
    }
}

TEST_F(ContentError, TheBackKeyAlsoLeadsToTheMainMenu) {
    HeadlessRuntime rt({.assetRoot = root});
    GameController* game = continueRun(rt, 2, "English");
    ASSERT_TRUE(rt.runUntil([&] { return ContentErrorPanel::find(rt.world()) != nullptr; }, 10));
    rt.back();
    EXPECT_TRUE(rt.runUntil([&] { return game->stateManager_currentState == GC::STATE_MAINMENU; }, 600));
}

TEST_F(ContentError, AScriptWithAnEmptyListIsUsedUp) {
    log::Capture capture(log::Level::Info);
    HeadlessRuntime rt({.assetRoot = root});
    continueRun(rt, 4, "English");
    rt.runFrames(30);
    EXPECT_EQ(ContentErrorPanel::find(rt.world()), nullptr);
    EXPECT_TRUE(capture.contains("semester ended: the record moves to semester 5")) << capture.text();
}

} // namespace
} // namespace tavik
