// The story compiler: source errors name their line, the packaged rows carry what the game's
// selection rules need (padding, bars per answer, present-but-empty CG, "null" answers, the
// Korean cast names), and the committed story itself compiles clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/storyc/AssetLists.h"
#include "tools/storyc/LocalizationCompiler.h"
#include "tools/storyc/StoryChecker.h"
#include "tools/storyc/StoryParser.h"
#include "tools/storyc/StoryWriter.h"

namespace tavik::storyc {
namespace {

// Feeds short story sources through the parser and the checker, then compares the reported errors
// or the written rows with literal values. compile() is the shared path: both stages append to one
// Diagnostics, which comes back beside the parsed script. Tests of good sources pass that script
// on to StoryWriter, while the test of broken ones looks only at the errors. Those sources are
// checked against the few assets listed here, so a change to these lists can change which errors
// appear. The final test reads its lists and scripts from disk instead.
AssetLists smallLists() {
    AssetLists lists;
    Diagnostics d;
    lists.readBackgrounds("Classroom | Classroom\nChat_-_Chatroom | Chat_-_Chatroom\n", "BG_LIST.list", d);
    lists.readCharacters("Mita | Mita | Mita_Normal | Normal Happy\nSohib | Sohib | |\n", "CHARA_LIST.list",
                         d);
    lists.readBanners(
        "Mita | BANNER_MITA\nKanca | BANNER_SOHIB\nSelf | BANNER_SELF\nDefault | BANNER_DEFAULT\n",
        "BANNERS.list", d);
    lists.readTracks("6 | calm\n8 | romantic\n", "TRACKS.list", d);
    EXPECT_TRUE(d.empty());
    return lists;
}

// The script comes back even when errors were reported, so a test should assert that diagnostics
// is empty before it relies on the rows.
struct Compiled {
    SourceScript script;
    Diagnostics diagnostics;
};

// The name is passed apart from the file name "test.story"; it takes the place of the file stem
// that the committed-story test passes. The static lists are built once, on the first call, so a
// failed expectation in smallLists() shows up in whichever test gets here first.
Compiled compile(const std::string& source, const std::string& name = "COWOK_SEMESTER_1") {
    Compiled c;
    static const AssetLists lists = smallLists();
    c.script = StoryParser::parse(source, "test.story", name, c.diagnostics);
    // Runs even after parse errors, so one result can hold the errors of both stages.
    StoryChecker::check(c.script, lists, c.diagnostics);
    return c;
}

std::string messages(const Diagnostics& d) {
    std::ostringstream out;
    d.print(out);
    return out.str();
}

// Tests address the rows by position: 0 to 2 are day 1, 3 is the "---" separator, 4 is [2.0], and
// 5 and 6 are the two [3.0] alternatives. An event inserted in the middle shifts every later
// index. In this raw string the \n in "a\nb" is a backslash and a letter, not a line break.
const char* const GOOD = R"(# a linear block, then a random block
[1.0]
next: 1.1|1.2
character: Mita
face: Happy
bg: Classroom
interest: 1|0
id: Halo [namaplayer]!
en: Hello [namaplayer]!
ko: 안녕 [namaplayer]!
> aka+2 mod-1
  id: Belajar
  en: Study
  ko: 공부
> mod+2
  id: Main
  en: Play
  ko: 놀기
[1.1]
cg:
id: Satu
en: One
ko: 하나
> kes-1
[1.2]
cg: Mita_1
id: Dua
en: Two
  and a continuation
ko: 둘
---
[2.0]
character: Sohib
name: Kanca
bg: Chat_-_Chatroom
id: a\nb
en: a
ko: a
[3.0]
multibranch
require:
id: c
en: c
ko: c
[3.0]
multibranch
require: Mita_1_99
id: d
en: d
ko: d
)";

TEST(StoryCompilerTest, PackagedRowsFollowTheGameRules) {
    Compiled c = compile(GOOD);
    ASSERT_TRUE(c.diagnostics.empty()) << messages(c.diagnostics);
    // The second argument picks the language: 1 gives the en: texts, and 0, used further down, the
    // id: texts.
    const auto english = StoryWriter::script(c.script, 1)["data"];
    const auto korean = StoryWriter::script(c.script, kKorean)["data"];
    // An assertion, not an expectation, because the lines below index rows up to 6.
    ASSERT_EQ(english.size(), 7u); // six events and a separator

    // Ids are written with six decimals, so 1.1 becomes 1.100000, and targets keep their source
    // order.
    EXPECT_EQ(english[0]["EventID"], "1.000000");
    EXPECT_EQ(english[0]["NextEventID"], "1.100000|1.200000");
    // The suffix is the answer's position: "aka+2 mod-1" on the first answer fills AKA_1 and
    // MOD_1, "mod+2" on the second fills MOD_2.
    EXPECT_EQ(english[0]["AKA_1"], 2);
    EXPECT_EQ(english[0]["MOD_1"], -1);
    EXPECT_EQ(english[0]["MOD_2"], 2);
    EXPECT_EQ(english[0]["DisplayName"], "Mita"); // a cast member speaks under her own name
    // Neither the source nor smallLists() contains this name, so the compiler itself has to supply
    // it for Mita.
    EXPECT_EQ(korean[0]["Character"], "심채빈");
    EXPECT_EQ(korean[0]["DisplayName"], "심채빈");
    EXPECT_EQ(korean[0]["Question"], "안녕 [namaplayer]!");

    // Narration: both answers "null", the continue carries the first answer's stats.
    EXPECT_EQ(english[1]["Answer_1"], "null");
    EXPECT_EQ(english[1]["Answer_2"], "null");
    EXPECT_EQ(english[1]["KES_1"], -1);
    // "cg:" with no value is a present, empty CG; no cg key is an absent one.
    EXPECT_EQ(english[1]["CG"], "");
    EXPECT_TRUE(english[0]["CG"].is_null());
    EXPECT_EQ(english[2]["CG"], "Mita_1");
    // The indented line is joined to the en: text with a single space.
    EXPECT_EQ(english[2]["Question"], "Two and a continuation");

    EXPECT_EQ(english[3]["EventID"], ""); // the separator
    // The source sets "name: Kanca" for Sohib. The English row shows that label, while the Korean
    // row carries the same cast name in both fields.
    EXPECT_EQ(korean[4]["Character"], "윤상도");
    EXPECT_EQ(korean[4]["DisplayName"], "윤상도");
    EXPECT_EQ(english[4]["DisplayName"], "Kanca");
    EXPECT_EQ(StoryWriter::script(c.script, 0)["data"][4]["Question"], "a\nb"); // "\n" is a line break
    // An empty require stays present: the first alternative of a multibranch event needs it.
    EXPECT_EQ(english[5]["Requirement"], "");
    EXPECT_TRUE(english[5]["Multibranch"].get<bool>());
    EXPECT_EQ(english[6]["Requirement"], "Mita_1_99");
}

// With two answers, the single target 1.1 is repeated, giving the row one target per answer just
// as "1.1|1.2" does.
TEST(StoryCompilerTest, OneTargetForTwoAnswersIsWrittenForBoth) {
    Compiled c = compile(R"([1.0]
next: 1.1
id: q
en: q
ko: q
> aka+1
  id: a
  en: a
  ko: a
> mod+1
  id: b
  en: b
  ko: b
[1.1]
id: n
en: n
ko: n
)");
    ASSERT_TRUE(c.diagnostics.empty()) << messages(c.diagnostics);
    EXPECT_EQ(StoryWriter::script(c.script, 0)["data"][0]["NextEventID"], "1.100000|1.100000");
}

// Each broken source yields an error on the line that holds the mistake.
TEST(StoryCompilerTest, SourceErrorsNameTheirLine) {
    // Lines count from 1 within the source, and says is only a fragment of the message, so the
    // wording around it may change.
    struct Case {
        const char* source;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"[1.0]\nnext: 1.5\nid: a\nen: a\nko: a\n", 2, "does not have"},
        {"[1.0]\nid: a\nen: a\n", 1, "no ko: text"},
        {"[1.0]\nid: a\nen: a\nko: a\n> aka+2 luck+1\n", 5, "luck+1"},
        {"[1.0]\nbg: Moon\nid: a\nen: a\nko: a\n", 2, "not in BG_LIST"},
        {"[1.0]\ncharacter: Mita\nface: Angry\nid: a\nen: a\nko: a\n", 3, "no face 'Angry'"},
        {"[1.0]\ncharacter: Sohib\nface: Happy\nid: a\nen: a\nko: a\n", 3, "no face 'Happy'"},
        {"[1.0]\nname: Sohib\nid: a\nen: a\nko: a\n", 2, "called Kanca"},
        {"[1.0]\nname: Stranger\nid: a\nen: a\nko: a\n", 2, "no row in BANNERS"},
        {"[1.0]\nrequire: Mita_1_99\nid: a\nen: a\nko: a\n", 2, "needs fail"},
        {"[1.0]\ncg: Mita_9\nid: a\nen: a\nko: a\n", 2, "not a known CG"},
        {"[1.0]\nid: Hi [nama]\nen: a\nko: a\n", 1, "unknown placeholder"},
        {"[1.0]\nbgm: 99\nid: a\nen: a\nko: a\n", 2, "not in TRACKS"},
        {"[1.0]\nflag: Mita_x\nid: a\nen: a\nko: a\n", 2, "name or name_points"},
        // Day rules: a jump may not skip a day, a block starts on the day after the last one.
        {"[1.0]\nnext: 3.0\nid: a\nen: a\nko: a\n[2.0]\nid: a\nen: a\nko: a\n[3.0]\nid: a\nen: a\nko: a\n", 2,
         "skips from day 1"},
        {"[1.0]\nid: a\nen: a\nko: a\n---\n[3.0]\nid: a\nen: a\nko: a\n", 6, "must start on day 2"},
        {"[1.0]\nnext: 1.1\nid: a\nen: a\nko: a\n[1.1]\nid: a\nen: a\nko: a\n[1.2]\nid: a\nen: a\nko: a\n",
         10, "never be reached"},
        {"[1.0]\nid: a\nen: a\nko: a\n[2.0]\nnext: 3.0\nid: a\nen: a\nko: a\n[3.0]\nid: a\nen: a\nko: a\n", 6,
         "random block"},
        {"[60.0]\nid: a\nen: a\nko: a\n> aka+3\n", 5, "never applied"},
    };
    for (const Case& c : cases) {
        Compiled result = compile(c.source);
        // One error must match both line and text; further errors from the same source do not fail
        // the case.
        bool found = false;
        for (const Diagnostic& d : result.diagnostics.errors())
            found = found || (d.line == c.line && d.message.find(c.says) != std::string::npos);
        EXPECT_TRUE(found) << "expected line " << c.line << " to say '" << c.says << "' for:\n"
                           << c.source << "got:\n"
                           << messages(result.diagnostics);
    }
}

TEST(StoryCompilerTest, LocalizationTableKeepsKeysUnique) {
    Diagnostics d;
    const auto table = LocalizationCompiler::compile("# menu\nMelanjutkan | Continue | 계속하기\nBaris\\nDua "
                                                     "| Line\\nTwo | 줄\\n둘\nMelanjutkan | Again | 다시\n",
                                                     "Localization.txt", d);
    ASSERT_EQ(d.count(), 1u);
    EXPECT_EQ(d.errors()[0].line, 4);
    ASSERT_EQ(table["Collection"].size(), 2u);
    EXPECT_EQ(table["Collection"][0]["ID"], "Melanjutkan");
    // The first row wins: the later "Again" is reported and left out of the table.
    EXPECT_EQ(table["Collection"][0]["ENG"], "Continue");
    EXPECT_EQ(table["Collection"][1]["ENG"], "Line\nTwo");
}

// The committed story: every source compiles against the committed lists without an error.
TEST(StoryCompilerTest, CommittedStoryCompilesClean) {
    const std::filesystem::path dir = std::filesystem::path(TAVIK_SOURCE_DIR) / "content/story";
    // Binary mode keeps the bytes as stored, line endings included. A file that cannot be opened
    // gives an empty string here.
    auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // Shared by the lists and all scripts, so the check at the end prints every error at once.
    Diagnostics d;
    AssetLists lists;
    lists.readBackgrounds(read(dir / "BG_LIST.list"), "BG_LIST.list", d);
    lists.readCharacters(read(dir / "CHARA_LIST.list"), "CHARA_LIST.list", d);
    lists.readBanners(read(dir / "BANNERS.list"), "BANNERS.list", d);
    lists.readTracks(read(dir / "TRACKS.list"), "TRACKS.list", d);
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // Skips the .list files, which lie in the same directory; subdirectories are not searched.
        if (entry.path().extension() != ".story") continue;
        ++scripts;
        const SourceScript s = StoryParser::parse(read(entry.path()), entry.path().filename().string(),
                                                  entry.path().stem().string(), d);
        StoryChecker::check(s, lists, d);
    }
    // Without this count, a directory with no scripts would pass. Adding or removing a .story file
    // means changing the number.
    EXPECT_EQ(scripts, 20); // 2 genders x 6 semesters, 6 love endings, 2 single endings
    EXPECT_TRUE(d.empty()) << messages(d);
}

} // namespace
} // namespace tavik::storyc
