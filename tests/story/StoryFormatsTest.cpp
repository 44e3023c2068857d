/*
 * Tests how story data is read and chosen, from the JSON of a script down to the path of the next
 * script and the pictures it names. Script text goes through SemesterReader::parse, which returns
 * rows and fills a list of problems that the tests compare by path, row and message. The
 * ScriptChoice tests fill a save record and let StoryEngine derive the script path from it. The
 * picture tests feed lists to VisualAssetIndex and look at its dictionaries. Tests that provoke
 * error messages read them through log::Capture while stderr is switched off, and switch stderr on
 * again at their end.
 */
#include <gtest/gtest.h>

#include "StoryTestScript.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "record/SaveDataHelper.h"
#include "story/SemesterReader.h"
#include "story/StoryEngine.h"
#include "story/StoryText.h"
#include "story/VisualAssetIndex.h"

namespace tavik {
namespace {

// The part of "a|b" for an answer: a text without a bar is every answer's (a long one too,
// whose characters live outside the string itself).
TEST(StoryText, AnswerPartIsThePartOfItsAnswer) {
    const std::string longText(64, 'x');
    struct Case {
        std::string text;
        int answer;
        std::string expected;
    };
    // Answers count from 0: "1|0" gives "1" for answer 0 and "0" for answer 1. An answer past the
    // last part gets an empty text, and so does one whose part is empty, as in "1|".
    const Case cases[] = {{"1|0", 0, "1"}, {"1|0", 1, "0"},         {"14.1|14.2", 1, "14.2"},
                          {"2", 1, "2"},   {longText, 1, longText}, {"1|0", 2, ""},
                          {"1|", 1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(storytext::answerPart(c.text, c.answer), c.expected) << c.text << " answer " << c.answer;
}

TEST(SemesterReader, ANarrationRowLeavesEverythingElseAbsent) {
    // The answers hold the text "null", which is a JSON string and not a JSON null. Two such
    // answers make the row a narration.
    auto script = SemesterReader::parse(
        R"({"data":[{"EventID":"1.400000","Answer_1":"null","Answer_2":"null"}]})", "TXT/test");
    ASSERT_TRUE(script);
    ASSERT_EQ(script->data.size(), 1u);
    const SemesterItem& row = script->data[0];
    EXPECT_EQ(row.EventID, "1.400000");
    EXPECT_EQ(row.NextEventID, std::nullopt);
    EXPECT_EQ(row.CG, std::nullopt);
    EXPECT_EQ(row.Requirement, std::nullopt);
    EXPECT_EQ(row.Background, std::nullopt);
    // A stat the row doesn't mention must read as a change of 0, so callers can add it without
    // asking whether it is there.
    for (EStatusType type : ALL_STATUS_TYPES) {
        EXPECT_EQ(row.statChange(type, 0), 0);
        EXPECT_EQ(row.statChange(type, 1), 0);
    }
    EXPECT_TRUE(row.isNarration());
    EXPECT_FALSE(row.isSeparator());
}

TEST(SemesterReader, EmptyCgIsPresentAndMissingOrNullIsAbsent) {
    // An empty CG has to stay distinct from no CG, because a present one, even "", changes how the
    // row is played: StoryLint::answerIndexes then sees a single path.
    auto script = SemesterReader::parse(R"({"data":[{"CG":""},{"CG":null},{},{"CG":"Mita_1"}]})", "TXT/test");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->data[0].CG, std::optional<std::string>(""));
    EXPECT_EQ(script->data[1].CG, std::nullopt);
    EXPECT_EQ(script->data[2].CG, std::nullopt);
    EXPECT_EQ(script->data[3].CG, "Mita_1");
}

TEST(SemesterReader, StatChangesFollowTheAnswer) {
    auto script = SemesterReader::parse(
        R"({"data":[{"KES_1":1,"MOD_1":2,"AKA_1":3,"SOC_1":4,"MON_1":5,"KES_2":-1,"MOD_2":-2,"AKA_2":-3,"SOC_2":-4,"MON_2":-5}]})",
        "TXT/test");
    ASSERT_TRUE(script);
    const auto& row = script->data[0];
    // The first answer's values run from 1 to 5 in the order KES, MOD, AKA, SOC, MON and the
    // second's are their negatives. One counter is enough as long as ALL_STATUS_TYPES keeps that
    // order: the third type must give 3 and -3.
    int expected = 1;
    for (EStatusType type : ALL_STATUS_TYPES) {
        EXPECT_EQ(row.statChange(type, 0), expected);
        EXPECT_EQ(row.statChange(type, 1), -expected);
        EXPECT_EQ(row.statChange(type, 5), -expected); // any index but 0 is the second answer
        ++expected;
    }
}

TEST(SemesterReader, BrokenRowsAreReportedWithTheirRow) {
    struct Case {
        const char* text;
        bool parses;
        // Rows count from 1 here, and row 0 stands for the file as a whole.
        ContentProblem problem;
    };
    // A wrong or unknown field is reported but the script still parses, so one bad value doesn't
    // cost the player the other rows.
    const Case cases[] = {
        {R"({"data":[{"EventID":"1.1"},{"EventID":5}]})", true, {"P", 2, "field EventID is not a text"}},
        {R"({"data":[{"EventId":"1.1"}]})", true, {"P", 1, "unknown field EventId"}},
        {R"({"data":[{"KES_1":"5"}]})", true, {"P", 1, "field KES_1 is not an integer"}},
        {R"({"data":[{"Multibranch":"yes"}]})", true, {"P", 1, "field Multibranch is not a boolean"}},
        // A row that is not an object makes the script unreadable: there is no event to play.
        {R"({"data":[{"EventID":"1.1"},[]]})", false, {"P", 2, "a row is an object"}},
        {R"({"data":["1.1"]})", false, {"P", 1, "a row is an object"}},
        {"", false, {"P", 0, "the file is empty"}},
        {" \r\n", false, {"P", 0, "the file is empty"}},
        {R"({"rows":[]})", false, {"P", 0, "a script is an object with a \"data\" list"}},
        {R"([1,2])", false, {"P", 0, "a script is an object with a \"data\" list"}},
    };
    for (const auto& c : cases) {
        // A fresh list for each case, so the count of one below belongs to this case alone.
        ContentProblems problems;
        auto script = SemesterReader::parse(c.text, "P", &problems);
        EXPECT_EQ(script.has_value(), c.parses) << c.text;
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_EQ(problems[0], c.problem) << c.text;
    }
    // An empty list is a script, one without rows.
    auto empty = SemesterReader::parse(R"({"data":[]})", "P");
    // ASSERT ends the test here, before an empty optional would be dereferenced.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->data.empty());
    ContentProblems problems;
    EXPECT_FALSE(SemesterReader::parse("{oops", "P", &problems));
    ASSERT_EQ(problems.size(), 1u);
    // rfind from position 0 can only match at the start, so this compares a prefix and leaves the
    // JSON parser's own wording open.
    EXPECT_EQ(problems[0].text().rfind("P:0: not JSON", 0), 0u);
}

TEST(SemesterReader, ARowSurvivesItsStoredForm) {
    // The fields mix texts, numbers of both signs, a boolean, the text "null" and an empty CG.
    // Those left unset must come back absent, or the comparison at the end fails.
    SemesterItem item;
    item.EventID = "2.000001";
    item.Question = "Halo [namaplayer]";
    item.Answer_1 = "ya";
    item.Answer_2 = "null";
    item.KES_1 = -3;
    item.MON_2 = 9;
    item.CG = "";
    item.Multibranch = true;
    item.Requirement = "Mita_2_99";
    // The row is dumped to text and parsed again, then wrapped in a "data" list, because the
    // reader takes no other shape.
    json::Value data = json::Value::array();
    data.push_back(json::Value::parse(item.toJson().dump()));
    auto script = SemesterReader::parse(json::Value{{"data", data}}.dump(), "P");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->data.at(0), item);
}

TEST(ScriptChoice, PathFollowsSemesterLanguageGenderAndLoveInterest) {
    SaveData record;
    record.Language = "English";
    record.Gender = "CEWEK";
    struct Case {
        int semester;
        std::optional<std::string> love;
        const char* path;
    };
    // Semesters before 7 ignore the love interest and use the gender. Semester 7 is the ending: a
    // name picks that person's script, while an absent or empty name picks the JOMBLO one of the
    // gender.
    const Case cases[] = {
        {6, std::string("Lena"), "TXT/English/CEWEK_SEMESTER_6"},
        {1, std::nullopt, "TXT/English/CEWEK_SEMESTER_1"},
        {7, std::string("Lena"), "TXT/English/Lena_ENDING"},
        {7, std::nullopt, "TXT/English/CEWEK_JOMBLO_ENDING"},
        {7, std::string(""), "TXT/English/CEWEK_JOMBLO_ENDING"},
    };
    for (const auto& c : cases) {
        record.Semester = c.semester;
        EXPECT_EQ(StoryEngine::semesterScriptPath(record, c.love), c.path);
    }
}

// StoryEngine's constructor asks for callbacks. These tests load or name scripts and play none, so
// both do nothing.
struct NoCallbacks final : StoryCallbacks {
    void GameOver() override {}
    void NextSemester() override {}
};

TEST(ScriptChoice, LoadsTheScriptAndReportsAMissingOneWithItsPath) {
    ScopedTestServices services(TAVIK_TEST_DATA "/walk");
    log::setStderr(false);
    SaveDataHelper holder;
    holder.CurrentSaveData.Language = "English";
    holder.CurrentSaveData.Gender = "COWOK";
    holder.CurrentSaveData.Semester = 1;
    RandomSource random;
    NoCallbacks callbacks;
    // The engine sees changes made to the holder after this line, so it refers to the holder and
    // not to a copy. The holder must therefore be declared first and outlive it.
    StoryEngine engine(holder, random, callbacks);
    EXPECT_TRUE(engine.StateGameplay_LoadSemesterScript(services.resources));
    EXPECT_EQ(engine.scriptPath(), "TXT/English/COWOK_SEMESTER_1");

    // Capturing starts after the successful load, so what it holds comes from the failing ones.
    // The holder's semester is changed next and the same engine works out the new path.
    log::Capture capture(log::Level::Error);
    holder.CurrentSaveData.Semester = 4;
    EXPECT_FALSE(engine.StateGameplay_LoadSemesterScript(services.resources));
    EXPECT_TRUE(capture.contains("TXT/English/COWOK_SEMESTER_4:0: missing script")) << capture.text();

    // A language from a tampered record cannot lead out of the asset folder.
    holder.CurrentSaveData.Language = "../../etc";
    EXPECT_FALSE(engine.StateGameplay_LoadSemesterScript(services.resources));
    // The capture still holds the message of the missing script, so this looks for a word that
    // belongs to the refusal.
    EXPECT_TRUE(capture.contains("refused")) << capture.text();
    log::setStderr(true);
}

TEST(ScriptChoice, EndingAfterARestartUsesTheStoredFlags) {
    SaveDataHelper holder;
    holder.CurrentSaveData.Language = "English";
    holder.CurrentSaveData.Gender = "COWOK";
    holder.CurrentSaveData.Semester = 7;
    holder.CurrentSaveData.AddFlag("Rika_2,Interest_9");
    RandomSource random;
    NoCallbacks callbacks;
    StoryEngine engine(holder, random, callbacks);
    // Nothing has decided the person of interest since the start.
    EXPECT_FALSE(holder.personInterest());
    // With no person held in memory the name has to come from the record: the flag Rika_2 leads to
    // Rika_ENDING and not to COWOK_JOMBLO_ENDING.
    EXPECT_EQ(engine.currentScriptPath(), "TXT/English/Rika_ENDING");
}

// ---- picture lists ----

constexpr const char* BACKGROUNDS = R"({"data":[
    {"ID":"Kelas_Pagi","Base":"kelas","Overlay_1":"","Overlay_2":"","Overlay_3":"","Overlay_4":""},
    {"ID":"taman","Base":"taman","Overlay_1":"pohon","Overlay_2":"","Overlay_3":"","Overlay_4":""},
    {"ID":"KELAS_pagi","Base":"other","Overlay_1":"","Overlay_2":"","Overlay_3":"","Overlay_4":""}]})";

TEST(VisualAssetIndex, IdsAreFoundInAnyCaseAndDuplicatesCollide) {
    log::Capture capture(log::Level::Error);
    log::setStderr(false);
    // The template argument is the type of a loaded texture. Background lists load none here, so
    // int will do.
    VisualAssetIndex<int> index;
    ASSERT_TRUE(index.StateLoading_ParseBackgroundList(BACKGROUNDS));
    // Three rows give two entries, since "Kelas_Pagi" and "KELAS_pagi" fold to one key. The
    // duplicate is logged, yet the list as a whole still counts as parsed.
    EXPECT_EQ(index.dictionary_Background.size(), 2u);
    const AssetList* kelas = index.findBackground("kElAs_PaGi");
    ASSERT_NE(kelas, nullptr);
    EXPECT_EQ(kelas->asset[0], "kelas"); // the first row stays
    ASSERT_NE(index.findBackground("TAMAN"), nullptr);
    EXPECT_EQ(index.findBackground("TAMAN")->asset,
              (std::array<std::string, 5>{"taman", "pohon", "", "", ""}));
    // Both numbers are rows counted from 1: row 3 is the duplicate and row 1 the one that is kept.
    EXPECT_TRUE(capture.contains("TXT/BG_LIST:3: ID \"KELAS_pagi\" repeats row 1")) << capture.text();
    log::setStderr(true);
}

TEST(VisualAssetIndex, CharacterTexturesAreLoadedPerLayerInUpperCase) {
    VisualAssetIndex<std::string> index;
    std::vector<std::string> loaded;
    // The loader notes each path and returns a text made from it, so the test sees which files
    // were asked for and in which slot each result landed.
    auto loader = [&](const std::string& path) {
        loaded.push_back(path);
        return "tex:" + path;
    };
    ASSERT_TRUE(index.StateLoading_ParseCharacterList(
        R"({"data":[{"ID":"Mita","Base":"mita_body","Overlay_1":"","Overlay_2":"mita_hair","Overlay_3":"","Overlay_4":""}]})",
        loader));
    // Base comes first, then the overlays in order. The empty ones are never asked for.
    EXPECT_EQ(loaded, (std::vector<std::string>{"IMG/CHARA/MITA_BODY", "IMG/CHARA/MITA_HAIR"}));
    ASSERT_EQ(index.dictionary_CharacterTexture.count("mita"), 1u);
    const auto& textures = index.dictionary_CharacterTexture.at("mita");
    EXPECT_EQ(textures[0], "tex:IMG/CHARA/MITA_BODY");
    EXPECT_EQ(textures[1], ""); // an empty name yields no texture
    EXPECT_EQ(textures[2], "tex:IMG/CHARA/MITA_HAIR");
    // Upper case is used for the load path only; the entry keeps the name as the list writes it.
    // Slot 0 is Base, so Overlay_2 sits in slot 2.
    EXPECT_EQ(index.dictionary_Character.at("mita").asset[2], "mita_hair");
}

TEST(VisualAssetIndex, ABrokenListAddsNothing) {
    log::setStderr(false);
    VisualAssetIndex<int> index;
    EXPECT_FALSE(index.StateLoading_ParseBackgroundList("not json"));
    // An empty list is valid, unlike a text that isn't JSON, so the results differ although
    // neither adds an entry.
    EXPECT_TRUE(index.StateLoading_ParseBackgroundList(R"({"data":[]})"));
    EXPECT_TRUE(index.dictionary_Background.empty());
    log::setStderr(true);
}

} // namespace
} // namespace tavik
