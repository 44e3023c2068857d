// What the flow does to the player record: new game, continue and registration, in their
// orders; and the controller's creation rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/GameComponents.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneManager.h"

#include "record/SaveDataHelper.h"
#include "tests/game/GameFlowFixture.h"

namespace tavik {
namespace {

using testing::GameFlow;
using GC = GameController;

// The checks here are EXPECTs because a gtest ASSERT cannot be used in a function that returns a
// value. A missing or unreadable record therefore still yields a default SaveData, and the
// caller's comparisons go on to fail instead of the test crashing.
SaveData storedRecord() {
    auto text = services().prefs->get(SaveDataHelper::SaveDataName);
    EXPECT_TRUE(text.has_value());
    // The stored text as it is: these records are written off the path of a real run.
    auto read = SaveData::fromJson(text.value_or(""));
    EXPECT_TRUE(read.has_value());
    return read.value_or(SaveData{});
}

// Since d refers to the live record, the values read after the call show what the reset did in
// place. The new game raises the open count from 1 to 2 and keeps it, while the name, semester and
// stats go back to their starting values.
TEST_F(GameFlow, NewGameResetsBacksUpAndSavesThenGoesToRegistration) {
    SaveData& d = record().CurrentSaveData;
    d.Name = "Budi";
    d.Semester = 4;
    // None of these equals 50, so each of the five stats shows by itself whether it was reset.
    d.Stats = {10, 20, 30, 40, 90};
    d.countOpen = 1;
    d.mitaEvent = "0101";
    d.Language = "English";
    game->StateMainMenu_NewGame();

    EXPECT_EQ(d.countOpen, 2);
    EXPECT_EQ(d.Stats, (std::vector<int>{50, 50, 50, 50, 50}));
    EXPECT_EQ(d.Name, "Jomblo Hakiki");
    EXPECT_EQ(d.Semester, 1);
    EXPECT_EQ(d.mitaEvent, "0101") << "what belongs to the player stays";
    EXPECT_EQ(d.Language, "English");
    // The backup and the store both see the record after the reset.
    SaveData backup = record().PreviousSaveData();
    EXPECT_EQ(backup.Name, "Jomblo Hakiki");
    EXPECT_EQ(backup.Stats, d.Stats);
    // The whole text is compared, so a field changed in the live record after the save would show
    // up here.
    EXPECT_EQ(services().prefs->get("tavik"), d.toJson());
    EXPECT_EQ(services().prefs->get("lang"), "English");
    // No frame runs after the call, so the change of state is only requested: the target is read
    // from the next state, not the current one.
    EXPECT_EQ(game->stateLoading_currentState, GC::LOADING_STATE_LOAD_PENDAFTARAN);
    EXPECT_EQ(game->stateManager_nextState, GC::STATE_LOADING);
}

// The count is stored as 1 and must be 2 both in memory and in the store. Continuing reads the
// stored record over the live one, so a count raised only in memory would fall back to 1 at the
// reload.
TEST_F(GameFlow, ContinueStoresTheRaisedOpenCountBeforeTheRecordIsReadBack) {
    SaveData& d = record().CurrentSaveData;
    d.Name = "Budi";
    d.Gender = "COWOK";
    d.Language = "English";
    d.Semester = 3;
    d.Day = 12;
    d.CurrentEventID = "12.000001";
    d.countOpen = 1;
    record().Save();
    game->StateMainMenu_LoadGame();

    EXPECT_EQ(d.countOpen, 2) << "the reloaded record carries the raised count";
    EXPECT_EQ(storedRecord().countOpen, 2);
    EXPECT_EQ(d.Name, "Budi") << "the stored run replaced the reset";
    EXPECT_EQ(d.Semester, 3);
    EXPECT_EQ(d.Day, 12);
    EXPECT_EQ(record().PreviousSaveData().Day, 12) << "the backup is taken after the reload";
    EXPECT_EQ(game->lastCharacterName, "loadgame");
    EXPECT_EQ(game->stateLoading_currentState, GC::LOADING_STATE_LOAD_GAMEPLAY);
    EXPECT_EQ(game->stateManager_nextState, GC::STATE_LOADING);
}

// One form entry and the texts expected in the record: gender 1 becomes "COWOK", and the month
// becomes its plain decimal text, so 1 is stored as "1" and not "01".
struct IdentityCase {
    int gender;
    int birthmonth;
    const char* storedGender;
    const char* storedMonth;
};

class Registration : public GameFlow, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(Registration, StoresTheIdentityBacksUpSavesAndGoesToGameplay) {
    const IdentityCase& c = GetParam();
    game->StateRegister_Register("Sari", "SMA 7", c.gender, c.birthmonth);
    const SaveData& d = record().CurrentSaveData;
    EXPECT_EQ(d.Name, "Sari");
    EXPECT_EQ(d.SchoolName, "SMA 7");
    EXPECT_EQ(d.Gender, c.storedGender);
    EXPECT_EQ(d.birthmonth, c.storedMonth);
    EXPECT_EQ(record().PreviousSaveData().Name, "Sari");
    EXPECT_EQ(record().PreviousSaveData().Gender, c.storedGender);
    EXPECT_EQ(storedRecord().Name, "Sari");
    EXPECT_TRUE(record().IsSaveExist());
    EXPECT_EQ(game->stateLoading_currentState, GC::LOADING_STATE_LOAD_GAMEPLAY);
    EXPECT_EQ(game->stateManager_nextState, GC::STATE_LOADING);
}

// The same identity must reach the live record, the store and the backup, but the flow must not
// move. Both flow fields are noted right before the call and no frame runs after it, so a
// difference could only come from the update itself.
TEST_P(Registration, TheProfileEditWritesTheSameAndStaysOnTheScreen) {
    const IdentityCase& c = GetParam();
    rt.runFrames(3);
    const int step = game->stateLoading_currentState;
    const int next = game->stateManager_nextState;
    game->stateRegister_Update("Sari", "SMA 7", c.gender, c.birthmonth);
    EXPECT_EQ(record().CurrentSaveData.Gender, c.storedGender);
    EXPECT_EQ(record().CurrentSaveData.birthmonth, c.storedMonth);
    EXPECT_EQ(storedRecord().Gender, c.storedGender);
    EXPECT_EQ(record().PreviousSaveData().birthmonth, c.storedMonth);
    EXPECT_EQ(game->stateLoading_currentState, step);
    EXPECT_EQ(game->stateManager_nextState, next);
}

// Besides 1 and 0, the values 2 and -1 check that a gender outside the expected pair is still
// stored as "CEWEK".
INSTANTIATE_TEST_SUITE_P(Genders, Registration,
                         ::testing::Values(IdentityCase{1, 12, "COWOK", "12"},
                                           IdentityCase{0, 1, "CEWEK", "1"}, IdentityCase{2, 7, "CEWEK", "7"},
                                           IdentityCase{-1, 3, "CEWEK", "3"}));

TEST_F(GameFlow, TheControllerIsSingleKeepsTheScreenOnAndSurvivesSceneChanges) {
    EXPECT_TRUE(game->justOpen);
    EXPECT_TRUE(rt.device().screenSleepNever());
    EXPECT_TRUE(game->node().survives());
    ASSERT_NE(game->SaveData(), nullptr);
    EXPECT_EQ(game->SaveData(), game->node().getComponent<SaveDataHelper>());

    Node& second = rt.world().createNode({.name = "SecondController"});
    second.addComponent<SaveDataHelper>();
    second.addComponent<GameController>();
    // The handle is taken while the node still exists. After the frame the reference may point at
    // a destroyed node, whereas the handle can still be looked up and gives null.
    NodeHandle secondHandle = second.handle();
    rt.runFrames(1);
    EXPECT_EQ(rt.world().get(secondHandle), nullptr) << "a later controller removes its own node";
    EXPECT_EQ(GameController::Instance(), game);
    EXPECT_EQ(game->stateManager_currentState, GC::STATE_LOGO);
}

// Compares the table read from the scene with the one built in code, so a change to only one of
// them fails here.
TEST_F(GameFlow, TheFirstSceneGivesTheBandTable) {
    EXPECT_EQ(record().RequirementData, SaveDataHelper::defaultRequirementData());
    EXPECT_EQ(record()._startSemester, 1);
}

// Walks the flow from the main menu through registration and the tutorial to the first event, then
// back. The language is set before the new game because the reset keeps it, and the script path is
// put together from it: English, gender 1 and semester 1 give "TXT/English/COWOK_SEMESTER_1".
TEST_F(GameFlow, GameplayLoadsTheScriptAndPicksTheFirstEvent) {
    toMainMenu();
    record().CurrentSaveData.Language = "English";
    game->StateMainMenu_NewGame();
    ASSERT_TRUE(runUntilState(GC::STATE_REGISTER));
    game->StateRegister_Register("Budi", "SMA 1", 1, 5);
    ASSERT_TRUE(runUntilState(GC::STATE_GAMEPLAY));
    EXPECT_TRUE(game->inGameRoot()->activeSelf());
    // A first semester that has not begun opens the tutorial and waits for it.
    ASSERT_TRUE(runUntil([&] { return game->stateGameplay_state == GC::STATE_GAMEPLAY_TUTORIAL_WAIT; }, 5));
    // Ten further frames show that the wait holds until endTutorial is called and does not run out
    // by itself.
    rt.runFrames(10);
    EXPECT_EQ(game->stateGameplay_state, GC::STATE_GAMEPLAY_TUTORIAL_WAIT);
    ASSERT_TRUE(game->gameplay_loadingHandle[0].has_value()) << "the script waits in slot 0";
    game->endTutorial();
    ASSERT_TRUE(runUntil([&] { return game->stateGameplay_state == GC::STATE_GAMEPLAY_READY; }, 10));
    EXPECT_EQ(game->gameplay_activeEvent().EventID, "1.000001");
    EXPECT_EQ(game->story().scriptPath(), "TXT/English/COWOK_SEMESTER_1");
    EXPECT_TRUE(game->StateGameplay_LoadingDone());

    game->StateGameplay_LoadMainMenu();
    ASSERT_TRUE(runUntilState(GC::STATE_MAINMENU));
    EXPECT_FALSE(rt.scenes().isLoaded("UI_InGameMenu"));
}

// The stored run is in semester 1 with cheatSemester 2, and gameplay must begin in 2. The save has
// to come before the load, which reads the stored record back over these fields.
TEST_F(GameFlow, GameplayTakesTheDevelopersSemester) {
    toMainMenu();
    SaveData& d = record().CurrentSaveData;
    d.Language = "English";
    d.Gender = "COWOK";
    d.Name = "Budi";
    d.Semester = 1;
    d.Day = 1;
    d.cheatSemester = 2;
    d.CurrentEventID = "1.000001";
    record().Save();
    game->StateMainMenu_LoadGame();
    ASSERT_TRUE(runUntilState(GC::STATE_GAMEPLAY));
    EXPECT_EQ(d.Semester, 2);
}

// Writes one small scene per bad table, loads each and expects a refusal that names the field and
// the reason. The large numbers are picked to look valid once cut to 32 bits: 4294967298 is 2^32 +
// 2 and would become stat 2, and 4294967396 is 2^32 + 100 and would become the maximum 100.
TEST(BandTableField, ABadRowStopsTheSceneWithTheFieldNamed) {
    namespace fs = std::filesystem;
    struct Case {
        const char* scene;
        const char* rows;
        const char* reason;
    };
    // Numbers beyond an int once wrapped round to a valid stat or band.
    const Case cases[] = {
        {"BadBand", R"([{"StatusType": "Luck", "MinMaxValue": [0, 100]}])", "StatusType must be one of"},
        {"Upside", R"([{"StatusType": 2, "MinMaxValue": [90, 10]}])", "minimum above its maximum"},
        {"WrappedType", R"([{"StatusType": 4294967298, "MinMaxValue": [0, 100]}])",
         "StatusType 4294967298 is not 0..4"},
        {"WrappedBand", R"([{"StatusType": 2, "MinMaxValue": [0, 4294967396]}])",
         "MinMaxValue must be [min, max]"},
    };
    fs::path root = fs::temp_directory_path() / "tavik-band-table";
    fs::create_directories(root / "Scenes");
    // The rows are pasted in as they stand, so they must be valid JSON for the load to get as far
    // as the field's own checks. Each stream is a temporary, closed at the end of its statement,
    // so the file is complete before it is loaded.
    for (const Case& c : cases)
        std::ofstream(root / "Scenes" / (std::string(c.scene) + ".json"))
            << R"({"nodes": [{"name": "Holder", "components": [{"type": "SaveDataHelper", "RequirementData": )"
            << c.rows << "}]}]}";
    log::setStderr(false);
    {
        // The block destroys the runtime before logging is switched back on and its asset folder
        // is deleted. The game is not booted here, so the component types the scenes name are
        // registered by hand before the first load.
        HeadlessRuntime rt({.assetRoot = root});
        registerGameComponents(ComponentRegistry::global());
        for (const Case& c : cases) {
            std::string error;
            EXPECT_FALSE(rt.scenes().loadNow(c.scene, &error)) << c.scene;
            EXPECT_NE(error.find("SaveDataHelper.RequirementData"), std::string::npos) << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            EXPECT_EQ(rt.world().findByName("Holder", true), nullptr) << "nothing of a broken scene is built";
        }
    }
    log::setStderr(true);
    fs::remove_all(root);
}

} // namespace
} // namespace tavik
