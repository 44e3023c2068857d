/*
 * Checks the two conversions of SaveData, toJson and fromJson, in memory and without a store. A
 * record has to come back equal, with its keys written in a fixed order and keys it doesn't know
 * carried along. fromJson returns an empty optional for a text it refuses and puts the reason into
 * the string passed to it; missing keys are no reason to refuse.
 */
#include <gtest/gtest.h>

#include "platform/Json.h"
#include "record/SaveData.h"
#include "tests/record/RecordSamples.h"

namespace tavik {
namespace {

TEST(SaveDataJson, RoundTripKeepsEveryFieldAndListOrder) {
    // The default record covers empty texts and lists, the sample covers filled ones.
    const SaveData records[] = {SaveData{}, testing::typicalRecord()};
    for (const SaveData& original : records) {
        std::string error;
        auto back = SaveData::fromJson(original.toJson(), &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, original);
        EXPECT_EQ(back->ClearedEventIds, original.ClearedEventIds);
        EXPECT_EQ(back->FlagName, original.FlagName);
        EXPECT_EQ(back->FlagValue, original.FlagValue);
        // Comparing the texts as well shows that a second save writes the same bytes, key order
        // included.
        EXPECT_EQ(back->toJson(), original.toJson());
    }
}

TEST(SaveDataJson, StoredKeysFollowFieldOrderAndTypes) {
    const std::string text = testing::typicalRecord().toJson();
    // These 27 characters end inside "COWOK"; a space after a colon or comma would shift them and
    // fail the check.
    EXPECT_EQ(text.substr(0, 27), R"({"Name":"Budi","Gender":"CO)") << "compact form";
    EXPECT_EQ(text.find('\n'), std::string::npos);
    auto value = json::parse(text);
    ASSERT_TRUE(value);
    // nlohmann::json sorts keys; the ordered reader keeps the text's order.
    auto ordered = json::Ordered::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : ordered.items())
        keys.push_back(item.key());
    // A new field must be added here at its place in the written order and also to FIELD_NAMES, as
    // both are compared in full.
    const std::vector<std::string> fieldOrder = {"Name",
                                                 "Gender",
                                                 "birthmonth",
                                                 "SchoolName",
                                                 "CurrentEventID",
                                                 "Stats",
                                                 "Day",
                                                 "Semester",
                                                 "cheatSemester",
                                                 "Language",
                                                 "RandomCount",
                                                 "CompletedEvent",
                                                 "GameOverState",
                                                 "FlagName",
                                                 "FlagValue",
                                                 "ClearedEventIds",
                                                 "UnfinishedRandomEventIds",
                                                 "lenaEvent",
                                                 "mitaEvent",
                                                 "rikaEvent",
                                                 "agnesEvent",
                                                 "countEndGame",
                                                 "achievementList",
                                                 "countOpen",
                                                 "lastOpenRate",
                                                 "rateDone",
                                                 "lastOpenAds",
                                                 "languageDone",
                                                 "isLogin"};
    EXPECT_EQ(keys, fieldOrder);
    EXPECT_EQ(std::vector<std::string>(SaveData::FIELD_NAMES, SaveData::FIELD_NAMES + SaveData::FIELD_COUNT),
              fieldOrder);
    EXPECT_TRUE((*value)["Stats"].is_array());
    EXPECT_TRUE((*value)["Day"].is_number_integer());
    EXPECT_TRUE((*value)["rateDone"].is_boolean());
    EXPECT_TRUE((*value)["CurrentEventID"].is_string());
    // an empty record writes its texts as "" and its lists as []
    auto empty = json::Ordered::parse(SaveData{}.toJson());
    EXPECT_EQ(empty["Name"], "");
    EXPECT_EQ(empty["FlagName"], json::Ordered::array());
}

TEST(SaveDataJson, MissingKeysReadAsDefaultsAndUnknownKeysAreKept) {
    // A null is treated like a missing key, so Language and FlagName keep their defaults. Name2 is
    // no field of the record and is collected into laterFields as the text of a JSON object.
    auto d = SaveData::fromJson(R"({"Name":"Ani","Name2":5,"Language":null,"Day":3,"FlagName":null})");
    ASSERT_TRUE(d);
    SaveData expected;
    expected.Name = "Ani";
    expected.Day = 3;
    expected.laterFields = R"({"Name2":5})";
    EXPECT_EQ(*d, expected);
    // A missing Stats gives five zeros, while a list that is present but empty is refused in the
    // next test.
    EXPECT_EQ(d->Stats, std::vector<int>(5, 0));
    // Written back after the record's own fields.
    const std::string written = d->toJson();
    // The last 10 characters are exactly this key, its value and the closing brace, so the unknown
    // key comes last.
    EXPECT_EQ(written.substr(written.size() - 10), R"("Name2":5})") << written;
    EXPECT_EQ(SaveData::fromJson(written), d);
}

TEST(SaveDataJson, UnreadableTextsSayWhatIsWrong) {
    // Values are not converted: "3", 1.5 and a 1 for a boolean are refused. 5000000000 is a whole
    // number but doesn't fit a 32-bit int, so it gets the same message instead of being cut. The
    // two empty Stats lists differ only in the closing brace, which separates broken JSON from a
    // wrong count. Flag entries are counted from 1.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not JSON"},
        {R"({"Name":"Ani")", "not JSON"},
        {R"({"Day":1e999})", "number overflow"}, // once a crash of the reader
        {R"([1,2])", "not a JSON object"},
        {R"("tavik")", "not a JSON object"},
        {R"({"Name":5})", "field Name is not a text"},
        {R"({"Day":"3"})", "field Day is not an integer"},
        {R"({"Day":1.5})", "field Day is not an integer"},
        {R"({"rateDone":1})", "field rateDone is not a boolean"},
        {R"({"FlagName":"Mita"})", "field FlagName is not a list"},
        {R"({"Stats":"50"})", "field Stats is not a list"},
        {R"({"Stats":[50,50,50,50]})", "field Stats holds 4 entries, not five"},
        {R"({"Stats":[])", "not JSON"},
        {R"({"Stats":[]})", "field Stats holds 0 entries, not five"},
        {R"({"Stats":[50,50,50,50,"50"]})", "field Stats holds an entry that is not an integer"},
        {R"({"Stats":[50,50,50,50,5000000000]})", "field Stats holds an entry that is not an integer"},
        {R"({"FlagName":["Mita"],"FlagValue":[]})", "FlagName holds 1 names but FlagValue 0 values"},
        {R"({"FlagName":["Mita","Mita"],"FlagValue":[1,2]})",
         "FlagName holds one name twice, at entries 1 and 2"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(SaveData::fromJson(text, &error)) << text;
        // Looks for part of the message, so the reader may add details such as a position.
        EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
    }
}

TEST(SaveDataJson, BrokenUtf8InATypedNameStillSaves) {
    SaveData d;
    // The byte 0xFF never occurs in UTF-8. The literal is split because the d after it would
    // otherwise be read as another hex digit of the escape.
    d.Name = "Bu\xff"
             "di";
    // By default nlohmann::json throws when it writes broken UTF-8, so toJson has to replace the
    // byte for the save to go through.
    auto back = SaveData::fromJson(d.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name, "Bu\xEF\xBF\xBD"
                          "di"); // the broken byte becomes U+FFFD
}

} // namespace
} // namespace tavik
