/*
 * Tests how achievement keys, stat changes, sign-in and sign-out pass through the facade into the
 * player record and on to a headless games service. A key can set marks in the record's
 * achievementList, send unlocks or steps to the service, and save the record, so the tests compare
 * all three. A frame is run after the calls so that the service can answer. The last test drives
 * gcController, the other backend, which reports percentages over the same record. The identifier
 * tables and the attached record are shared by the process and are reset after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"
#include "record/GAME_OVER.h"
#include "record/SaveDataHelper.h"
#include "services/GPGSIds.h"
#include "services/gcController.h"
#include "services/mobileStoreSocialController.h"

namespace tavik {
namespace {

using mobileStoreSocial::gcController;

// Counts the saves of the player record (the "tavik" key).
class CountingStore final : public PreferenceStore {
public:
    std::optional<std::string> get(std::string_view key) const override { return inner.get(key); }
    void set(std::string_view key, std::string_view value) override {
        // Other keys are passed on without being counted, so the tests can demand exact numbers of
        // saves.
        if (key == SaveDataHelper::SaveDataName) ++saves;
        inner.set(key, value);
    }
    void deleteAll() override { inner.deleteAll(); }
    // Open to the tests, which read the stored text straight from here to compare it with the
    // record.
    MemoryPreferenceStore inner;
    int saves = 0;
};

class Achievements : public ::testing::Test {
protected:
    // The identifiers and the record's defaults are in place before the facade is attached, as
    // every later report needs both.
    void SetUp() override {
        GPGSIds::use(AchievementIdTable::load(rt.resources(), GPGSIds::ASSET_PATH));
        holder.DefaultInfo();
        holder.DefaultStat();
        mobileStoreSocialController::attach(&holder);
        facade = mobileStoreSocialController::Instance();
        ASSERT_NE(facade, nullptr);
    }
    // The record is a member of the fixture, so the facade has to drop it before it is destroyed.
    void TearDown() override {
        mobileStoreSocialController::attach(nullptr);
        GPGSIds::use(AchievementIdTable());
    }

    void signIn() {
        facade->SignIn({});
        rt.runFrames(1);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test body
        // would still go on.
        ASSERT_TRUE(facade->authenticated());
    }
    void loveMita() {
        // The two lists run in parallel: "Mita" has the value 2 and "Interest" the value 7. The
        // asserts confirm that the record reads this as a love interest, which the cases with one
        // depend on.
        holder.CurrentSaveData.FlagName = {"Mita", "Interest"};
        holder.CurrentSaveData.FlagValue = {2, 7};
        ASSERT_EQ(holder.GetPersonInterest(), "Mita");
        ASSERT_EQ(holder.GetLoveInterest(), "Mita");
    }
    // The positions marked "1".
    std::vector<int> marks() const {
        std::vector<int> positions;
        // One character per achievement, indexed by position; '1' means awarded.
        const std::string& flags = holder.CurrentSaveData.achievementList;
        for (std::size_t i = 0; i < flags.size(); ++i)
            if (flags[i] == '1') positions.push_back(static_cast<int>(i));
        return positions;
    }
    // The service's unlocks, as positions.
    std::vector<int> unlockedPositions() {
        // Keeps the order in which the service lists its unlocks, and the callers compare whole
        // vectors, so that order matters.
        std::vector<int> positions;
        for (const std::string& id : rt.games().unlocked())
            positions.push_back(GPGSIds::table().positionOf(id));
        return positions;
    }

    // Declared before the runtime, which is given its address, so the store also outlives it.
    CountingStore store;
    HeadlessRuntime rt{{.assetRoot = std::filesystem::path(TAVIK_SOURCE_DIR) / "assets", .prefs = &store}};
    SaveDataHelper holder;
    mobileStoreSocialController* facade = nullptr;
};

TEST_F(Achievements, KeysAwardPositionsReportUnlocksAndSaveOnce) {
    // Keys are sent in order. A position absent from steps is expected to have 0 steps, not left
    // unchecked.
    struct Case {
        std::vector<std::string> keys;
        bool loveInterest;
        std::vector<int> positions;
        std::map<int, int> steps; // GPGSIds position -> steps sent
    };
    using namespace achievementPos;
    // The pairs with and without a love interest show that "4/1/0" and the day keys reward only a
    // single life. 360 days without one award the whole series of five at once. The repeated
    // "new/1" gives one mark and one step each, so a key sent twice is not counted twice.
    const std::vector<Case> cases = {
        {{"4/1/0"}, false, {achievement_tavik}, {}},
        {{"4/1/0"}, true, {}, {}},
        {{"day/59/null"}, false, {achievement_jomblo_newbie}, {}},
        {{"day/360/null"},
         false,
         {achievement_jomblo_newbie, achievement_jomblo_rookie, achievement_jomblo_expert,
          achievement_jomblo_dewa, achievement_pertapa_jomblo},
         {}},
        // The sender names the love interest; with one there is no single life to reward.
        {{"day/360/Mita"}, true, {}, {}},
        {{"new/0"}, false, {}, {}},
        {{"new/1", "new/1"},
         false,
         {achievement_deja_vu},
         {{achievement_another_time_another_chance, 1}, {achievement_learngraduaterepeat, 1}}},
        {{"Mita_4", "Lena_4"},
         false,
         {achievement_promised_girl, achievement_coop},
         {{achievement_love_theory, 2}}},
        {{"TINGGAL_KELAS"}, false, {}, {}},
        {{"ENDING"}, false, {}, {}},
        {{"NO"}, false, {}, {}},
    };
    for (const Case& c : cases) {
        std::string what =
            c.keys.front() + (c.keys.size() > 1 ? " twice" : "") + (c.loveInterest ? " (Mita)" : "");
        SCOPED_TRACE(what);
        holder.CurrentSaveData = SaveData();
        holder.DefaultInfo();
        // A new service and a new record for each case, so marks and steps from the one before
        // cannot leak in.
        rt.games() = HeadlessGamesService();
        signIn();
        if (c.loveInterest) loveMita();
        // Reset after signing in, because a sign-in saves the record as well and would spoil the
        // count.
        store.saves = 0;
        for (const std::string& key : c.keys)
            facade->checkAchievement(key);
        rt.runFrames(1);
        // Each key costs one save, even one that awards nothing, such as "NO".
        EXPECT_EQ(store.saves, static_cast<int>(c.keys.size()));
        EXPECT_EQ(marks(), c.positions);
        std::vector<int> expectedUnlocks;
        for (int p : c.positions)
            if (p != achievement_another_time_another_chance && p != achievement_learngraduaterepeat)
                expectedUnlocks.push_back(p);
        EXPECT_EQ(unlockedPositions(), expectedUnlocks);
        // Goes through all positions, so a step sent to the wrong achievement is caught too.
        for (int p = 0; p < GPGSIds::COUNT; ++p) {
            auto it = c.steps.find(p);
            EXPECT_EQ(rt.games().steps(GPGSIds::at(p)), it == c.steps.end() ? 0 : it->second)
                << "steps at " << p;
        }
        // What was stored is what the record holds.
        EXPECT_NE(store.inner.get(SaveDataHelper::SaveDataName)->find(holder.CurrentSaveData.achievementList),
                  std::string::npos);
    }
}

TEST_F(Achievements, MaxAkaComesFromTheStatChangeAtOneHundred) {
    signIn();
    holder.SetStat(EStatusType::Aka, 90);
    // 90 + 9 = 99 is one short of the limit, so the mark must still be '0'; the single point added
    // below makes it 100.
    holder.AddStat(EStatusType::Aka, 9);
    EXPECT_EQ(holder.CurrentSaveData.achievementList[achievementPos::achievement_cerdas], '0');
    // Leaves out the saves made so far, so only the change to 100 is counted.
    store.saves = 0;
    log::Capture said;
    holder.AddStat(EStatusType::Aka, 1);
    rt.runFrames(1);
    EXPECT_TRUE(said.contains("Cerdas"));
    EXPECT_TRUE(said.contains("achievement " + GPGSIds::achievement_cerdas() + " done"));
    EXPECT_TRUE(
        said.contains("achievement: " + GPGSIds::achievement_i_can_see_the_game_over() + ",progress: 1"));
    EXPECT_EQ(holder.CurrentSaveData.achievementList[achievementPos::achievement_cerdas], '1');
    EXPECT_EQ(unlockedPositions(), std::vector<int>{achievementPos::achievement_cerdas});
    // Reaching 100 also counts as one step towards the game-over achievement, besides unlocking
    // its own.
    EXPECT_EQ(rt.games().steps(GPGSIds::achievement_i_can_see_the_game_over()), 1);
    EXPECT_EQ(store.saves, 1);
    // The game-over screen sends cause names, and none of them is "MAX_AKA".
    for (int cause = 0; cause <= gameOverValue(GAME_OVER::TINGGAL_KELAS); ++cause)
        EXPECT_NE(gameOverName(cause), "MAX_AKA");
}

TEST_F(Achievements, UnlockWhileSignedOutSetsThePositionAndSendsNothing) {
    ASSERT_FALSE(facade->authenticated());
    store.saves = 0;
    facade->checkAchievement(std::string("1/5/0"));
    rt.runFrames(1);
    // The mark is set and saved although nobody is signed in; only the report to the service is
    // dropped.
    EXPECT_EQ(marks(), std::vector<int>{achievementPos::achievement_orientation});
    EXPECT_TRUE(rt.games().unlocked().empty());
    EXPECT_EQ(store.saves, 1);
    // Signing in later does not send it either: the position is already spent.
    signIn();
    facade->checkAchievement(std::string("1/5/0"));
    rt.runFrames(1);
    EXPECT_TRUE(rt.games().unlocked().empty());
}

TEST_F(Achievements, StepsReachTheServiceSignedInOrNot) {
    using namespace achievementPos;
    // Steps must come out the same in both rounds. This headless service counts them without a
    // player, while LocalGamesService refuses them.
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        holder.CurrentSaveData = SaveData();
        holder.DefaultInfo();
        rt.games() = HeadlessGamesService();
        if (signedIn) signIn();
        for (const char* key : {"new/1", "new/2", "Mita_4", "MIN_KES"})
            facade->checkAchievement(std::string(key));
        rt.runFrames(1);
        // "new/1" and "new/2" add one step each to both new-game achievements; the other two keys
        // add one step each to their own.
        EXPECT_EQ(rt.games().steps(GPGSIds::at(achievement_another_time_another_chance)), 2);
        EXPECT_EQ(rt.games().steps(GPGSIds::at(achievement_learngraduaterepeat)), 2);
        EXPECT_EQ(rt.games().steps(GPGSIds::at(achievement_love_theory)), 1);
        EXPECT_EQ(rt.games().steps(GPGSIds::at(achievement_i_can_see_the_game_over)), 1);
        EXPECT_EQ(rt.games().unlocked().size(), signedIn ? 3u : 0u) << "unlocks need the sign-in";
    }
}

TEST_F(Achievements, MissingKeyDoesNothingAtAll) {
    store.saves = 0;
    // An empty optional returns before the save, while any real key saves once, as the next call
    // shows.
    facade->checkAchievement(std::optional<std::string>());
    EXPECT_EQ(store.saves, 0);
    facade->checkAchievement(std::optional<std::string>("6/43/1"));
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(marks(), std::vector<int>{achievementPos::achievement_maknyuss});
}

TEST_F(Achievements, SignInMovesIsLoginToTwoThenOneOnSuccess) {
    struct Case {
        bool succeeds;
        int isLoginAfter;
    };
    for (Case c : {Case{true, 1}, Case{false, 2}}) {
        SCOPED_TRACE(c.succeeds ? "accepted" : "refused");
        // Undoes the first round's sign-in, so the refused round really starts signed out.
        rt.games().signOut();
        rt.games().setSignInSucceeds(c.succeeds);
        // Starts from 0 so that the move to 2 can be seen.
        holder.CurrentSaveData.isLogin = 0;
        store.saves = 0;
        std::vector<bool> answers;
        log::Capture said;
        facade->SignIn([&](bool ok) { answers.push_back(ok); });
        // Before the service answers, the record already says "asked" and is saved.
        EXPECT_EQ(holder.CurrentSaveData.isLogin, 2);
        EXPECT_EQ(store.saves, 1);
        EXPECT_TRUE(answers.empty());
        rt.runFrames(1);
        EXPECT_EQ(answers, std::vector<bool>{c.succeeds});
        EXPECT_EQ(holder.CurrentSaveData.isLogin, c.isLoginAfter);
        // Success saves again for the change from 2 to 1. A refusal leaves the 2 already stored,
        // so there is no second save.
        EXPECT_EQ(store.saves, c.succeeds ? 2 : 1);
        EXPECT_EQ(facade->authenticated(), c.succeeds);
        // "000000" is the id given while nobody is signed in, here and after signing out.
        EXPECT_EQ(facade->getIDSocial(), c.succeeds ? "headless-player" : "000000");
        EXPECT_EQ(said.contains("Login successful!"), c.succeeds);
        EXPECT_EQ(said.contains("sign-in failed"), !c.succeeds);
    }
}

TEST_F(Achievements, SignOutRemembersTheChoiceAndAnswersFalse) {
    signIn();
    std::vector<bool> answers;
    facade->SignOut([&](bool ok) { answers.push_back(ok); });
    // No frame is run before this check: unlike signing in, signing out answers within the call.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(holder.CurrentSaveData.isLogin, 2);
    EXPECT_FALSE(facade->authenticated());
    EXPECT_EQ(facade->getIDSocial(), "000000");
}

TEST_F(Achievements, AchievementsScreenOpensOnlyWhenSignedIn) {
    facade->showAchievementUI();
    // The request made while signed out is dropped and not queued, so the count after signing in
    // is 1, not 2.
    EXPECT_EQ(rt.games().achievementsShown(), 0);
    signIn();
    facade->showAchievementUI();
    EXPECT_EQ(rt.games().achievementsShown(), 1);
}

TEST_F(Achievements, FacadeIsOneInstanceThatSurvivesScenes) {
    EXPECT_EQ(mobileStoreSocialController::Instance(), facade);
    EXPECT_TRUE(facade->node().survives());
    // A second facade in the scene has to remove itself, node and all, within a frame and leave
    // the first as the instance.
    Node& other = rt.world().createNode({.name = "Duplicate"});
    other.addComponent<mobileStoreSocialController>();
    rt.runFrames(1);
    EXPECT_EQ(rt.world().find("Duplicate"), nullptr);
    EXPECT_EQ(mobileStoreSocialController::Instance(), facade);
}

TEST_F(Achievements, OtherPlatformBackendReportsPercentsWithoutTheSignInTest) {
    // This backend has its own identifier table. The fixture only looks after the one in GPGSIds,
    // so it is loaded and emptied again here.
    gcController::use(AchievementIdTable::load(rt.resources(), gcController::ASSET_PATH));
    ASSERT_TRUE(gcController::ids().complete());
    // Nobody signs in during this test, yet the reports below still arrive.
    EXPECT_FALSE(gcController::authenticated());
    gcController::checkAchievement(std::string_view("new/1"));
    rt.runFrames(1);
    const auto& ids = gcController::ids();
    EXPECT_EQ(rt.games().progress(ids.at(achievementPos::achievement_deja_vu)), 100.0);
    // One new game gives 50 for the achievement of two steps but 30 for the one of three, so the
    // percentages are not simply the share of steps done.
    EXPECT_EQ(rt.games().progress(ids.at(achievementPos::achievement_another_time_another_chance)), 50.0);
    EXPECT_EQ(rt.games().progress(ids.at(achievementPos::achievement_learngraduaterepeat)), 30.0);
    // Progress travels as a percentage only; the step counter used by the other backend stays at
    // 0.
    EXPECT_EQ(rt.games().steps(ids.at(achievementPos::achievement_learngraduaterepeat)), 0);
    EXPECT_EQ(marks(), std::vector<int>{achievementPos::achievement_deja_vu});
    // Its sign-out only answers true and leaves isLogin alone.
    holder.CurrentSaveData.isLogin = 1;
    std::vector<bool> answers;
    gcController::SignOut([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The facade's SignOut sets this to 2 and answers false, so the two backends must not be taken
    // as interchangeable here.
    EXPECT_EQ(holder.CurrentSaveData.isLogin, 1);
    gcController::use(AchievementIdTable());
}

} // namespace
} // namespace tavik
