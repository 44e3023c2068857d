/*
 * Checks how SaveDataHelper turns the flags of a save into a person, and what depends on that
 * decision. A test writes FlagName and FlagValue, sets semester and gender, then calls
 * GetPersonInterest, whose result the helper keeps; GetLoveInterest, getLastFlagValue and
 * checkSelingkuh work from that kept person. Changing the flags alone does not change the person,
 * so the order of calls matters. The last tests cover flag listing, localized names, event ids and
 * the save written by GameWin.
 */
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "record/SaveDataHelper.h"

namespace tavik {
namespace {

using Flags = std::vector<std::pair<std::string, int>>;

// Keeps the reported keys in order, repeats included, so a test can tell one report from several
// or none.
struct RecordingReporter : AchievementReporter {
    std::vector<std::string> keys;
    void checkAchievement(const std::string& key) override { keys.push_back(key); }
};

// Replaces both lists together because a flag's name and value are matched by position. It writes
// to the save directly, so it can build states such as two "Interest" entries, and it leaves the
// helper's decided person as it was.
void setFlags(SaveDataHelper& h, const Flags& flags) {
    h.CurrentSaveData.FlagName.clear();
    h.CurrentSaveData.FlagValue.clear();
    for (const auto& [name, value] : flags) {
        h.CurrentSaveData.FlagName.push_back(name);
        h.CurrentSaveData.FlagValue.push_back(value);
    }
}

TEST(SaveDataHelperRelationships, PersonOfInterest) {
    struct Case {
        Flags flags;
        int semester;
        const char* gender;
        const char* person;
    };
    // The highest flag other than "Interest" decides, and its value must be exactly 2: Mita 1 with
    // Lena 2 gives Lena, a tie goes to the earlier entry, and Mita 3 falls back to the best
    // friend. That friend is Kanca for "COWOK" and Sohib for the other genders here, the empty one
    // included. In semesters 5 and 6 "Interest" counts too: 3 and 6 fall back, 7 keeps Mita, while
    // semester 4 still accepts 3.
    const Case cases[] = {
        {{{"Mita", 2}, {"Interest", 3}}, 2, "COWOK", "Mita"},
        {{{"Mita", 2}, {"Interest", 3}}, 4, "COWOK", "Mita"},
        {{{"Mita", 2}, {"Interest", 3}}, 5, "COWOK", "Kanca"},
        {{{"Mita", 2}, {"Interest", 7}}, 5, "COWOK", "Mita"},
        {{{"Interest", 6}, {"Mita", 2}}, 6, "CEWEK", "Sohib"},
        {{{"Mita", 2}, {"Lena", 2}}, 1, "COWOK", "Mita"},
        {{{"Mita", 1}, {"Lena", 2}}, 1, "COWOK", "Lena"},
        {{{"Mita", 3}}, 1, "COWOK", "Kanca"},
        {{{"Mita", 2}, {"Sohib", 3}}, 1, "COWOK", "Kanca"},
        {{{"Interest", 9}}, 1, "CEWEK", "Sohib"},
        {{}, 1, "COWOK", "Kanca"},
        {{}, 1, "CEWEK", "Sohib"},
        {{}, 1, "", "Sohib"},
    };
    for (const auto& c : cases) {
        SaveDataHelper h;
        setFlags(h, c.flags);
        h.CurrentSaveData.Semester = c.semester;
        h.CurrentSaveData.Gender = c.gender;
        EXPECT_EQ(h.GetPersonInterest(), c.person) << c.semester << " " << c.gender;
        EXPECT_EQ(h.personInterest(), c.person);
    }
}

TEST(SaveDataHelperRelationships, DiagnosticLabelText) {
    SaveDataHelper h;
    std::string label;
    h.debugText2 = [&](const std::string& text) { label = text; };
    setFlags(h, {{"Lena", 1}, {"Interest", 4}, {"Mita", 2}});
    h.CurrentSaveData.Semester = 1;
    h.GetPersonInterest();
    // Position 2 is Mita's place in the whole list, counted from 0 with "Interest" at 1. The 4 of
    // "Interest" is left out of the maximum and shown on its own line.
    EXPECT_EQ(label, "mfv:2\nmi:2\nintval:4\n");
    setFlags(h, {});
    h.GetPersonInterest();
    // Without flags there is no position to show, so the index is -1.
    EXPECT_EQ(label, "mfv:0\nmi:-1\nintval:0\n");
}

TEST(SaveDataHelperRelationships, LoveInterestBeforeAndAfterTheFirstDecision) {
    SaveDataHelper h;
    h.CurrentSaveData.Gender = "COWOK";
    h.CurrentSaveData.Semester = 7;
    setFlags(h, {{"Rika", 2}, {"Interest", 9}});
    EXPECT_EQ(h.GetLoveInterest(), std::nullopt) << "no decision since the start";
    EXPECT_EQ(h.GetPersonInterest(), "Rika");
    EXPECT_EQ(h.GetLoveInterest(), "Rika");

    setFlags(h, {{"Rika", 3}, {"Interest", 9}});
    h.GetPersonInterest();
    EXPECT_EQ(h.GetLoveInterest(), "Kanca") << "the person decided last, the best friend included";

    // No new decision is made inside the loop, so Kanca stays the person and only "Interest"
    // matters: 6 or a missing entry gives nothing, 7 is enough.
    const std::pair<Flags, std::optional<std::string>> cases[] = {
        {{{"Rika", 3}, {"Interest", 6}}, std::nullopt},
        {{{"Rika", 3}, {"Interest", 7}}, "Kanca"},
        {{{"Rika", 3}}, std::nullopt},
        {{{"Interest", 9}, {"Interest", 2}}, "Kanca"}, // the first "Interest" decides
    };
    for (const auto& [flags, love] : cases) {
        setFlags(h, flags);
        EXPECT_EQ(h.GetLoveInterest(), love);
    }
}

TEST(SaveDataHelperRelationships, HeartAndLastFlagValues) {
    SaveDataHelper h;
    h.CurrentSaveData.Gender = "COWOK";
    h.CurrentSaveData.Semester = 2;
    setFlags(h, {{"Mita", 2}, {"Interest", 9}});
    EXPECT_EQ(h.getLastFlagValue(), 0) << "no person decided yet";
    EXPECT_EQ(h.GetPersonInterest(), "Mita");
    EXPECT_EQ(h.getMaxFlagValue(), 9);
    EXPECT_EQ(h.getLastFlagValue(), 2);
    setFlags(h, {{"Mita", 3}, {"Interest", 9}});
    EXPECT_EQ(h.GetPersonInterest(), "Kanca");
    // Both values are 0 once Kanca is the person, although the list still holds 3 and 9.
    EXPECT_EQ(h.getMaxFlagValue(), 0);
    EXPECT_EQ(h.getLastFlagValue(), 0);
    SaveDataHelper other;
    setFlags(other, {{"Mita", -2}});
    EXPECT_EQ(other.getMaxFlagValue(), 0) << "no flag above 0";
}

TEST(SaveDataHelperRelationships, Infidelity) {
    struct Case {
        int flagNow;
        bool reported;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{5, false}}) {
        SaveDataHelper h;
        RecordingReporter reporter;
        h.achievementReporter = &reporter;
        h.CurrentSaveData.Semester = 1;
        setFlags(h, {{"Mita", 2}});
        ASSERT_EQ(h.GetPersonInterest(), "Mita");
        // Changes the value in place without a new decision, so Mita stays the person whose flag
        // is compared with the earlier 2: 1 is a drop and is reported, 2 and 5 are not.
        h.CurrentSaveData.FlagValue[0] = c.flagNow;
        h.checkSelingkuh(2);
        EXPECT_EQ(reporter.keys,
                  c.reported ? std::vector<std::string>{"SELINGKUH"} : std::vector<std::string>{})
            << c.flagNow;
    }
}

TEST(SaveDataHelperRelationships, LosingTheRelationshipAfterAnAnswerIsInfidelity) {
    // the in-game menu's order: last value, new decision, check
    SaveDataHelper h;
    RecordingReporter reporter;
    h.achievementReporter = &reporter;
    h.CurrentSaveData.Gender = "COWOK";
    h.CurrentSaveData.Semester = 3;
    setFlags(h, {{"Mita", 1}});
    h.GetPersonInterest();
    // AddFlag adds to the value already there: Mita goes from 1 to 2, which the next decision
    // needs.
    h.CurrentSaveData.AddFlag("Mita_1");
    int last = h.getLastFlagValue(); // Kanca has no flag: 0
    EXPECT_EQ(h.GetPersonInterest(), "Mita");
    h.checkSelingkuh(last);
    EXPECT_TRUE(reporter.keys.empty());
    // Must be read before the new decision, since it belongs to the person decided so far, here
    // Mita with 2. The answer then lifts Mita to 3 and Lena to 2, so the highest value is no
    // longer 2 and Kanca is decided; Kanca's 0 is below 2 and counts as infidelity.
    last = h.getLastFlagValue();
    h.CurrentSaveData.AddFlag("Mita_1,Lena_2");
    EXPECT_EQ(h.GetPersonInterest(), "Kanca");
    h.checkSelingkuh(last);
    EXPECT_EQ(reporter.keys, std::vector<std::string>{"SELINGKUH"});
}

TEST(SaveDataHelperRelationships, FlagListingAndNames) {
    SaveDataHelper h;
    EXPECT_EQ(h.getFlagValue(), "");
    setFlags(h, {{"Mita", 2}, {"Interest", -1}});
    EXPECT_EQ(h.getFlagValue(), "Mita:2\nInterest:-1\n");
    // The exact text "Korea" selects the Korean name; "korea", "English" and an empty language
    // return the name unchanged.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Sohib", "Korea", ""},       {"Sohib", "English", "Sohib"}, {"Mita", "Korea", "심채빈"},
        {"Kanca", "Korea", "윤상도"}, {"Rika", "Korea", "박윤숙"},   {"Lena", "Korea", "윤수정"},
        {"Agnes", "Korea", "박순덕"}, {"Agnes", "", "Agnes"},        {"Agnes", "korea", "Agnes"},
    };
    for (const auto& [name, language, shown] : cases) {
        EXPECT_EQ(SaveDataHelper::getLocalizeName(name, language), shown) << name << " " << language;
    }
}

TEST(SaveDataHelperRelationships, EventBookkeeping) {
    SaveDataHelper h;
    h.CurrentSaveData.ClearedEventIds = {"S1_E1"};
    // Finished events are appended without removing repeats, and an absent id is stored as an
    // empty text, so it still takes a place.
    h.AddFinishedEvent({"S1_E2", std::nullopt, "S1_E2"});
    EXPECT_EQ(h.CurrentSaveData.ClearedEventIds, (std::vector<std::string>{"S1_E1", "S1_E2", "", "S1_E2"}));

    struct Row {
        std::optional<std::string> EventID;
    };
    // Unlike the finished list, this one is replaced by each call, so passing an empty list clears
    // it.
    h.SetUnfinishedRandomEvent(std::vector<Row>{{"R2"}, {std::nullopt}, {"R1"}});
    EXPECT_EQ(h.CurrentSaveData.UnfinishedRandomEventIds, (std::vector<std::string>{"R2", "", "R1"}));
    h.AddFinishedEvent(std::vector<Row>{{"S1_E3"}});
    EXPECT_EQ(h.CurrentSaveData.ClearedEventIds.back(), "S1_E3");
    h.SetUnfinishedRandomEvent(std::vector<std::optional<std::string>>{});
    EXPECT_TRUE(h.CurrentSaveData.UnfinishedRandomEventIds.empty());

    h.UpdateCurrentEvent("S1_E4");
    EXPECT_EQ(h.CurrentSaveData.CurrentEventID, "S1_E4");
    h.UpdateCurrentEvent(std::nullopt);
    EXPECT_EQ(h.CurrentSaveData.CurrentEventID, "");
}

TEST(SaveDataHelperRelationships, GameWinRecordsTheEndingAndSaves) {
    // GameWin saves through the platform services, so the test set must exist before the call; the
    // saved text is read back from its prefs.
    ScopedTestServices services;
    SaveDataHelper h;
    h.CurrentSaveData.Name = "Budi";
    h.GameWin();
    EXPECT_EQ(h.CurrentSaveData.GameOverState, gameOverValue(GAME_OVER::ENDING));
    // A missing entry becomes an empty text, which fromJson refuses, so the assertion ends the
    // test before stored is dereferenced.
    auto stored = SaveData::fromJson(services.prefs.get("tavik").value_or(""));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GameOverState, 10);
    EXPECT_EQ(gameOverName(stored->GameOverState), "ENDING");
}

} // namespace
} // namespace tavik
