/*
 * Runs the story checks of StoryLint, first one by one on small inputs with known faults and then
 * together over a folder tree. A script comes from a fixture file or from rows built in memory,
 * passes through SemesterReader and goes to a check, which appends to a ContentProblems list.
 * expectProblems compares such a list by count, order, row and part of the message. The
 * StoryLintRun fixture writes a complete tree before each test; a test then damages or extends it
 * and must do so before it calls lint(), which reads the files. The last tests cover warnings
 * about answers and about numbers that differ between languages.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>

#include "story/StoryLint.h"
#include "tests/story/StoryTestScript.h"

namespace tavik {
namespace {

// Binary mode keeps each byte, line ends included, as it is stored. A file that can't be opened
// yields an empty text, which the reader then rejects as an empty file.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads a script from the lint test folder. No problem list is passed, so a faulty field in a
// fixture goes unreported here. An unreadable fixture fails the test but returns an empty script,
// because gtest's ASSERT macros can't be used in a function that returns a value.
SemesterReader fixture(const char* name) {
    auto script =
        SemesterReader::parse(readFile(std::filesystem::path(TAVIK_TEST_DATA "/lint") / name), name);
    EXPECT_TRUE(script) << name;
    return script.value_or(SemesterReader{});
}

// The rows of the problems, and each message must hold its expected text.
struct Expected {
    // Counted from 1, with 0 for a problem of the whole script or list.
    int row;
    // Only a part of the message, so wording around it may change.
    const char* text;
};
// Compares by position, so the expected problems must stand in the order the check reports them,
// which need not be row order. The count is asserted first, since problems[i] would otherwise run
// past the end. That ASSERT leaves only this helper; the calling test goes on.
void expectProblems(const ContentProblems& problems, std::initializer_list<Expected> expected,
                    const char* what) {
    ASSERT_EQ(problems.size(), expected.size()) << what << ":\n"
                                                << [&] {
                                                       // Lists what was really found. gtest evaluates the
                                                       // streamed text only when the assertion fails, so
                                                       // the loop costs nothing otherwise.
                                                       std::string all;
                                                       for (const auto& p : problems)
                                                           all += p.text() + "\n";
                                                       return all;
                                                   }();
    std::size_t i = 0;
    for (const auto& e : expected) {
        EXPECT_EQ(problems[i].row, e.row) << what << ": " << problems[i].text();
        EXPECT_NE(problems[i].message.find(e.text), std::string::npos) << what << ": " << problems[i].text();
        ++i;
    }
}

using Check = void (*)(const std::string&, const SemesterReader&, ContentProblems&);

// A whole 1 x 1 PNG picture.
const std::string
    kTinyPng("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00"
             "\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x00"
             "\x02\x00\x00\x05\x00\x01\x7a\x5e\xab\x3f\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
             68);

TEST(StoryLint, ScriptChecksFindTheirFaultOnTinyFixtures) {
    struct Case {
        const char* file;
        Check check;
        // The array behind this list lives as long as the Case only because the Case is
        // initialized directly with braces. Giving Case a constructor would leave the list
        // dangling.
        std::initializer_list<Expected> expected;
    };
    // One fixture for each check. In the multibranch case rows 3 and 5 come before row 1: the row
    // left without an alternative is reported after the others.
    const Case cases[] = {
        {"jump_targets.json",
         &StoryLint::checkJumpTargets,
         {{1, "NextEventID \"9.9\" names no row"},
          {2, "NextEventIfRequirementFail \"1.7\" names no row"},
          {3, "a Requirement without NextEventIfRequirementFail"}}},
        {"answer_parts.json",
         &StoryLint::checkAnswerParts,
         {{1, "Interest has no part for answer 2"}, {5, "Interest has no part for answer 2"}}},
        {"block_ends.json",
         &StoryLint::checkBlockEnds,
         {{1, "the first row has no EventID"},
          {3, "two separators in a row"},
          {6, "followed by a row without an EventID"},
          {9, "a separator is the last row"}}},
        {"texts.json",
         &StoryLint::checkTexts,
         {{1, "Flag \"Mita_x\""}, {2, "Requirement \"Mita_2\""}, {3, "Interest part \"x\""}}},
        {"multibranch.json",
         &StoryLint::checkMultibranch,
         {{3, "repeats the Question"},
          {5, "repeats row 4 but the rows are not both Multibranch"},
          {1, "a Multibranch row without another alternative"}}},
        {"self_jumps.json",
         &StoryLint::checkSelfJumps,
         {{1, "NextEventID \"1.000001\" jumps to its own row (1.000001)"},
          {2, "NextEventIfRequirementFail \"1.2\" jumps to its own row (1.200000)"},
          {4, "NextEventID \"1.4\" jumps to its own row"}}},
        {"row_form.json",
         &StoryLint::checkRowForm,
         {{1, "Answer_1 is absent"},
          {2, "one answer is \"null\" and the other is not"},
          {3, "EventID \"1.4\" is not written in full (1.400000)"},
          {4, "does not start with a day number"}}},
    };
    for (const auto& c : cases) {
        ContentProblems problems;
        // The file name serves as the script path, which is how the loop below can tell that a
        // check passes its path on to each problem.
        c.check(c.file, fixture(c.file), problems);
        expectProblems(problems, c.expected, c.file);
        for (const auto& p : problems)
            EXPECT_EQ(p.path, c.file);
    }
    ContentProblems problems;
    // A default SemesterReader has no rows, so this check needs no fixture file.
    StoryLint::checkHasRows("empty", SemesterReader{}, problems);
    expectProblems(problems, {{0, "the script has no rows"}}, "empty");
}

TEST(StoryLint, AnswerIndexesLeaveOutNullAnswers) {
    // One row is changed step by step, so each expectation builds on the settings before it. Index
    // 0 is the first answer and 1 the second.
    SemesterItem row;
    row.Answer_1 = "a";
    row.Answer_2 = "b";
    EXPECT_EQ(StoryLint::answerIndexes(row), (std::vector<int>{0, 1}));
    row.Answer_2 = "null";
    EXPECT_EQ(StoryLint::answerIndexes(row), (std::vector<int>{0}));
    row.Answer_1 = "null";
    EXPECT_EQ(StoryLint::answerIndexes(row), (std::vector<int>{0})); // narration continues with 0
    // Both answers are real again, so the single path below is due to the CG alone, and an empty
    // CG is enough.
    row.Answer_1 = "a";
    row.Answer_2 = "b";
    row.CG = "";
    EXPECT_EQ(StoryLint::answerIndexes(row), (std::vector<int>{0})); // a CG makes one path
}

class StoryLintPictures : public ::testing::Test {
protected:
    // The keys are in lower case, the form in which the picture lists are indexed.
    StoryLint::Index backgrounds = {{"kelas", {}}};
    // Lena and Kanca are absent, and the Gebetan problems expected below depend on that.
    // LENA_NORMAL is still among the files, since being listed and having a picture are checked
    // apart.
    StoryLint::Index characters = {{"mita", {}}, {"rika", {}}, {"agnes", {}}, {"sohib", {}}};
    std::set<std::string> files = {
        "IMG/CHARA/MITA_SENYUM", "IMG/CHARA/MITA_NORMAL", "IMG/CHARA/RIKA_NORMAL", "IMG/CHARA/AGNES_NORMAL",
        "IMG/CHARA/LENA_NORMAL", "Sounds/BGM/6",          "IMG/BG/KELAS"};
    // Stands in for the disk and takes paths without their extension. It looks into files at the
    // time of the call and holds this, so it must not outlive the fixture.
    StoryLint::Exists exists = [this](const std::string& path) { return files.count(path) > 0; };
};

TEST_F(StoryLintPictures, ScriptNamesMustBeInTheListsAndFacesMustExist) {
    ContentProblems problems;
    // The braces hold the script's path, its language and its gender.
    StoryLint::checkScriptPictures({"P", "English", std::string("COWOK")}, fixture("pictures.json"),
                                   backgrounds, characters, exists, problems);
    // One row can give several problems: row 1 has a bad background and a bad character. In row 4
    // Kanca is reported twice, once for the list and once for the face picture.
    expectProblems(problems,
                   {{1, "Background \"Nowhere\" is not in TXT/BG_LIST"},
                    {1, "Character \"Budi\" is not in TXT/CHARA_LIST"},
                    {4, "Gebetan can stand for Lena, who is not in TXT/CHARA_LIST"},
                    {4, "Gebetan can stand for Kanca, who is not in TXT/CHARA_LIST"},
                    {4, "missing face picture IMG/CHARA/KANCA_MARAH"},
                    {6, "a Face without a Character"},
                    {7, "missing face picture IMG/CHARA/MITA_SEDIH"}},
                   "pictures.json");
}

TEST_F(StoryLintPictures, KoreanNamesAreMappedAsTheGameMapsThem) {
    ContentProblems problems;
    // The index keys are in Latin letters, so a Korean name has to be mapped before it is looked
    // up. The one in row 3 finds no entry and is reported as the script writes it.
    StoryLint::checkScriptPictures({"K", "Korea", std::string("CEWEK")}, fixture("pictures_korea.json"),
                                   backgrounds, characters, exists, problems);
    expectProblems(problems, {{3, "Character \"홍길동\" is not in TXT/CHARA_LIST"}}, "pictures_korea.json");
}

TEST_F(StoryLintPictures, MusicMustNameATrack) {
    ContentProblems problems;
    // The same fixture as in the first picture test, whose expected list has no music problem:
    // tracks are this check's job. Only track 6 exists, so "9" is reported.
    StoryLint::checkMusic("P", fixture("pictures.json"), exists, problems);
    expectProblems(problems, {{7, "BGM \"9\" names no track under Sounds/BGM/"}}, "pictures.json");
}

TEST_F(StoryLintPictures, ListIdsAreUniqueAndTheirPicturesExist) {
    ContentProblems problems;
    auto list =
        VisualAssetReader::parse(readFile(TAVIK_TEST_DATA "/lint/bg_list.json"), "TXT/BG_LIST", &problems);
    ASSERT_TRUE(list);
    // entries() reports repeated IDs and checkListPictures appends to the same list. That is why
    // the problem of row 2 comes before that of row 1.
    auto entries = list->entries("TXT/BG_LIST", &problems);
    StoryLint::checkListPictures("TXT/BG_LIST", entries, "IMG/BG/", exists, problems);
    expectProblems(problems,
                   {{2, "ID \"kelas\" repeats row 1"},
                    {1, "missing picture IMG/BG/PAPAN.png"},
                    {3, "picture \"../../secret\" makes an unsafe path"}},
                   "bg_list.json");
}

TEST(StoryLint, LocalizationTableIsChecked) {
    ContentProblems problems;
    StoryLint::checkLocalization(readFile(TAVIK_TEST_DATA "/lint/localization.json"), problems);
    expectProblems(
        problems,
        {{2, "a text without ENG"}, {3, "ID \"Mulai\" repeats row 1"}, {4, "field ID is not a text"}},
        "localization.json");
    // The list is used again, and without clearing it the three problems above would be counted
    // too.
    problems.clear();
    StoryLint::checkLocalization(R"({"Texts":[]})", problems);
    expectProblems(problems, {{0, "an object with a \"Collection\" list"}}, "wrong shape");
    problems.clear();
    // A table without texts is a problem, whereas SemesterReader accepts an empty "data" list and
    // leaves the complaint to checkHasRows.
    StoryLint::checkLocalization(R"({"Collection":[]})", problems);
    expectProblems(problems, {{0, "the table holds no texts"}}, "empty table");
}

TEST(StoryLint, PicturesMustBePngsWithAHeaderASizeAndAnEnd) {
    std::string wide = kTinyPng;
    // The width is stored in bytes 16 to 19, highest byte first, behind the 8 bytes of the
    // signature and the length and type of the header chunk. 0x7f in front of 00 00 01 makes
    // 0x7f000001, which is 2130706433.
    wide[16] = '\x7f';           // a width of two thousand million pixels
    std::string huge = kTinyPng; // 16000 x 16000: a black screen and 1.5 GB, were it drawn
    // Width and height are neighbours, so eight bytes set both; 0x3e80 is 16000. The length is
    // given because the text holds zero bytes and would otherwise end at the first.
    huge.replace(16, 8, std::string("\0\0\x3e\x80\0\0\x3e\x80", 8));
    const std::pair<std::string, const char*> cases[] = {
        {kTinyPng, ""},
        {"<svg>not a picture</svg>", "no PNG signature"},
        {kTinyPng.substr(0, 8), "without its header chunk (8 bytes)"},
        {kTinyPng.substr(0, 50), "cut short"},
        {wide, "a PNG of 2130706433 x 1 pixels"},
        {huge, "a PNG of 16000 x 16000 pixels, larger than the game draws (4096 pixels a side)"},
        {"", "no PNG signature"},
    };
    for (const auto& [bytes, problem] : cases) {
        std::string found = StoryLint::pictureProblem(bytes);
        // An empty expectation means that no problem may be found. It needs a comparison of its
        // own, because find("") succeeds in every text.
        if (*problem == '\0')
            EXPECT_EQ(found, "") << bytes.size() << " bytes";
        else
            EXPECT_NE(found.find(problem), std::string::npos) << bytes.size() << " bytes: " << found;
    }
}

// A font of the tables given (tag and length), laid out one after another behind the directory;
// the head table carries its magic number.
std::string tinyFont(std::string_view version,
                     std::initializer_list<std::pair<const char*, std::uint32_t>> tables) {
    // Appends the lowest bytes of v, the highest of them first, as font files store numbers: 7 in
    // two bytes becomes 00 07.
    auto bigEndian = [](std::string& out, std::uint32_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i)
            out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    // head collects the header and the directory, body the table data. They grow side by side and
    // are joined at the end.
    std::string head(version), body;
    bigEndian(head, static_cast<std::uint32_t>(tables.size()), 2);
    head += std::string(6, '\0'); // search range, entry selector, range shift: not read
    // Table data starts behind a header of 12 bytes and a record of 16 bytes for each table: with
    // seven tables, 12 + 112 = 124.
    const std::uint32_t start = 12 + 16 * static_cast<std::uint32_t>(tables.size());
    for (const auto& [tag, length] : tables) {
        // A record is tag, checksum, offset and length, four bytes each. A tag must therefore have
        // exactly four characters, which is why "CFF " ends in a space. The checksum is left 0.
        head += tag;
        bigEndian(head, 0, 4);
        // The offset is taken before the table joins body, so it points to the table's first byte.
        // With a cmap of 8 bytes and a glyf of 4, head starts at 124 + 12 = 136.
        bigEndian(head, start + static_cast<std::uint32_t>(body.size()), 4);
        bigEndian(head, length, 4);
        std::string table(length, '\0');
        // The magic number fills bytes 12 to 15 of this table, so a head table must be at least 16
        // bytes long. The callers use 54.
        if (std::string_view(tag) == "head") table.replace(12, 4, "\x5f\x0f\x3c\xf5");
        body += table;
    }
    return head + body;
}

TEST(StoryLint, FontsMustBeSfntFontsWithTheirTablesInTheFile) {
    const std::string trueType = tinyFont(
        std::string_view("\0\1\0\0", 4),
        {{"cmap", 8}, {"glyf", 4}, {"head", 54}, {"hhea", 36}, {"hmtx", 4}, {"loca", 4}, {"maxp", 6}});
    std::string inDirectory = trueType, noMagic = trueType, badTag = trueType;
    // The first record starts at byte 12, its offset field 8 bytes later, and the field's lowest
    // byte is 3 further on. The offset 124 fits in that byte, so changing it to 4 puts cmap inside
    // the directory.
    inDirectory[12 + 8 + 3] = 4;           // cmap starts at byte 4
    // 12 + 112 + 8 + 4 is 136, the start of head, and 12 more is the first byte of its magic
    // number.
    noMagic[12 + 16 * 7 + 8 + 4 + 12] = 0; // the magic number of head, behind cmap and glyf
    // Byte 28 is the first letter of the second record's tag, and 1 is no printable character.
    // Hence "table 2 of 7" below.
    badTag[12 + 16] = '\x01';
    // The cut lengths aim at different stages: 8 bytes are less than the header of 12, 40 bytes
    // hold the header but not the directory of 124, and one byte less than the whole cuts maxp,
    // the last table.
    const std::pair<std::string, const char*> cases[] = {
        {trueType, ""},
        {tinyFont("OTTO", {{"CFF ", 4}, {"cmap", 4}, {"head", 54}, {"hhea", 36}, {"hmtx", 4}, {"maxp", 6}}),
         ""},
        {"This is a note, not a font.", "not a TrueType or OpenType font"},
        {"", "not a TrueType or OpenType font"},
        {"wOFF" + trueType.substr(4), "not a TrueType or OpenType font"},
        {trueType.substr(0, 8), "a font cut short (8 bytes, less than its header)"},
        {trueType.substr(0, 40), "less than its directory of 7 tables"},
        {trueType.substr(0, trueType.size() - 1), "a font cut short (table 'maxp' ends at byte"},
        {tinyFont("true", {}), "a font without tables"},
        {inDirectory, "font table 'cmap' starts inside the table directory"},
        {badTag, "without a readable tag (table 2 of 7)"},
        {tinyFont("true", {{"cmap", 4}, {"cmap", 4}}), "font table 'cmap' is listed twice"},
        {tinyFont("true", {{"glyf", 4}, {"head", 54}, {"hhea", 36}, {"hmtx", 4}, {"loca", 4}, {"maxp", 6}}),
         "a font without its 'cmap' table"},
        {tinyFont("OTTO", {{"cmap", 4}, {"head", 54}, {"hhea", 36}, {"hmtx", 4}, {"maxp", 6}}),
         "an OpenType font without its 'CFF ' outlines"},
        {tinyFont("true", {{"cmap", 4}, {"glyf", 4}, {"head", 54}, {"hhea", 36}, {"hmtx", 4}, {"maxp", 6}}),
         "a TrueType font without its 'glyf' and 'loca' outlines"},
        {noMagic, "'head' table is not one"},
    };
    for (const auto& [bytes, problem] : cases) {
        std::string found = StoryLint::fontProblem(bytes);
        if (*problem == '\0')
            EXPECT_EQ(found, "") << bytes.size() << " bytes";
        else
            EXPECT_NE(found.find(problem), std::string::npos) << bytes.size() << " bytes: " << found;
    }
}

TEST(StoryLint, EveryPathIsListedForEveryLanguageAndGender) {
    auto refs = StoryLint::packagedScripts();
    // Three languages, each with two genders of six semesters and a JOMBLO ending, plus the
    // endings of six persons: 3 * (14 + 6) = 60.
    EXPECT_EQ(refs.size(), 3u * (2u * 7u + 6u));
    std::set<std::string> paths;
    for (const auto& r : refs)
        paths.insert(r.path);
    // A set drops duplicates, so equal sizes mean that no path is listed twice.
    EXPECT_EQ(paths.size(), refs.size());
    for (const char* p :
         {"TXT/Korea/CEWEK_SEMESTER_6", "TXT/Indonesia/COWOK_JOMBLO_ENDING", "TXT/English/Kanca_ENDING",
          "TXT/Indonesia/Sohib_ENDING", "TXT/English/Lena_ENDING"})
        EXPECT_EQ(paths.count(p), 1u) << p;
}

// ---- the whole pass over a small packaged tree ----

class StoryLintRun : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier run left behind; otherwise fonts or scenes written by a test
        // would still be there and be counted.
        std::filesystem::remove_all(root);
        write(
            "TXT/BG_LIST.json",
            R"({"data":[{"ID":"Kelas","Base":"kelas","Overlay_1":"","Overlay_2":"","Overlay_3":"","Overlay_4":""}]})");
        std::string characters = R"({"data":[)";
        for (const char* name : {"Mita", "Rika", "Agnes", "Lena", "Kanca", "Sohib"}) {
            // A comma is needed only between rows. At first the text ends in '[', and after a row
            // it ends in '}'.
            if (characters.back() == '}') characters += ",";
            characters += std::string(R"({"ID":")") + name + R"(","Base":")" + name +
                          R"(","Overlay_1":"","Overlay_2":"","Overlay_3":"","Overlay_4":""})";
            // Pictures are looked up in upper case, so the files are named that way although the
            // list says "Mita". Each person gets a body and a NORMAL face, because the scripts
            // below show Gebetan, who can stand for different persons.
            std::string upper;
            for (const char* c = name; *c; ++c)
                upper += static_cast<char>(std::toupper(*c));
            write("IMG/CHARA/" + upper + ".png", kTinyPng);
            write("IMG/CHARA/" + upper + "_NORMAL.png", kTinyPng);
        }
        write("TXT/CHARA_LIST.json", characters + "]}");
        write("IMG/BG/KELAS.png", kTinyPng);
        write("Sounds/BGM/6.ogg", "");
        write("Localization.json", R"({"Collection":[{"ID":"Mulai","ENG":"Start"}]})");
        // The same single row goes to each packaged path. It has a full EventID, two real answers
        // and names found in the lists, so any problem in a test comes from what that test
        // changes.
        for (const auto& ref : StoryLint::packagedScripts())
            write(ref.path + ".json",
                  R"({"data":[{"EventID":"1.000001","Question":"q","Answer_1":"a","Answer_2":"b",)"
                  R"("Background":"Kelas","Character":"Gebetan","Face":"Normal"}]})");
    }
    // Creates the folders on the way and replaces a file that is already there, which lets a test
    // overwrite one from SetUp. The stream is a temporary, so the file is closed when the
    // statement ends and lint() can read it at once.
    void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << text;
    }
    // Reads the tree as it is at the time of the call. Without an argument the scene check is an
    // empty function, which suits the tests that write no scenes.
    StoryLint::Report lint(const StoryLint::SceneCheck& checkScene = {}) {
        return StoryLint::run(ResourceLoader(root), checkScene);
    }

    // One folder per test: ctest runs the tests of this fixture at the same time.
    std::filesystem::path root = std::filesystem::path(TAVIK_BINARY_DIR) / "story_lint_tree" /
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(StoryLintRun, ACompleteTreeHasNoProblems) {
    auto report = lint();
    // Adds a failure for each problem, so the test log names them all and not just their number.
    for (const auto& p : report.problems)
        ADD_FAILURE() << p.text();
    EXPECT_EQ(report.scripts, 60);
    EXPECT_EQ(report.characters, 6);
    EXPECT_EQ(report.texts, 1);
    EXPECT_NE(report.summary().find("no problems"), std::string::npos) << report.summary();
}

TEST_F(StoryLintRun, APictureThatIsNoPictureIsReportedOnceByItsPath) {
    write("IMG/BG/KELAS.png", "a text saved as a picture");
    // 40 bytes hold the signature and the whole header chunk, 33 bytes together, so the picture
    // passes those steps and fails for want of its end chunk.
    write("IMG/CHARA/MITA.png", kTinyPng.substr(0, 40));
    std::vector<std::string> lines;
    for (const auto& p : lint().problems)
        lines.push_back(p.text());
    // All 60 scripts use this background, yet its file is reported once. The order is part of the
    // check: backgrounds before characters.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "IMG/BG/KELAS.png:0: not a PNG picture (no PNG signature)",
                         "IMG/CHARA/MITA.png:0: a PNG cut short (no end chunk after 40 bytes)",
                     }));
}

TEST_F(StoryLintRun, MissingAndBrokenAssetsAreReportedWithTheirPath) {
    std::filesystem::remove(root / "TXT/Korea/Kanca_ENDING.json");
    std::filesystem::remove(root / "Localization.json");
    // The row is sound but for its jump: the script has only 1.000001, so 1.000009 leads nowhere.
    write("TXT/English/CEWEK_SEMESTER_3.json", R"({"data":[{"EventID":"1.000001","NextEventID":"1.000009",)"
                                               R"("Question":"q","Answer_1":"a","Answer_2":"b"}]})");
    write("TXT/Indonesia/COWOK_SEMESTER_1.json", "{\"data\":[");
    auto report = lint();
    // A set makes the comparison independent of the order in which the problems are found.
    std::set<std::string> lines;
    for (const auto& p : report.problems)
        lines.insert(p.text());
    std::set<std::string> expected = {
        "TXT/Korea/Kanca_ENDING:0: missing",
        "Localization:0: missing",
        "TXT/English/CEWEK_SEMESTER_3:1: NextEventID \"1.000009\" names no row of this script",
    };
    for (const auto& e : expected)
        EXPECT_EQ(lines.count(e), 1u) << e;
    // Three lines are compared in full. The fourth is the truncated script, of which only the
    // start is compared, because the rest is the JSON parser's wording.
    ASSERT_EQ(lines.size(), 4u);
    bool sawBroken = false;
    for (const auto& l : lines)
        sawBroken = sawBroken || l.rfind("TXT/Indonesia/COWOK_SEMESTER_1:0: not JSON", 0) == 0;
    EXPECT_TRUE(sawBroken);
    // The deleted script and the unreadable one aren't counted, which leaves 58 of 60. The one
    // with the bad jump was read, so it counts.
    EXPECT_EQ(report.scripts, 58);
}

TEST_F(StoryLintRun, EverySceneGoesToTheSceneCheckAndEveryFontIsRead) {
    write("Scenes/UI_Logo.json", "{}");
    write("Scenes/UI_Broken.json", "{}");
    // Neither this nor the licence text below may reach a check, as files are chosen by extension.
    // bold.OTF shows that subfolders are searched and that the case of the extension doesn't
    // matter.
    write("Scenes/notes.txt", "not a scene");
    write("Fonts/main.ttf", "a text saved as a font");
    write("Fonts/hangul/bold.OTF", "OTTO");
    write("Fonts/licenses/fonts-lato.txt", "not a font");
    std::vector<std::string> checked;
    auto report = lint([&](const std::string& scene) {
        checked.push_back(scene);
        // The scene check returns the message of a problem, or an empty text for none.
        return scene == "UI_Broken" ? std::string("scene \"UI_Broken\", node \"-\", field \"-\": broken")
                                    : "";
    });
    // The check gets the name without folder and extension, and in sorted order: UI_Broken comes
    // first although it was written second.
    EXPECT_EQ(checked, (std::vector<std::string>{"UI_Broken", "UI_Logo"}));
    std::vector<std::string> lines;
    for (const auto& p : report.problems)
        lines.push_back(p.text());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Scenes/UI_Broken.json:0: scene \"UI_Broken\", node \"-\", field \"-\": broken",
                         "Fonts/hangul/bold.OTF:0: a font cut short (4 bytes, less than its header)",
                         "Fonts/main.ttf:0: not a TrueType or OpenType font (no sfnt version at its start)",
                     }));
    EXPECT_EQ(report.scenes, 2);
    // Both fonts are broken and still counted, since the number tells how many were looked at.
    EXPECT_EQ(report.fonts, 2);
    EXPECT_NE(report.summary().find("2 scenes, 2 fonts: 3 problems"), std::string::npos) << report.summary();
}

// ---- warnings ----

SemesterReader scriptOf(std::initializer_list<json::Value> rows) {
    // Goes through text and the reader, so rows built in memory are read the same way as rows from
    // a file.
    auto script = SemesterReader::parse(storytest::script(rows), "test");
    EXPECT_TRUE(script);
    return script.value_or(SemesterReader{});
}

TEST(StoryLint, AnAnswerWorseInEverythingIsWarnedOf) {
    using storytest::row;
    struct Case {
        const char* what;
        json::Value fields; // of event 1.0 (answer 1 then answer 2)
        int warned;         // the answer told to be the better one; 0: no warning
    };
    // An answer is warned of when the other is at least as good in everything and better in
    // something. Interest and a flag reached by a jump count as gains: "1|0" alone makes answer 1
    // the better, but with MON_1 at -2 the second answer keeps more money and there is no warning.
    const Case cases[] = {
        {"more of one stat, the same of the others", {{"MOD_1", 2}, {"MOD_2", 1}}, 1},
        {"the second better in two stats", {{"AKA_2", 1}, {"SOC_2", 1}}, 2},
        {"a trade: one gives mood, the other academics", {{"MOD_1", 2}, {"AKA_2", 2}}, 0},
        {"the same everywhere: a choice of flavour", {{"MOD_1", 1}, {"MOD_2", 1}}, 0},
        {"more interest, the same stats", {{"Interest", "1|0"}}, 1},
        {"the cost of interest: less money", {{"Interest", "1|0"}, {"MON_1", -2}}, 0},
        {"the first leads to the flag of its own event",
         {{"NextEventID", "1.100000|1.200000"}, {"KES_1", -1}},
         0},
        {"the same stats, and the first leads to a flag", {{"NextEventID", "1.100000|1.200000"}}, 1},
    };
    for (const Case& c : cases) {
        json::Value first = row(c.fields);
        first["EventID"] = "1.000000";
        // Only the cases with a jump need the two events it leads to; the others go straight on to
        // the last row.
        const bool jumps = first.contains("NextEventID");
        // Answer 1 leads here and answer 2 to the plain event. Both go on to 2.000000, so the flag
        // is the only difference between the two ways.
        json::Value flagged = row({{"EventID", "1.100000"}, {"Flag", "Mita_1"}, {"NextEventID", "2.000000"}});
        json::Value plain = row({{"EventID", "1.200000"}, {"NextEventID", "2.000000"}});
        json::Value next = row({{"EventID", "2.000000"}, {"KES_1", 1}, {"MOD_2", 1}}); // a fair trade
        ContentProblems warnings;
        StoryLint::checkDominatedAnswers(
            "S", jumps ? scriptOf({first, flagged, plain, next}) : scriptOf({first, next}), warnings);
        if (c.warned == 0) {
            EXPECT_TRUE(warnings.empty()) << c.what << ": " << (warnings.empty() ? "" : warnings[0].text());
        } else {
            ASSERT_EQ(warnings.size(), 1u) << c.what;
            // The warning belongs to the event with the choice, the first row. The last row offers
            // a choice as well, but each of its answers wins one stat.
            EXPECT_EQ(warnings[0].row, 1) << c.what;
            EXPECT_NE(warnings[0].message.find("answer " + std::to_string(c.warned) + " gives at least"),
                      std::string::npos)
                << c.what << ": " << warnings[0].text();
        }
    }
}

TEST(StoryLint, NumbersInDigitsAreComparedWithWhatTheOtherLanguagesSay) {
    struct Case {
        const char* indonesian;
        const char* english;
        const char* korean;
        const char* missing; // the numbers told of; "" for no warning
    };
    // The check starts from numbers in digits and asks whether the other languages say them too,
    // in digits or words. Equal values may look different: 23.47 is 11:47 at night, 1만 5천 is 10000
    // + 5000, and the Indonesian second floor is the English first. With 7, 8 and 7 both numbers
    // lack a match, hence {7 8}. In the last case only the 2 is told of, as the threes are written
    // in words.
    const Case cases[] = {
        {"Tiga hari lagi.", "Three days to go.", "사흘 남았다.", ""},
        {"Soal nomor 7.", "Question seven.", "7번 문제.", ""},
        {"Soal nomor 7.", "Question 8.", "7번 문제.", "{7 8}"},
        {"Seratus delapan puluh soal.", "A hundred and eighty questions.", "180문제.", ""},
        {"Dua puluh lima menit.", "Twenty-five minutes.", "스물다섯 분.", ""},
        {"Kelas dua belas.", "The year twelves.", "고3.", ""},
        {"Kelas X-3.", "Class X-3.", "1학년 3반.", ""},
        {"Sejak kelas sembilan.", "Since year nine.", "중학교 3학년 때부터.", ""},
        {"Lantai dua.", "The first floor.", "2층.", ""},
        {"Pukul 23.47.", "At 23.47.", "밤 11시 47분.", ""},
        {"Jam 08.00.", "At eight.", "8시.", ""},
        {"50 RIBU.", "50K.", "5만 루피아.", ""},
        {"Lima belas ribu.", "Fifteen thousand.", "1만 5천 루피아.", ""},
        {"Kotak P3K.", "The first-aid kit.", "구급상자.", ""},
        {"Tanggal empat belas, bulan Juni.", "The fourteenth of June.", "6월 14일.", ""},
        {"Setengah tambah sepertiga.", "A half plus a third.", "2분의 1 더하기 3분의 1.", ""},
        {"Tiga orang beli.", "Three people bought it.", "2명이 샀다.", "{2}"},
    };
    for (const Case& c : cases) {
        // The language entries below keep pointers to these scripts, so they sit in a fixed array
        // that outlives the check.
        SemesterReader scripts[3];
        const char* texts[3] = {c.indonesian, c.english, c.korean};
        std::vector<StoryLint::LanguageScript> languages;
        for (int k = 0; k < 3; ++k) {
            // The texts must stand in the order of StoryLint::LANGUAGES, because k picks both the
            // text and the language name.
            scripts[k] = scriptOf({storytest::row({{"EventID", "1.000000"}, {"Question", texts[k]}})});
            languages.push_back({std::string(StoryLint::LANGUAGES[k]), "S", &scripts[k]});
        }
        ContentProblems warnings;
        StoryLint::checkDigitsAcrossLanguages(languages, warnings);
        if (std::string(c.missing).empty()) {
            EXPECT_TRUE(warnings.empty())
                << c.english << ": " << (warnings.empty() ? "" : warnings[0].text());
        } else {
            ASSERT_EQ(warnings.size(), 1u) << c.english;
            // The braces are part of the text looked for, so a warning that names further numbers
            // fails here.
            EXPECT_NE(warnings[0].message.find(std::string(c.missing) + " written as digits"),
                      std::string::npos)
                << warnings[0].text();
        }
    }
}

} // namespace
} // namespace tavik
