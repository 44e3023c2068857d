/*
 * Drives SaveDataHelper against a preference store through saving, loading, new-game reset, backup
 * and rollback. The record is kept as JSON under "tavik" and its language also under "lang"; a
 * text that Load can't read is copied to a "tavik.unreadable" key while the live record stays as
 * it was. The fixture gives each of its tests a fresh in-memory store, and one separate test goes
 * through an SQLite file. Order matters in several flows: a backup comes before a rollback, and a
 * resumed run is saved before the resets and loaded after them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SqlitePreferenceStore.h"
#include "record/SaveDataHelper.h"
#include "tests/record/RecordSamples.h"

namespace tavik {
namespace {

class SaveDataHelperPersistence : public ::testing::Test {
protected:
    // Members are built in this order: the test services first, then the reference into them, then
    // the helper, which so starts with the test store in place. Destruction runs in reverse.
    ScopedTestServices services_;
    MemoryPreferenceStore& prefs = services_.prefs;
    SaveDataHelper helper;
};

TEST_F(SaveDataHelperPersistence, SaveWritesTheRecordThenItsLanguage) {
    helper.CurrentSaveData = testing::typicalRecord();
    helper.Save();
    EXPECT_EQ(prefs.get("tavik"), helper.CurrentSaveData.toJson());
    EXPECT_EQ(prefs.get("lang"), "Indonesia");
    // One write per key and no more.
    EXPECT_EQ(prefs.setCount(), 2);

    helper.CurrentSaveData.Language.clear();
    // The second save has to overwrite "Indonesia"; skipping an empty language would leave the old
    // one behind.
    helper.Save();
    EXPECT_EQ(prefs.get("lang"), "") << "an empty language is stored as an empty text";
}

TEST_F(SaveDataHelperPersistence, AFreshHolderReadsTheSameStoreBackEqual) {
    helper.CurrentSaveData = testing::typicalRecord();
    helper.Save();
    // A second holder has none of the first one's memory, so an equal record must have come
    // through the store.
    SaveDataHelper fresh;
    EXPECT_EQ(fresh.Load(), SaveDataHelper::LoadResult::Loaded);
    EXPECT_EQ(fresh.CurrentSaveData, testing::typicalRecord());
}

TEST(SaveDataHelperDurable, ARecordSurvivesReopeningTheStoreFile) {
    auto dir = std::filesystem::path(TAVIK_BINARY_DIR) / "tests-record-durable";
    // Clears what an interrupted earlier run may have left, so the record read below is the one
    // written here.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Keeps a copy of the global services, because both blocks point prefs at a store that lives
    // only inside the block.
    Services previous = services();
    {
        SqlitePreferenceStore store(dir / "prefs.db");
        services().prefs = &store;
        SaveDataHelper helper;
        helper.CurrentSaveData = testing::typicalRecord();
        helper.Save();
        // The first store is flushed and then destroyed at the end of the block, so the second one
        // can find the record only in the file.
        store.endFrame();
        store.flush();
    }
    {
        SqlitePreferenceStore store(dir / "prefs.db");
        services().prefs = &store;
        SaveDataHelper fresh;
        EXPECT_EQ(fresh.Load(), SaveDataHelper::LoadResult::Loaded);
        EXPECT_EQ(fresh.CurrentSaveData, testing::typicalRecord());
        EXPECT_EQ(store.get("lang"), "Indonesia");
    }
    // The global still points at a destroyed store here and must be put back before another test
    // uses it. The checks above are EXPECT, as a failing ASSERT would return before this line.
    services() = previous;
    std::filesystem::remove_all(dir);
}

// A missing key and an empty text give the same result, and neither touches the live record or
// counts as unreadable.
TEST_F(SaveDataHelperPersistence, NothingStoredLeavesTheRecordAsItIs) {
    helper.CurrentSaveData = testing::typicalRecord();
    EXPECT_EQ(helper.Load(), SaveDataHelper::LoadResult::NothingStored);
    prefs.set("tavik", "");
    EXPECT_EQ(helper.Load(), SaveDataHelper::LoadResult::NothingStored);
    EXPECT_EQ(helper.CurrentSaveData, testing::typicalRecord());
}

TEST_F(SaveDataHelperPersistence, AnUnreadableRecordIsKeptAsideAndNeverHalfApplied) {
    const std::string stored = testing::typicalRecord().toJson();
    // The cases fail at different depths: text that doesn't parse, JSON that isn't an object, a
    // field of the wrong type, and lists of the wrong length. Most of them carry a readable Name,
    // so a reader that applied fields as it went would already have changed the live record.
    const std::pair<std::string, const char*> cases[] = {
        {stored.substr(0, stored.size() / 2), "not JSON"},
        {"[" + stored + "]", "not a JSON object"},
        {R"({"Name":"Budi","Day":"23"})", "field Day is not an integer"},
        {R"({"Name":"Budi","Language":["Korea"]})", "field Language is not a text"},
        {R"({"Name":"Budi","Stats":[50,50,50]})", "field Stats holds 3 entries, not five"},
        {R"({"Name":"Budi","Stats":[50,50,50,50,true]})",
         "field Stats holds an entry that is not an integer"},
        {R"({"Name":"Budi","FlagName":["Mita","Lena"],"FlagValue":[2]})",
         "FlagName holds 2 names but FlagValue 1 values"},
    };
    for (const auto& [text, reason] : cases) {
        SaveDataHelper live;
        live.CurrentSaveData = testing::typicalRecord();
        // Name and Language differ from those in the stored texts, so even one field taken over
        // from a refused record would show in the comparison with before.
        live.CurrentSaveData.Name = "Sari";
        live.CurrentSaveData.Language = "English";
        const SaveData before = live.CurrentSaveData;
        // Empties the set-aside keys too, so each text lands under the first one; otherwise the
        // second case would go to "tavik.unreadable.2".
        prefs.deleteAll();
        prefs.set("tavik", text);

        log::Capture capture(log::Level::Error);
        EXPECT_EQ(live.Load(), SaveDataHelper::LoadResult::Unreadable) << text;
        EXPECT_EQ(live.CurrentSaveData, before) << text;
        EXPECT_EQ(prefs.get("tavik.unreadable"), text);
        EXPECT_TRUE(capture.contains(reason)) << text << "\n" << capture.text();
        EXPECT_TRUE(capture.contains("tavik.unreadable"));

        live.Save(); // saving afterwards works as usual and keeps the set-aside text
        // A missing key becomes an empty text, which fromJson refuses, so the comparison fails
        // instead of reading an empty optional.
        EXPECT_EQ(SaveData::fromJson(prefs.get("tavik").value_or("")), before);
        EXPECT_EQ(prefs.get("tavik.unreadable"), text);
        // The save has replaced the bad text under "tavik", so the same holder can load again.
        EXPECT_EQ(live.Load(), SaveDataHelper::LoadResult::Loaded);
    }
}

TEST_F(SaveDataHelperPersistence, EveryUnreadableRecordKeepsItsOwnKeyUpToTheBound) {
    const int kept = SaveDataHelper::UNREADABLE_KEPT;
    std::vector<std::string> texts;
    // Runs once more than there are slots, so the last pass has to push one text out.
    for (int i = 0; i <= kept; ++i) {
        // The string is never closed, which makes the text unreadable, and the number makes each
        // text different.
        texts.push_back(R"({"Name":"Budi )" + std::to_string(i));
        prefs.set("tavik", texts.back());
        log::Capture capture(log::Level::Warning);
        ASSERT_EQ(helper.Load(), SaveDataHelper::LoadResult::Unreadable);
        const int slot = std::min(i + 1, kept);
        EXPECT_TRUE(capture.contains("kept under \"" + SaveDataHelper::unreadableKey(slot) + "\""))
            << capture.text();
        // Nothing kept before is lost while there is room; then the oldest goes.
        const int first = i < kept ? 0 : 1;
        for (int s = 1; s <= slot; ++s)
            EXPECT_EQ(prefs.get(SaveDataHelper::unreadableKey(s)), texts[first + s - 1])
                << i << " slot " << s;
    }
    EXPECT_EQ(SaveDataHelper::unreadableKey(1), "tavik.unreadable");
    EXPECT_EQ(SaveDataHelper::unreadableKey(2), "tavik.unreadable.2");
}

TEST_F(SaveDataHelperPersistence, TheLogOfAnUnreadableRecordNeverQuotesIt) {
    // Each text holds the player's school name where the reader stops or complains.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Name":"Budi","SchoolName":"SMA Rahasia)", "at byte 40 of 40"},
        {R"({"Name":"Budi","SchoolName":Rahasia"})", "at byte 29 of 37"},
        {R"({"Name":"Budi","Day":1e999,"SchoolName":"Rahasia"})", "number overflow"},
        {R"({"FlagName":["Rahasia","Rahasia"],"FlagValue":[1,2]})", "at entries 1 and 2"},
    };
    for (const auto& [text, reason] : cases) {
        prefs.set("tavik", text);
        // Capturing from Debug, not just Error, also catches a quote in the quieter messages.
        log::Capture capture(log::Level::Debug);
        EXPECT_EQ(helper.Load(), SaveDataHelper::LoadResult::Unreadable) << text;
        EXPECT_EQ(capture.text().find("Rahasia"), std::string::npos) << capture.text();
        EXPECT_TRUE(capture.contains(reason)) << capture.text();
        EXPECT_TRUE(capture.contains("(" + std::to_string(text.size()) + " bytes)")) << capture.text();
    }
}

TEST_F(SaveDataHelperPersistence, DeleteSaveDataRemovesEveryKey) {
    helper.CurrentSaveData = testing::typicalRecord();
    helper.Save();
    // The helper doesn't write this key, yet it must go too: the deletion empties the whole store.
    prefs.set("other", "x");
    helper.DeleteSaveData();
    EXPECT_TRUE(prefs.values().empty());
}

// The name alone decides. An empty name and the reset's placeholder mean no save, and the
// placeholder must match exactly: other letter case or a trailing space already counts as a
// player's name.
TEST_F(SaveDataHelperPersistence, IsSaveExist) {
    const std::pair<const char*, bool> cases[] = {
        {"", false},    {"Jomblo Hakiki", false}, {"jomblo hakiki", true}, {"Jomblo Hakiki ", true},
        {"Budi", true},
    };
    for (const auto& [name, exists] : cases) {
        helper.CurrentSaveData.Name = name;
        EXPECT_EQ(helper.IsSaveExist(), exists) << '"' << name << '"';
    }
}

TEST_F(SaveDataHelperPersistence, NewGameResetKeepsWhatBelongsToThePlayer) {
    SaveData d = testing::typicalRecord();
    d.mitaEvent = "0101";
    d.countEndGame = 3;
    d.achievementList = std::string(25, '1') + std::string(25, '0');
    d.GameOverState = 4;
    d.cheatSemester = 2;
    helper.CurrentSaveData = d;
    // Set before the resets, which take the new run's Semester from it.
    helper._startSemester = 3;
    helper.CurrentSaveData.addCountOpen();
    helper.DefaultStat();
    helper.DefaultInfo();
    const SaveData& r = helper.CurrentSaveData;
    EXPECT_EQ(r.mitaEvent, "0101");
    EXPECT_EQ(r.lenaEvent, d.lenaEvent);
    EXPECT_EQ(r.countEndGame, 3);
    EXPECT_EQ(r.achievementList, d.achievementList);
    EXPECT_EQ(r.lastOpenRate, d.lastOpenRate);
    // The counter went in at 2, the top of its cycle, and was advanced once before the resets, so
    // it is back at 0.
    EXPECT_EQ(r.countOpen, 0);
    EXPECT_EQ(r.Name, "Jomblo Hakiki");
    EXPECT_EQ(r.Gender, "COWOK");
    EXPECT_EQ(r.SchoolName, "SMA 00");
    EXPECT_EQ(r.birthmonth, "1");
    EXPECT_EQ(r.Day, 1);
    EXPECT_EQ(r.Semester, 3);
    EXPECT_EQ(r.CurrentEventID, "");
    EXPECT_EQ(r.RandomCount, 0);
    EXPECT_EQ(r.CompletedEvent, 0);
    EXPECT_EQ(r.GameOverState, 0);
    EXPECT_TRUE(r.FlagName.empty() && r.FlagValue.empty());
    EXPECT_TRUE(r.ClearedEventIds.empty() && r.UnfinishedRandomEventIds.empty());
    EXPECT_EQ(r.Stats, std::vector<int>(5, 50));
    EXPECT_EQ(r.cheatSemester, 2);
    EXPECT_EQ(r.Language, "Indonesia");
    EXPECT_TRUE(r.rateDone && r.languageDone);
    EXPECT_EQ(r.isLogin, 2);
    // The reset has put the placeholder name in, so there is no save to resume until the player
    // gets a name.
    EXPECT_FALSE(helper.IsSaveExist());
}

// On a fresh record the marks are empty texts, and the reset fills them to full length with zeros;
// the test before this one shows that marks already set are kept.
TEST_F(SaveDataHelperPersistence, NewGameResetOnAFreshRecordFillsTheMarks) {
    helper.DefaultStat();
    helper.DefaultInfo();
    const SaveData& r = helper.CurrentSaveData;
    for (const std::string* mask : {&r.lenaEvent, &r.mitaEvent, &r.rikaEvent, &r.agnesEvent})
        EXPECT_EQ(*mask, "0000");
    EXPECT_EQ(r.achievementList, std::string(50, '0'));
    EXPECT_EQ(r.lastOpenRate, "000");
    EXPECT_EQ(r.lastOpenAds, "000");
    EXPECT_EQ(r.Semester, 1) << "the start semester is 1 unless the scene sets it";
}

TEST_F(SaveDataHelperPersistence, ResumeKeepsTheAdvancedRunStartCounter) {
    SaveData stored = testing::typicalRecord();
    stored.countOpen = 1;
    helper.CurrentSaveData = stored;
    helper.Save();
    // the order of resuming a saved game
    helper.CurrentSaveData.addCountOpen();
    // Load below replaces the whole live record, so the advanced counter has to be stored first:
    // it goes from 1 to 2 here, and without this save Load would bring back 1.
    helper.Save();
    helper.DefaultStat();
    helper.DefaultInfo();
    EXPECT_EQ(helper.Load(), SaveDataHelper::LoadResult::Loaded);
    // Taken after Load, so that a rollback returns to the resumed run and not to the reset's
    // values.
    helper.CreateBackUp();
    stored.countOpen = 2;
    EXPECT_EQ(helper.CurrentSaveData, stored);
    EXPECT_EQ(helper.PreviousSaveData().Stats, stored.Stats);
    EXPECT_TRUE(helper.IsSaveExist());
}

TEST_F(SaveDataHelperPersistence, SnapshotTwoAnswersRollback) {
    helper.CurrentSaveData = testing::typicalRecord();
    helper.CreateBackUp();
    // A copy, since the live record changes below; it serves as the expected result of the
    // rollback.
    const SaveData snapshot = helper.CurrentSaveData;

    // two answers later, with newer marks that belong to the player
    SaveData& d = helper.CurrentSaveData;
    helper.AddStat(EStatusType::Kes, -10);
    d.AddFlag("Mita_1,Rika_2");
    d.AddDay(1);
    d.ClearedEventIds.push_back("S3_E12");
    d.UnfinishedRandomEventIds = {"S3_R1"};
    d.CurrentEventID = "S3_E13";
    helper.AddStat(EStatusType::Mon, 5);
    d.AddDay(1);
    d.Semester = 4;
    d.countOpen = 0;
    d.mitaEvent = "1110";
    // The sample has 20 ones followed by 30 zeros, so slot 40 was still '0' and the change is
    // visible.
    d.achievementList[40] = '1';
    d.isLogin = 1;
    // Must be copied before the rollback, because d refers to the live record and changes with it.
    const SaveData newer = d;

    // Brings back the run's progress, such as day, stats, flags and event lists, but leaves the
    // player's marks at their newer values. A rollback that copied the whole backup would take
    // away an achievement earned since.
    helper.RollBackSaveData();
    EXPECT_EQ(d.Day, snapshot.Day);
    EXPECT_EQ(d.Semester, snapshot.Semester);
    EXPECT_EQ(d.CurrentEventID, snapshot.CurrentEventID);
    EXPECT_EQ(d.Stats, snapshot.Stats);
    EXPECT_EQ(d.FlagName, snapshot.FlagName);
    EXPECT_EQ(d.FlagValue, snapshot.FlagValue);
    EXPECT_EQ(d.ClearedEventIds, snapshot.ClearedEventIds);
    EXPECT_EQ(d.UnfinishedRandomEventIds, snapshot.UnfinishedRandomEventIds);
    EXPECT_EQ(d.countOpen, newer.countOpen);
    EXPECT_EQ(d.mitaEvent, newer.mitaEvent);
    EXPECT_EQ(d.achievementList, newer.achievementList);
    EXPECT_EQ(d.isLogin, newer.isLogin);
    // The test itself never calls Save, so the stored text can only come from RollBackSaveData.
    EXPECT_EQ(SaveData::fromJson(prefs.get("tavik").value_or("")), d) << "the rollback is saved";
}

TEST_F(SaveDataHelperPersistence, SnapshotsCopyOnlyTheRunsProgress) {
    EXPECT_EQ(helper.PreviousSaveData(), SaveData{}) << "the backup starts empty";
    helper.CurrentSaveData = testing::typicalRecord();
    helper.CreateBackUp();
    // The lists must be replaced, not appended to: appending would turn the sample's 4 flag names
    // into 8.
    helper.CreateBackUp(); // twice in a row: no duplicates
    SaveData backup = helper.PreviousSaveData();
    const SaveData& live = helper.CurrentSaveData;
    EXPECT_EQ(backup.FlagName, live.FlagName);
    EXPECT_EQ(backup.FlagValue, live.FlagValue);
    // The sample lists S3_E02 twice and has an empty entry, so a copy that dropped repeats or
    // blanks would fail here.
    EXPECT_EQ(backup.ClearedEventIds, live.ClearedEventIds);
    EXPECT_EQ(backup.UnfinishedRandomEventIds, live.UnfinishedRandomEventIds);
    EXPECT_EQ(backup.Name, live.Name);
    EXPECT_EQ(backup.Language, live.Language);
    EXPECT_EQ(backup.Stats, live.Stats);
    // not covered: the backup keeps its own (empty) values
    EXPECT_EQ(backup.mitaEvent, "");
    EXPECT_EQ(backup.achievementList, "");
    EXPECT_EQ(backup.countEndGame, 0);
    EXPECT_EQ(backup.countOpen, 0);
    EXPECT_FALSE(backup.rateDone);
    EXPECT_EQ(backup.isLogin, 0);
    EXPECT_TRUE(prefs.values().empty()) << "the backup never reaches the store";
}

} // namespace
} // namespace tavik
