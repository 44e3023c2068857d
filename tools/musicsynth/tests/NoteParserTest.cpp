/*
 * Checks the note parser from both sides: broken sources must raise a NoteError with the right
 * file, line and wording, and small valid ones must give notes with exact starts, lengths and
 * pitches. The broken ones are rows of a table run through one shared test body, while the valid
 * ones are tests of their own. Starts and lengths are in quarter notes, and pitches are numbers
 * with C4 at 60.
 */
#include "NoteParser.h"
#include "NoteError.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace tavik::musicsynth;

namespace {

const char* kHeader = "tempo 120\nvoice lead lead\n";

Song parseBody(const std::string& body) {
    return NoteParser::parse(std::string(kHeader) + body, "song.notes");
}

} // namespace

// A broken source with the error it must raise. The fragment may stand anywhere in the message, so
// the wording around it is free to change.
struct BadSource {
    const char* name;
    const char* source;
    // Counted from 1. For a fault that shows only later, it is still the line to be mended: an
    // unplayed voice is reported where it was declared.
    int line;
    const char* fragment;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// BadSource. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadSource& c, std::ostream* os) {
    *os << c.name;
}

class NoteParserErrors : public testing::TestWithParam<BadSource> {};

TEST_P(NoteParserErrors, NameFileAndLine) {
    const BadSource& c = GetParam();
    try {
        NoteParser::parse(c.source, "menu.notes");
        FAIL() << "no error for:\n" << c.source;
    } catch (const NoteError& e) {
        EXPECT_EQ(e.line(), c.line) << e.what();
        std::string prefix = "menu.notes:" + std::to_string(c.line) + ": ";
        // rfind from position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << e.what();
        EXPECT_NE(e.message().find(c.fragment), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoteParserErrors,
    testing::Values(
        BadSource{"BadNote", "tempo 120\nvoice a lead\npattern p: C4 q H9 q\nplay a: p*4\n", 3,
                  "'H9' is not a note"},
        BadSource{"TempoOutOfRange", "tempo 900\n", 1, "tempo must be between"},
        BadSource{"VoiceTwice", "tempo 120\nvoice a lead\nvoice a pad\n", 3, "already declared"},
        BadSource{"UnknownPattern", "voice a lead\npattern p: C4 w\nplay a: p q\n", 3,
                  "no pattern named 'q'"},
        BadSource{"MisplacedBarLine", "voice a lead\npattern p: C4 q E4 h | G4 w\nplay a: p\n", 2,
                  "bar line after 3 beats"},
        BadSource{"VoiceLengthsDiffer",
                  "voice a lead\nvoice b bass\npattern p: C4 w\nplay a: p*2\nplay b: p\n", 5,
                  "lasts 1 bars but the loop lasts 2 bars"},
        BadSource{"LoopOffTheBar", "voice a lead\npattern p: C4 h\nplay a: p\n", 3,
                  "a loop ends on a bar line"},
        BadSource{"NotesOnDrums", "voice a lead\nvoice k drums\npattern p: C4 w\nplay a: p\nplay k: p\n", 5,
                  "plays drums"},
        BadSource{"RaggedDrumGrid", "voice k drums\ndrums d s:\n  kick x...\n  hat  x.x\nplay k: d\n", 4,
                  "has 3 steps"},
        BadSource{"SelfInclude", "voice a lead\npattern p: @q C4 q\npattern q: @p\nplay a: p\n", 3,
                  "includes itself"},
        BadSource{"StrayIndent", "voice a lead\n  C4 q\n", 2, "indented line"},
        BadSource{"UnknownChord", "voice a lead\npattern p: Cxx:3 w\nplay a: p\n", 2,
                  "unknown chord quality"},
        BadSource{"UnplayedVoice", "voice a lead\nvoice b pad\npattern p: C4 w\nplay a: p\n", 2,
                  "never played"},
        BadSource{"UnknownInstrument", "voice a kazoo\n", 1, "unknown instrument 'kazoo'"},
        BadSource{"BadPatternName", "voice a lead\npattern a+b: C4 w\nplay a: a+b\n", 2, "a pattern name is"},
        BadSource{"TooLong", "tempo 20\nvoice a lead\npattern p: C4 w\nplay a: p*200\n", 4,
                  "over ten minutes"}),
    [](const testing::TestParamInfo<BadSource>& info) { return std::string(info.param.name); });

// The second bar also fills its four beats: one for the tie, one for three triplet eighths (F#4
// and Bb3 twice), one for four sixteenths and one for the rest.
TEST(NoteParser, DurationsChordsHoldsAndRepeats) {
    Song song = parseBody("pattern p: C4 q. D4 e [E4 G4] h | ~ q F#4 e3 Bb3 *2 (A4 s B4 s)*2 r q\n"
                          "play lead: p p+12\n");
    const Voice& v = song.voices[0];
    // Per pass: C4, D4, E4+G4 (held a quarter longer), F#4, Bb3 twice, then A4 B4 A4 B4.
    ASSERT_EQ(v.notes.size(), 2u * 11u);
    EXPECT_DOUBLE_EQ(v.notes[0].length, 1.5);
    EXPECT_DOUBLE_EQ(v.notes[1].start, 1.5);
    EXPECT_EQ(v.notes[2].pitch, 64);
    EXPECT_EQ(v.notes[3].pitch, 67);
    EXPECT_DOUBLE_EQ(v.notes[3].start, 2.0);
    EXPECT_DOUBLE_EQ(v.notes[3].length, 3.0); // h tied to a q
    EXPECT_EQ(v.notes[4].pitch, 66);
    EXPECT_DOUBLE_EQ(v.notes[4].start, 5.0);
    EXPECT_EQ(v.notes[5].pitch, 58);
    // Thirds have no exact binary form, so from the triplets on values are compared within 1e-9.
    EXPECT_NEAR(v.notes[5].length, 1.0 / 3.0, 1e-9); // the triplet eighth carried over
    EXPECT_EQ(v.notes[6].pitch, 58);                 // the '*2' repeated the Bb only
    EXPECT_NEAR(v.notes[7].start, 6.0, 1e-9);
    EXPECT_NEAR(v.notes[10].start, 6.75, 1e-9);
    // 2 bars per pass, the second pass an octave up.
    EXPECT_DOUBLE_EQ(song.lengthBeats, 16.0);
    // The first note of the second pass: C4 is 60, plus 12.
    EXPECT_EQ(v.notes[11].pitch, 72);
    EXPECT_DOUBLE_EQ(v.notes[11].start, 8.0);
}

TEST(NoteParser, KeySignatureAndChordSymbols) {
    Song song = parseBody("key D major\npattern p: F4 q Fn4 q Bb4 q Am7:3 q\nplay lead: p\n");
    const Voice& v = song.voices[0];
    // Three single notes and a chord of four. This is an assertion because the reads up to index 6
    // would otherwise run past the end.
    ASSERT_EQ(v.notes.size(), 7u);
    EXPECT_EQ(v.notes[0].pitch, 66); // F is F# in D major
    EXPECT_EQ(v.notes[1].pitch, 65); // written natural
    EXPECT_EQ(v.notes[2].pitch, 70);
    // Chord symbols are absolute: A3 C4 E4 G4.
    EXPECT_EQ(v.notes[3].pitch, 57);
    // D major sharpens C as well, so a 60 here shows that the key leaves chord tones alone.
    EXPECT_EQ(v.notes[4].pitch, 60);
    EXPECT_EQ(v.notes[5].pitch, 64);
    EXPECT_EQ(v.notes[6].pitch, 67);
}

TEST(NoteParser, DrumGridAndBarRests) {
    Song song = NoteParser::parse("tempo 100\nmeter 3/4\nvoice k drums\n"
                                  "drums d e:\n  kick X. .. x.\n  hat  .o .. ..\n"
                                  "play k: d - d\n",
                                  "kit.notes");
    const Voice& v = song.voices[0];
    // The six steps of an eighth fill one 3/4 bar, and the spaces between them do not count. Each
    // grid has three hits (kick at 0, hat at 0.5, kick at 2) and is played twice.
    ASSERT_EQ(v.notes.size(), 6u);
    EXPECT_EQ(v.notes[0].drum, Drum::Kick);
    EXPECT_DOUBLE_EQ(v.notes[0].velocity, 1.0);
    // The hat comes second although the kick row holds another hit: notes are ordered by start,
    // not by row.
    EXPECT_EQ(v.notes[1].drum, Drum::Hat);
    EXPECT_DOUBLE_EQ(v.notes[1].start, 0.5);
    EXPECT_LT(v.notes[1].velocity, 0.5);
    EXPECT_DOUBLE_EQ(v.notes[3].start, 6.0); // after one grid bar and one bar of rest
    EXPECT_DOUBLE_EQ(song.lengthBeats, 9.0);
}
