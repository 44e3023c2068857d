// A stored run the game cannot play as it stands: with a language it does not speak it plays in
// the chosen one, and with a value out of its range it is set aside and the menu starts afresh.
#include <gtest/gtest.h>

#include "core/GameBoot.h"
#include "core/GameController.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"
#include "presentation/ContentErrorPanel.h"
#include "record/SaveDataHelper.h"
#include "services/RecordSetAsideNote.h"
#include "tests/record/RecordSamples.h"

namespace tavik {
namespace {

using GC = GameController;

class StoredRecord : public ::testing::Test {
protected:
    StoredRecord() { log::setStderr(false); }
    ~StoredRecord() override { log::setStderr(true); }

    // A run in semester 1 of the English script of the test folder, stored before the start.
    static SaveData run() {
        SaveData d = testing::typicalRecord();
        d.Semester = 1;
        d.Day = 1;
        d.CurrentEventID = "1.000001";
        d.ClearedEventIds = {"1.000001"};
        d.UnfinishedRandomEventIds.clear();
        return d;
    }
    // The main menu of the test folder, which reads the stored record as the game's menu does
    // on its first frame.
    GameController* bootToMenu(SaveDataHelper::LoadResult expected) {
        EXPECT_TRUE(bootGame(rt));
        GameController* game = GameController::Instance();
        EXPECT_TRUE(rt.runUntil([&] { return game->stateManager_currentState == GC::STATE_MAINMENU; }, 600));
        EXPECT_EQ(game->SaveData()->Load(), expected);
        return game;
    }

    log::Capture capture{log::Level::Info};
    HeadlessRuntime rt{HeadlessOptions{.assetRoot = TAVIK_TEST_DATA, .seed = 5}};
};

TEST_F(StoredRecord, AnUnknownLanguageIsPlayedInTheChosenOneOnEveryContinue) {
    SaveData stored = run();
    stored.Language = "Klingon";
    rt.memoryPrefs().set("tavik", stored.toJson());
    rt.memoryPrefs().set("lang", "English");
    GameController* game = bootToMenu(SaveDataHelper::LoadResult::Loaded);
    ASSERT_NE(game, nullptr);
    for (int visit = 0; visit < 2; ++visit) {
        game->StateMainMenu_LoadGame();
        ASSERT_TRUE(rt.runUntil([&] { return game->stateManager_currentState == GC::STATE_GAMEPLAY; }, 600));
        rt.runFrames(30);
        EXPECT_EQ(ContentErrorPanel::find(rt.world()), nullptr) << capture.text();
        EXPECT_EQ(game->SaveData()->CurrentSaveData.Language, "English");
        EXPECT_EQ(game->SaveData()->CurrentSaveData.Name, stored.Name);
        EXPECT_TRUE(capture.contains("gameplay: semester 1")) << capture.text();
        game->StateGameplay_LoadMainMenu();
        ASSERT_TRUE(rt.runUntil([&] { return game->stateManager_currentState == GC::STATE_MAINMENU; }, 600));
        EXPECT_EQ(game->SaveData()->Load(), SaveDataHelper::LoadResult::Loaded);
    }
    EXPECT_FALSE(rt.memoryPrefs().get("tavik.unreadable")) << "the run itself was fine";
    EXPECT_EQ(SaveData::fromJson(rt.memoryPrefs().get("tavik").value_or(""))->Language, "English");
}

TEST_F(StoredRecord, ARunOutOfRangeIsSetAsideAndNotOfferedToContinue) {
    SaveData stored = run();
    stored.Gender = "X";
    rt.memoryPrefs().set("tavik", stored.toJson());
    GameController* game = bootToMenu(SaveDataHelper::LoadResult::Unreadable);
    ASSERT_NE(game, nullptr);
    rt.runFrames(30);
    EXPECT_EQ(rt.memoryPrefs().get("tavik.unreadable"), stored.toJson());
    EXPECT_TRUE(capture.contains("Gender is neither COWOK nor CEWEK")) << capture.text();
    EXPECT_FALSE(game->SaveData()->IsSaveExist()) << "a fresh start";
    EXPECT_NE(game->SaveData()->CurrentSaveData.Gender, "X");

    // The player is told, once, in their language.
    RecordSetAsideNote* note = RecordSetAsideNote::find(rt.world());
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->shown());
    EXPECT_EQ(note->message().rfind("Simpanan permainan kamu tidak bisa dibaca", 0), 0u) << note->message();
    EXPECT_TRUE(rt.world().find("RecordSetAsideNote/Box")->activeInHierarchy());
    rt.runSeconds(RecordSetAsideNote::SHOW_SECONDS + 1);
    EXPECT_FALSE(note->shown());
    EXPECT_FALSE(rt.world().find("RecordSetAsideNote/Box")->activeInHierarchy());
    // Reading the same text again (the menu again) neither sets it aside twice nor tells again.
    EXPECT_EQ(game->SaveData()->Load(), SaveDataHelper::LoadResult::Unreadable);
    rt.runFrames(5);
    EXPECT_FALSE(rt.memoryPrefs().get("tavik.unreadable.2"));
    EXPECT_EQ(note->shownCount(), 1);
    // Another unreadable text is told again, in the chosen language.
    rt.memoryPrefs().set("lang", "Korea");
    rt.memoryPrefs().set("tavik", "{broken");
    EXPECT_EQ(game->SaveData()->Load(), SaveDataHelper::LoadResult::Unreadable);
    rt.runFrames(2);
    EXPECT_EQ(note->shownCount(), 2);
    EXPECT_EQ(note->message().rfind("저장된 게임을 읽을 수 없어", 0), 0u) << note->message();
}

} // namespace
} // namespace tavik
