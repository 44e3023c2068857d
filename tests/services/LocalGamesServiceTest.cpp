/*
 * Tests the local achievements backend at three levels: the catalogue built from the packaged
 * identifiers, LocalGamesService on its own over a memory or disk store, and the service driven
 * through the facade with its screen on a headless runtime. Answers to service calls arrive with a
 * poll, so a test makes its calls, polls once and then checks what its callbacks collected.
 * Achievements are mostly named by position, which indexes the identifier table, the catalogue and
 * the screen's rows alike. GPGSIds keeps one table for the whole process, so the tests that set it
 * put an empty one back.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/PreferenceStoreFactory.h"
#include "platform/headless/HeadlessRuntime.h"
#include "record/SaveDataHelper.h"
#include "services/AchievementsOverlay.h"
#include "services/GPGSIds.h"
#include "services/LocalGamesService.h"
#include "services/mobileStoreSocialController.h"

namespace tavik {
namespace {

using namespace achievementPos;

// Deletes what an earlier run left under this name, so a test never starts with a stored player or
// old unlocks. The folder is not created again here. Two tests must not share a name, or the later
// call wipes the other's files.
std::filesystem::path freshDir(const char* name) {
    auto dir = std::filesystem::path(::testing::TempDir()) / "tavik-local-games" / name;
    std::filesystem::remove_all(dir);
    return dir;
}

// Loads a separate table from the source tree on each call. It reaches GPGSIds only when a caller
// hands it to GPGSIds::use, as the fixture's SetUp does.
AchievementIdTable packagedIds() {
    ResourceLoader assets(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets");
    return AchievementIdTable::load(assets, GPGSIds::ASSET_PATH);
}

std::vector<LocalAchievement> catalogue() {
    return LocalAchievementCatalogue::build(packagedIds());
}

// One poll delivers all answers queued so far, in the order of the calls. The tests compare whole
// answer lists and depend on that order.
void answerAll(LocalGamesService& games) {
    games.poll(0);
}

TEST(LocalAchievementCatalogue, EveryAchievementWithItsTitleAndStepCount) {
    auto ids = packagedIds();
    auto all = LocalAchievementCatalogue::build(ids);
    // Stops the test here if entries are missing, because the loop below indexes the vector
    // directly by position.
    ASSERT_EQ(all.size(), 50u);
    struct Row {
        int position;
        const char* title;
        int steps;
    };
    // A step count of 0 marks an achievement that is unlocked in one go, while the others are
    // earned by increments.
    for (Row r : {Row{achievement_orientation, "MOS", 0}, Row{achievement_deja_vu, "Deja vu", 0},
                  Row{achievement_another_time_another_chance, "another time, another change", 2},
                  Row{achievement_learngraduaterepeat, "Learn.Graduate.Repeat", 3},
                  Row{achievement_love_theory, "Love Theory", 5},
                  Row{achievement_to_be_continued, "To Be Continued..", 0},
                  Row{achievement_jomblo_newbie, "Jomblo Newbie", 0},
                  Row{achievement_pertapa_jomblo, "Pertapa Jomblo", 0},
                  Row{achievement_i_can_see_the_game_over, "I Can See the Game Over", 10},
                  Row{achievement_maknyuss, "Maknyuss", 0}}) {
        SCOPED_TRACE(r.title);
        EXPECT_EQ(all[r.position].id, ids.at(r.position));
        EXPECT_EQ(all[r.position].title, r.title);
        EXPECT_EQ(all[r.position].totalSteps, r.steps);
    }
    // The rows above check ten titles by value; this loop makes sure that none of the rest came
    // out empty.
    for (const auto& a : all)
        EXPECT_FALSE(a.title.empty()) << a.id;
}

TEST(LocalGamesService, LocalPlayerSignsInAndOutWithOneIdPerInstallation) {
    LocalGamesService games(std::make_unique<MemoryPreferenceStore>(), catalogue());
    const std::string installation = games.installationPlayerId();
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the id has this prefix.
    EXPECT_EQ(installation.rfind("local-", 0), 0u);
    // The installation has its id before anyone signs in, but playerId stays empty until then and
    // is empty again after signing out.
    EXPECT_EQ(games.playerId(), "");
    std::vector<bool> answers;
    games.signIn([&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty()); // the answer comes with the next poll, as a phone's would
    answerAll(games);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(games.authenticated());
    EXPECT_EQ(games.playerId(), installation);
    games.signOut();
    EXPECT_FALSE(games.authenticated());
    EXPECT_EQ(games.playerId(), "");

    // A refused sign-in is still answered, with false, so a caller waiting on the callback is not
    // left hanging.
    games.setSignInRefused(true);
    games.signIn([&](bool ok) { answers.push_back(ok); });
    answerAll(games);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(games.authenticated());
}

TEST(LocalGamesService, UnlocksAndStepsNeedASignedInPlayerAndAKnownAchievement) {
    LocalGamesService games(std::make_unique<MemoryPreferenceStore>(), catalogue());
    const std::string loveTheory = packagedIds().at(achievement_love_theory);
    const std::string coop = packagedIds().at(achievement_coop);
    std::vector<bool> answers;
    auto note = [&](bool ok) { answers.push_back(ok); };

    log::Capture warnings(log::Level::Warning);
    // Signed out, both calls get an answer of false and the state does not move, so nothing is
    // kept back for a later sign-in.
    games.unlock(coop, note);
    games.increment(loveTheory, 1, note);
    answerAll(games);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(games.state(coop), (LocalGamesService::AchievementState{false, 0}));
    EXPECT_TRUE(warnings.contains("no player is signed in"));

    games.signIn({});
    answerAll(games);
    // Drops the two refusals, so the next five answers match the five calls below one to one:
    // known unlock, unknown id, steps on an achievement without steps, zero steps, and three valid
    // steps.
    answers.clear();
    games.unlock(coop, note);
    games.unlock("tavik.local.ach.99", note);
    games.increment(coop, 1, note);       // not counted in steps
    games.increment(loveTheory, 0, note); // nothing to add
    games.increment(loveTheory, 3, note);
    answerAll(games);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(games.state(coop), (LocalGamesService::AchievementState{true, 0}));
    EXPECT_EQ(games.state(loveTheory), (LocalGamesService::AchievementState{false, 3}));
    // The last steps complete it, and more never run past the count.
    games.increment(loveTheory, 4);
    // 3 steps held plus 4 would be 7; the count stops at 5 and the achievement unlocks. No poll
    // runs before this check, so the state changes within the call and only the answer waits.
    EXPECT_EQ(games.state(loveTheory), (LocalGamesService::AchievementState{true, 5}));
}

TEST(LocalGamesService, GameServiceSharesTheIdentifiersItReadWithGPGSIds) {
    const auto dir = freshDir("for-game");
    ResourceLoader assets(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets");
    // Empties the shared table first, so identifiers found in it afterwards can only come from
    // openForGame.
    GPGSIds::use(AchievementIdTable());
    auto games = LocalGamesService::openForGame(dir, assets);
    ASSERT_EQ(games->catalogue().size(), 50u);
    EXPECT_EQ(GPGSIds::achievement_konco(), games->catalogue()[achievement_konco].id);
    EXPECT_EQ(GPGSIds::achievement_konco(), "tavik.local.ach.31");
    GPGSIds::use(AchievementIdTable());
}

TEST(LocalGamesService, KeepsItsStateAcrossARestartInItsOwnStoreFile) {
    const auto dir = freshDir("restart");
    const auto ids = packagedIds();
    std::string player;
    {
        // The block ends this service's life before the same file is opened again below, which is
        // what makes it a restart. The player id is kept outside the block for the comparison.
        auto games = LocalGamesService::open(dir, catalogue());
        player = games->installationPlayerId();
        games->signIn({});
        answerAll(*games);
        games->unlock(ids.at(achievement_tavik));
        games->increment(ids.at(achievement_i_can_see_the_game_over), 2);
        answerAll(*games); // the frame's changes go to the disk writer
    }
    EXPECT_TRUE(std::filesystem::exists(dir / LocalGamesService::STORE_FILE));
    {
        // The player's own store in the same folder is wiped the way DeleteSaveData does it.
        auto prefs = openPreferenceStore(dir);
        // The key is written in one frame and deleted in the next, so the wipe meets a store that
        // has held data. The flush completes it before the service is opened again.
        prefs->set(SaveDataHelper::SaveDataName, "{}");
        prefs->endFrame();
        prefs->deleteAll();
        prefs->endFrame();
        prefs->flush();
    }
    auto games = LocalGamesService::open(dir, catalogue());
    // The same id shows that it was read back from the file and not made anew.
    EXPECT_EQ(games->installationPlayerId(), player);
    EXPECT_FALSE(games->authenticated()); // a new session signs in again
    EXPECT_EQ(games->state(ids.at(achievement_tavik)), (LocalGamesService::AchievementState{true, 0}));
    EXPECT_EQ(games->state(ids.at(achievement_i_can_see_the_game_over)),
              (LocalGamesService::AchievementState{false, 2}));
    // An achievement that was never touched must still read as locked with no steps after the
    // reload.
    EXPECT_EQ(games->state(ids.at(achievement_coop)), (LocalGamesService::AchievementState{false, 0}));
}

// The game, its facade and the local service together, headless.
class LocalServiceGame : public ::testing::Test {
protected:
    // Points services().games at the local service, so that the facade's calls land there, and
    // keeps the previous pointer for TearDown. The record gets its defaults before the facade is
    // attached to it.
    void SetUp() override {
        GPGSIds::use(packagedIds());
        previousGames = services().games;
        services().games = &local;
        holder.DefaultInfo();
        mobileStoreSocialController::attach(&holder);
        facade = mobileStoreSocialController::Instance();
    }
    // The record and the local service die with the fixture, so the facade and services() must let
    // go of them here, before the members are destroyed.
    void TearDown() override {
        mobileStoreSocialController::attach(nullptr);
        services().games = previousGames;
        GPGSIds::use(AchievementIdTable());
    }
    // One frame, with the local service answering as the runtime has it do.
    void frame() {
        // The poll comes before the runtime's frame, so answers and state changes are already in
        // place when the screen updates. One call of frame() is then enough to see a report on the
        // screen.
        local.poll(rt.frameTime());
        rt.runFrames(1);
    }
    // Looks the screen up afresh each time and gives null when it is closed. A kept pointer would
    // dangle once the back key has removed the node.
    AchievementsOverlay* screen() {
        Node* root = rt.world().find(AchievementsOverlay::ROOT_NAME);
        return root ? root->getComponent<AchievementsOverlay>() : nullptr;
    }
    Label* label(const std::string& path) {
        Node* n = rt.world().find(std::string(AchievementsOverlay::ROOT_NAME) + "/" + path);
        return n ? n->getComponent<Label>() : nullptr;
    }
    // Row names carry two digits, so row 5 is "Row05". Rows of other pages are found too, because
    // they stay in the tree and are only inactive.
    Node* row(int i) {
        char name[8];
        std::snprintf(name, sizeof name, "%02d", i);
        return rt.world().find(std::string(AchievementsOverlay::ROOT_NAME) + "/List/Row" + name);
    }

    // Members are destroyed in reverse order, so the runtime outlives the service and the record
    // declared after it.
    HeadlessRuntime rt{{.assetRoot = std::filesystem::path(TAVIK_SOURCE_DIR) / "assets"}};
    LocalGamesService local{std::make_unique<MemoryPreferenceStore>(), catalogue()};
    GamesService* previousGames = nullptr;
    SaveDataHelper holder;
    mobileStoreSocialController* facade = nullptr;
};

TEST_F(LocalServiceGame, FacadeReportsLandInTheLocalService) {
    facade->SignIn({});
    frame();
    ASSERT_TRUE(facade->authenticated());
    EXPECT_EQ(facade->getIDSocial(), local.installationPlayerId());
    for (const char* key : {"new/1", "new/2", "new/2", "Mita_4", "MIN_KES", "day/100/null"})
        facade->checkAchievement(key);
    frame();
    // "new/1" unlocks Deja vu. "new/1" and the first "new/2" each add a step to both new-game
    // achievements, giving 2 of 2 and 2 of 3; the repeated "new/2" adds nothing.
    EXPECT_TRUE(local.state(GPGSIds::achievement_deja_vu()).unlocked);
    EXPECT_EQ(local.state(GPGSIds::achievement_another_time_another_chance()),
              (LocalGamesService::AchievementState{true, 2}));
    EXPECT_EQ(local.state(GPGSIds::achievement_learngraduaterepeat()),
              (LocalGamesService::AchievementState{false, 2}));
    EXPECT_EQ(local.state(GPGSIds::achievement_love_theory()),
              (LocalGamesService::AchievementState{false, 1}));
    EXPECT_EQ(local.state(GPGSIds::achievement_i_can_see_the_game_over()),
              (LocalGamesService::AchievementState{false, 1}));
    // 100 days alone are enough for this one but not yet for the next in the series.
    EXPECT_TRUE(local.state(GPGSIds::achievement_jomblo_expert()).unlocked);
    EXPECT_FALSE(local.state(GPGSIds::achievement_jomblo_dewa()).unlocked);
}

TEST_F(LocalServiceGame, AchievementsScreenListsEveryAchievementAndTheBackKeyClosesIt) {
    facade->showAchievementUI();
    frame();
    EXPECT_EQ(screen(), nullptr) << "signed out: the screen does not open";

    facade->SignIn({});
    frame();
    // These three keys unlock one achievement each, hence "3 of 50" below. The two "_4" keys also
    // add a step each to Love Theory, hence "2 / 5 steps".
    facade->checkAchievement("1/5/0");
    facade->checkAchievement("Lena_4");
    facade->checkAchievement("Rika_4");
    frame();
    facade->showAchievementUI();
    frame();
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(local.overlayOpen());
    ASSERT_EQ(screen()->rows().size(), 50u);
    // Ten rows to a page, so 50 rows fill exactly five pages.
    EXPECT_EQ(screen()->pageCount(), 5);
    EXPECT_EQ(label("Summary")->text(), "3 of 50 unlocked");
    EXPECT_EQ(label("Page")->text(), "1 / 5");

    struct Expect {
        int row;
        const char* title;
        const char* status;
        const char* steps; // "" for none
    };
    for (Expect e : {Expect{0, "MOS", "Unlocked", ""}, Expect{1, "Deja vu", "Locked", ""},
                     Expect{2, "another time, another change", "Locked", "0 / 2 steps"},
                     Expect{5, "Love Theory", "Locked", "2 / 5 steps"}, Expect{7, "CO-OP", "Unlocked", ""},
                     Expect{9, "Aggresive Lover", "Unlocked", ""}}) {
        SCOPED_TRACE(e.title);
        Node* r = row(e.row);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->activeInHierarchy());
        EXPECT_EQ(r->find("Title")->getComponent<Label>()->text(), e.title);
        EXPECT_EQ(r->find("Status")->getComponent<Label>()->text(), e.status);
        // An achievement without steps may have no Steps node at all; that is treated like an
        // empty text.
        Node* steps = r->find("Steps");
        EXPECT_EQ(steps ? steps->getComponent<Label>()->text() : std::string(), e.steps);
    }
    // The steps bar fills by the share of steps: 2 of 5.
    EXPECT_FLOAT_EQ(row(5)->find("StepsBar/Fill")->rect().sizeDelta.x, 400.0f * 2 / 5);
    // Row 10 is the first of the second page: it exists already but is switched off.
    EXPECT_FALSE(row(10)->activeInHierarchy());

    // The next page shows rows 10 to 19.
    rt.clickButton(std::string(AchievementsOverlay::ROOT_NAME) + "/Next");
    frame();
    EXPECT_EQ(label("Page")->text(), "2 / 5");
    EXPECT_FALSE(row(0)->activeInHierarchy());
    EXPECT_TRUE(row(10)->activeInHierarchy());
    // Row 18 is checked as locked first, so that the report below has a visible change to make.
    EXPECT_EQ(row(18)->find("Title")->getComponent<Label>()->text(), "Cerdas");
    EXPECT_EQ(row(18)->find("Status")->getComponent<Label>()->text(), "Locked");

    // A report that lands while the screen is open shows at once.
    facade->checkAchievement("MAX_AKA");
    frame();
    EXPECT_EQ(row(18)->find("Status")->getComponent<Label>()->text(), "Unlocked");
    EXPECT_EQ(label("Summary")->text(), "4 of 50 unlocked");

    rt.back();
    // Closing may take two frames: one for the back key to be handled and one for the node to be
    // gone.
    frame();
    frame();
    EXPECT_EQ(screen(), nullptr);
    EXPECT_FALSE(local.overlayOpen());
}

TEST_F(LocalServiceGame, AchievementsScreenCoversTheGameBelow) {
    Node& menu = rt.world().createNode({.name = "Menu"});
    menu.addComponent<Canvas>();
    Node& play = rt.world().createNode({.name = "Play", .parent = menu.handle()});
    play.addComponent<Image>();
    int clicks = 0;
    play.addComponent<Button>().addListener([&] { ++clicks; });
    // The point is worked out once, while nothing covers the button, so both presses hit the same
    // spot.
    Vec2 centre{play.canvasRect().x + 50, play.canvasRect().y + 50};
    rt.press(centre);
    frame();
    // Shows that the button does take this press when uncovered; without it the last check would
    // also pass for a button that never works.
    ASSERT_EQ(clicks, 1);

    facade->SignIn({});
    frame();
    facade->showAchievementUI();
    frame();
    ASSERT_NE(screen(), nullptr);
    rt.press(centre);
    frame();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace tavik
