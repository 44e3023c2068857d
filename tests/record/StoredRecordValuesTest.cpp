// A stored run is played only with values the game could have written: a value out of its range
// makes the record unreadable (set aside, the live record untouched), a language the game does
// not speak gives way to the chosen one, and keys of a later version survive the next save.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "record/RecordInvariants.h"
#include "record/SaveDataHelper.h"
#include "tests/record/RecordSamples.h"

namespace tavik {
namespace {

class StoredRecordValues : public ::testing::Test {
protected:
    void store(const SaveData& d) { prefs.set("tavik", d.toJson()); }

    ScopedTestServices services_;
    MemoryPreferenceStore& prefs = services_.prefs;
    SaveDataHelper helper;
};

TEST_F(StoredRecordValues, ARunWithAValueOutOfItsRangeIsUnreadable) {
    struct Case {
        const char* reason;
        std::function<void(SaveData&)> breakIt;
    };
    const Case cases[] = {
        {"Stats entry 0 is 150, outside its band 0 to 100", [](SaveData& d) { d.Stats[0] = 150; }},
        {"Stats entry 3 is -4, outside its band 0 to 100", [](SaveData& d) { d.Stats[3] = -4; }},
        {"Day is 0, below 1", [](SaveData& d) { d.Day = 0; }},
        {"Day is 61, past the last day 60", [](SaveData& d) { d.Day = 61; }},
        {"Day is 2147483647, past the last day 60", [](SaveData& d) { d.Day = 2147483647; }},
        {"Semester is 0, not 1 to 7", [](SaveData& d) { d.Semester = 0; }},
        {"Semester is 9, not 1 to 7", [](SaveData& d) { d.Semester = 9; }},
        {"Gender is neither COWOK nor CEWEK", [](SaveData& d) { d.Gender = "X"; }},
        {"GameOverState is 99, no stored result", [](SaveData& d) { d.GameOverState = 99; }},
    };
    for (const Case& c : cases) {
        SaveData stored = testing::typicalRecord();
        c.breakIt(stored);
        prefs.deleteAll();
        store(stored);
        SaveDataHelper live; // a fresh start: nothing loaded yet
        const SaveData before = live.CurrentSaveData;

        log::Capture capture(log::Level::Error);
        EXPECT_EQ(live.Load(), SaveDataHelper::LoadResult::Unreadable) << c.reason;
        EXPECT_EQ(live.CurrentSaveData, before) << c.reason;
        EXPECT_EQ(prefs.get("tavik.unreadable"), stored.toJson()) << c.reason;
        EXPECT_TRUE(capture.contains(c.reason)) << capture.text();
        EXPECT_TRUE(capture.contains("kept under \"tavik.unreadable\"")) << capture.text();
    }
}

TEST_F(StoredRecordValues, TheEdgesOfEveryRangeArePlayed) {
    SaveData stored = testing::typicalRecord();
    stored.Stats = {0, 100, 0, 100, 0};
    stored.Day = 60;
    stored.Semester = 7;
    store(stored);
    EXPECT_EQ(helper.Load(), SaveDataHelper::LoadResult::Loaded);
    EXPECT_EQ(helper.CurrentSaveData, stored);
    stored.Day = 1;
    stored.Semester = 1;
    stored.Gender = "CEWEK";
    store(stored);
    EXPECT_EQ(helper.Load(), SaveDataHelper::LoadResult::Loaded);
    EXPECT_EQ(helper.CurrentSaveData, stored);
}

TEST_F(StoredRecordValues, ARecordWithoutARegisteredRunIsNotHeldToTheRun) {
    // The first start stores the language before any run: no route, day or semester yet.
    SaveData first;
    first.Language = "Korea";
    first.languageDone = true;
    store(first);
    EXPECT_EQ(helper.Load(), SaveDataHelper::LoadResult::Loaded);
    EXPECT_EQ(helper.CurrentSaveData, first);
    // The new-game reset's placeholder, before the registration.
    first.Name = "Jomblo Hakiki";
    first.Stats = {500, 0, 0, 0, 0};
    store(first);
    EXPECT_EQ(helper.Load(), SaveDataHelper::LoadResult::Loaded);
}

TEST_F(StoredRecordValues, AnUnknownLanguageGivesWayToTheChosenOne) {
    struct Case {
        const char* stored;
        const char* lang; // the "lang" preference; null: none
        const char* played;
    };
    const Case cases[] = {
        {"Klingon", "English", "English"},        {"", "Korea", "Korea"},
        {"../English", "Indonesia", "Indonesia"}, {"english", nullptr, "Indonesia"},
        {"Klingon", "Klingon", "Indonesia"},
    };
    for (const Case& c : cases) {
        prefs.deleteAll();
        SaveData stored = testing::typicalRecord();
        stored.Language = c.stored;
        store(stored);
        if (c.lang) prefs.set("lang", c.lang);
        log::Capture capture(log::Level::Warning);
        ASSERT_EQ(helper.Load(), SaveDataHelper::LoadResult::Loaded) << c.stored;
        EXPECT_EQ(helper.CurrentSaveData.Language, c.played) << c.stored;
        SaveData expected = stored;
        expected.Language = c.played;
        EXPECT_EQ(helper.CurrentSaveData, expected) << "the rest of the run stays";
        EXPECT_TRUE(capture.contains("names no language the game speaks")) << capture.text();
        EXPECT_FALSE(prefs.get("tavik.unreadable")) << c.stored;
    }
    // A record without a run keeps its empty language: the language panel asks for one.
    prefs.deleteAll();
    prefs.set("tavik", SaveData{}.toJson());
    prefs.set("lang", "English");
    ASSERT_EQ(helper.Load(), SaveDataHelper::LoadResult::Loaded);
    EXPECT_EQ(helper.CurrentSaveData.Language, "");
}

TEST_F(StoredRecordValues, KeysOfALaterVersionSurviveTheNextSave) {
    json::Ordered later = json::Ordered::parse(testing::typicalRecord().toJson());
    later["petName"] = "Mochi";
    later["seasonPass"] = json::Ordered{{"tier", 3}, {"days", {1, 2}}};
    prefs.set("tavik", later.dump());
    ASSERT_EQ(helper.Load(), SaveDataHelper::LoadResult::Loaded);
    helper.CurrentSaveData.Day += 1; // an answer later
    helper.Save();

    const auto saved = json::Ordered::parse(prefs.get("tavik").value_or(""));
    EXPECT_EQ(saved["petName"], "Mochi");
    EXPECT_EQ(saved["seasonPass"], later["seasonPass"]);
    EXPECT_EQ(saved["Day"], 24);
    // This version's fields come first, in their order, and once each.
    std::vector<std::string> keys;
    for (const auto& item : saved.items())
        keys.push_back(item.key());
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(SaveData::FIELD_COUNT) + 2);
    for (int i = 0; i < SaveData::FIELD_COUNT; ++i)
        EXPECT_EQ(keys[static_cast<std::size_t>(i)], SaveData::FIELD_NAMES[i]);
    // A new game and the backup's rollback keep them too.
    helper.CreateBackUp();
    helper.DefaultInfo();
    helper.RollBackSaveData();
    EXPECT_EQ(json::Ordered::parse(prefs.get("tavik").value_or(""))["petName"], "Mochi");
}

} // namespace
} // namespace tavik
