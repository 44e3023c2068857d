/*
 * Turns the text of a note source into a Song whose voices hold flat lists of timed notes, with
 * times in beats. The text is split into blocks first, then read in two passes: settings, voices
 * and pattern names, then the play lists. Pattern bodies are parsed only when a play list or
 * another pattern first asks for them, and the result is kept for later uses. By then the meter
 * and key are final, which the bar line checks and the pitches depend on. Notes travel in
 * sequences timed from their own start, which are appended to each other and at last to a voice. A
 * mistake is thrown as a NoteError carrying its line, so the first one ends the parse.
 */
#include "NoteParser.h"

#include "NoteError.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace tavik::musicsynth {

namespace {

// Slack for comparing beat positions. Triplets are thirds of a beat and do not add up exactly in
// binary, so comparing with == would reject bar lines that are correct.
constexpr double kEpsilon = 1e-6;
constexpr double kMaxSongBeats = 4000.0; // far beyond any loop; stops a typo like *1000 from eating memory
// Checked in finish(), because the duration in seconds depends on both the tempo and the longest
// voice.
constexpr double kMaxSeconds = 600.0;
constexpr double kDefaultVelocity = 0.8;

// Each word keeps its own line number, since a block may span many lines and an error should point
// at the word that caused it.
struct Token {
    std::string text;
    int line = 0;
};

// A statement line at column 0 and the indented lines that continue it.
struct Block {
    // Stored in lower case, so statement names match however they are written.
    std::string keyword;
    // Kept as raw text and split on demand by headTokens().
    std::string head; // the rest of the first line (before the ':' for pattern, drums and play)
    std::vector<Token> body;
    std::vector<std::vector<Token>> rows; // body split by line, for drum grids
    // The line of the keyword, used for errors that concern the block as a whole.
    int line = 0;
};

// Notes of a pattern or play list, relative to its start.
struct Seq {
    // Starts count from the beginning of this sequence; append() and play() move them to their
    // later place.
    std::vector<NoteEvent> events;
    // Kept apart from the events because rests add length without adding an event. It is where the
    // next appended item begins.
    double length = 0.0;
    // These two flags record what the sequence contains, so a play list can refuse drums on a
    // pitched voice and notes on a drum voice. A sequence of rests sets neither and suits both.
    bool pitched = false;
    bool drums = false;

    // Places the other sequence after this one. With 4 beats already here, an event at beat 1 of
    // the other lands on beat 5. The other must be a separate object, because the loop reads its
    // events while adding to this one's.
    void append(const Seq& other) {
        for (NoteEvent e : other.events) {
            e.start += length;
            events.push_back(e);
        }
        // The length grows only after the loop, since each event is shifted by the old length.
        length += other.length;
        pitched = pitched || other.pitched;
        drums = drums || other.drums;
    }
};

// A pattern as written, together with its parsed form once something has used it.
struct RawPattern {
    Block block;
    // True for a drums block, whose rows are read as a grid instead of as a note list.
    bool grid = false;
    // Set while the body is being parsed. Meeting it again in that time means the pattern includes
    // itself, directly or through others.
    bool resolving = false;
    std::optional<Seq> resolved;
};

// These characters are words of their own even without spaces around them, so "[C4" gives "[" and
// "C4". The colon is not among them, because a chord symbol such as Am7:3 has to stay in one
// piece.
bool isSeparator(char c) {
    return c == '[' || c == ']' || c == '(' || c == ')' || c == '|';
}

std::vector<Token> tokenize(std::string_view text, int line) {
    std::vector<Token> out;
    std::string word;
    // Ends the current word. An empty one is skipped, so runs of spaces produce no empty tokens
    // and later code can look at the first character of a token.
    auto flush = [&] {
        if (!word.empty()) out.push_back({word, line});
        word.clear();
    };
    for (char c : text) {
        // The cast matters: passing a negative char to the <cctype> functions is undefined
        // behaviour, and UTF-8 bytes above 127 are negative where char is signed.
        if (std::isspace(static_cast<unsigned char>(c))) {
            flush();
        } else if (c == '#' && word.empty()) {
            break; // a '#' that starts a word starts a comment; inside a word it is a sharp (F#4)
        } else if (c == '*') {
            flush(); // "A*4" is the pattern A and the repeat *4
            // The star opens a new word that collects what follows, so "A*4" ends up as "A" and
            // "*4".
            word = "*";
        } else if (isSeparator(c)) {
            flush();
            out.push_back({std::string(1, c), line});
        } else {
            word += c;
        }
    }
    flush();
    return out;
}

// Names may not hold the characters that mean something in a play list (+ - * @ ...).
bool isName(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Holds the state of one parse: the blocks, the pattern table, the key and the Song being built.
// One object serves one run(), which moves the Song out at the end.
class Parser {
public:
    // The file name is stored first of all because fail() reads it from the Song.
    Parser(std::string_view text, std::string file) : m_Text(text) { m_Song.file = std::move(file); }

    Song run() {
        splitBlocks();
        // Settings, voices and pattern names first, so that patterns and play lists may come in any order.
        for (Block& b : m_Blocks) {
            if (b.keyword == "pattern" || b.keyword == "drums") {
                // Only files the pattern under its name. Its body waits for resolve(), so it may
                // include patterns that are defined further down.
                definePattern(b);
            } else if (b.keyword != "play") {
                setting(b);
            }
        }
        // Play lists go in source order, which matters when one voice has several: each continues
        // where the previous one ended.
        for (Block& b : m_Blocks) {
            if (b.keyword == "play") play(b);
        }
        finish();
        // The move is written out because a member, unlike a local variable, is not moved by a
        // plain return.
        return std::move(m_Song);
    }

private:
    // It never returns, so code after a failed check may rely on the check, for example by
    // dereferencing an optional it has just tested.
    [[noreturn]] void fail(int line, const std::string& message) const {
        throw NoteError(m_Song.file, line, message);
    }

    // --- blocks ---------------------------------------------------------------------------------

    void splitBlocks() {
        std::istringstream in{std::string(m_Text)};
        std::string raw;
        int line = 0;
        while (std::getline(in, raw)) {
            ++line;
            // Files with Windows line ends leave a carriage return at the end of each line.
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            std::vector<Token> tokens = tokenize(raw, line);
            // Blank and comment-only lines are skipped before the indentation test, so they do not
            // end the block around them.
            if (tokens.empty()) continue;
            bool indented = std::isspace(static_cast<unsigned char>(raw.front()));
            if (indented) {
                if (m_Blocks.empty() || !takesBody(m_Blocks.back().keyword))
                    fail(line, "an indented line continues only a pattern, drums or play block");
                Block& b = m_Blocks.back();
                // The same tokens go into both forms: patterns and play lists read the flat body,
                // where line breaks mean nothing, while drum grids need to know where each row
                // ends.
                b.body.insert(b.body.end(), tokens.begin(), tokens.end());
                b.rows.push_back(tokens);
                continue;
            }
            Block b;
            b.line = line;
            b.keyword = lower(tokens.front().text);
            // Not indented, so the keyword starts the line.
            std::string_view rest = std::string_view(raw).substr(tokens.front().text.size());
            if (takesBody(b.keyword)) {
                // The first colon ends the head. Later ones stay in the body, where chord symbols
                // need them.
                size_t colon = rest.find(':');
                if (colon == std::string_view::npos)
                    fail(line, "'" + b.keyword + "' needs a ':' after its name");
                b.head = std::string(rest.substr(0, colon));
                std::vector<Token> first = tokenize(rest.substr(colon + 1), line);
                b.body = first;
                // Notes may begin right after the colon. When nothing follows it no row is added,
                // so a grid does not start with an empty row.
                if (!first.empty()) b.rows.push_back(first);
            } else {
                b.head = std::string(rest);
            }
            m_Blocks.push_back(std::move(b));
        }
    }

    // Decides both whether a statement needs a colon and whether indented lines may follow it, so
    // a new block type has to be added here.
    static bool takesBody(const std::string& keyword) {
        return keyword == "pattern" || keyword == "drums" || keyword == "play";
    }

    std::vector<Token> headTokens(const Block& b) const { return tokenize(b.head, b.line); }

    // --- numbers ----------------------------------------------------------------------------------

    double number(const Token& t, double lo, double hi, const std::string& what) const {
        // The whole token has to be consumed, so "12x" fails instead of being read as 12. The
        // `what` text opens the error message, and so should name the value in the user's terms.
        double value = 0.0;
        const char* begin = t.text.data();
        const char* end = begin + t.text.size();
        // std::from_chars accepts a minus sign but no plus, and transpositions are written like
        // +5.
        if (*begin == '+') ++begin;
        auto [ptr, ec] = std::from_chars(begin, end, value);
        if (ec != std::errc() || ptr != end) fail(t.line, what + " must be a number, not '" + t.text + "'");
        if (value < lo || value > hi) {
            std::ostringstream msg;
            msg << what << " must be between " << lo << " and " << hi << ", not " << t.text;
            fail(t.line, msg.str());
        }
        return value;
    }

    int integer(const Token& t, int lo, int hi, const std::string& what) const {
        // Goes through number(), so "4.0" is accepted as 4 while "4.5" is refused.
        double v = number(t, lo, hi, what);
        if (v != std::floor(v)) fail(t.line, what + " must be a whole number, not '" + t.text + "'");
        return static_cast<int>(v);
    }

    // Durations in beats: w h q e s t, '.' dotted, '..' double dotted, '3' triplet, joined with '+';
    // or a fraction of a whole note such as 3/8.
    static std::optional<double> duration(const std::string& text) {
        if (text.empty()) return std::nullopt;
        // The parts are summed: "q+e" is 1 + 0.5 = 1.5 beats. An empty result means "not a
        // duration" and is no error in itself, because callers use it to test whether a word is
        // one.
        double total = 0.0;
        size_t pos = 0;
        // The test is <= so that a trailing plus is still examined: "q+" leaves an empty last
        // part, which durationPart() refuses.
        while (pos <= text.size()) {
            size_t plus = text.find('+', pos);
            std::string part = text.substr(pos, plus == std::string::npos ? std::string::npos : plus - pos);
            std::optional<double> v = durationPart(part);
            if (!v) return std::nullopt;
            total += *v;
            if (plus == std::string::npos) break;
            pos = plus + 1;
        }
        return total;
    }

    // Reads one piece between plus signs. The part must match completely, which keeps drum names
    // such as "hat", "snare" and "tom" from passing as durations although they begin with h, s and
    // t.
    static std::optional<double> durationPart(const std::string& part) {
        if (part.empty()) return std::nullopt;
        size_t slash = part.find('/');
        if (slash != std::string::npos) {
            int num = 0, den = 0;
            auto r1 = std::from_chars(part.data(), part.data() + slash, num);
            auto r2 = std::from_chars(part.data() + slash + 1, part.data() + part.size(), den);
            // Both numbers must fill their side of the slash and be positive, which also rules out
            // a division by zero.
            if (r1.ec != std::errc() || r1.ptr != part.data() + slash || r2.ec != std::errc() ||
                r2.ptr != part.data() + part.size() || num <= 0 || den <= 0)
                return std::nullopt;
            // A whole note is 4 beats, so 3/8 is 4 * 3 / 8 = 1.5 beats.
            return 4.0 * num / den;
        }
        double base = 0.0;
        switch (part[0]) {
        case 'w':
            base = 4.0;
            break;
        case 'h':
            base = 2.0;
            break;
        case 'q':
            base = 1.0;
            break;
        case 'e':
            base = 0.5;
            break;
        case 's':
            base = 0.25;
            break;
        case 't':
            base = 0.125;
            break;
        default:
            return std::nullopt;
        }
        std::string suffix = part.substr(1);
        // For a quarter note of 1 beat the suffixes give 1.5 dotted, 1.75 double dotted and 2/3 as
        // a triplet.
        if (suffix.empty()) return base;
        if (suffix == ".") return base * 1.5;
        if (suffix == "..") return base * 1.75;
        if (suffix == "3") return base * 2.0 / 3.0;
        return std::nullopt;
    }

    // For places where a duration is compulsory, namely the step of a drum grid and the echo time.
    // Notes use optionalDuration() instead.
    double requireDuration(const Token& t) const {
        std::optional<double> d = duration(t.text);
        if (!d)
            fail(t.line,
                 "'" + t.text + "' is not a duration (w h q e s t, with . or 3, or a fraction like 3/8)");
        return *d;
    }

    // --- pitches ----------------------------------------------------------------------------------

    static int letterClass(char c) {
        // Semitones above C. Only capitals count, so a lower-case b can only mean a flat, and -1
        // tells the caller that the word is no pitch.
        switch (c) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return -1;
        }
    }

    // Key signature: the semitone shift of each letter A..G when written without an accidental.
    void setKey(const Block& b) {
        std::vector<Token> t = headTokens(b);
        if (t.size() != 2) fail(b.line, "key needs a tonic and 'major' or 'minor', e.g. 'key G major'");
        const std::string& tonic = t[0].text;
        int pc = tonic.empty() ? -1 : letterClass(tonic[0]);
        if (pc < 0 || tonic.size() > 2 || (tonic.size() == 2 && tonic[1] != '#' && tonic[1] != 'b'))
            fail(b.line, "'" + tonic + "' is not a key tonic (C, F#, Bb, ...)");
        if (tonic.size() == 2) pc += tonic[1] == '#' ? 1 : -1;
        std::string mode = lower(t[1].text);
        if (mode == "minor") {
            // A minor key shares its signature with the major key three semitones higher: E minor
            // is 4 + 3 = 7, which is G major with one sharp.
            pc += 3;
        } else if (mode != "major") {
            fail(b.line, "a key is 'major' or 'minor', not '" + t[1].text + "'");
        }
        // Brings the value into 0..11 from either side. C/C++ keeps the sign in %, so Cb at -1
        // needs the added 12 to become 11.
        pc = ((pc % 12) + 12) % 12;
        // Major keys by pitch class: sharps positive, flats negative (F# rather than Gb, Db rather than C#).
        static const int accidentals[12] = {0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
        int n = accidentals[pc];
        // Starts from a clean signature, so a later key statement replaces an earlier one for the
        // whole song instead of adding to it.
        m_KeyShift.fill(0);
        static const char sharps[] = "FCGDAEB";
        static const char flats[] = "BEADGCF";
        // Accidentals arrive in a fixed order, so the count alone selects the letters. D major has
        // 2 and sharpens F and C; Bb major has -2 and flattens B and E.
        for (int i = 0; i < std::abs(n); ++i) {
            char letter = n > 0 ? sharps[i] : flats[i];
            m_KeyShift[letter - 'A'] = n > 0 ? 1 : -1;
        }
    }

    // "C4", "F#3", "Bb2", "En4" (natural); returns a MIDI number. Plain letters follow the key.
    std::optional<int> note(const std::string& text) const {
        if (text.size() < 2) return std::nullopt;
        int pc = letterClass(text[0]);
        if (pc < 0) return std::nullopt;
        size_t pos = 1;
        // The index stays within 0..6 because letterClass() has already accepted the letter as A
        // to G.
        int shift = m_KeyShift[text[0] - 'A'];
        if (text[pos] == '#' || text[pos] == 'b' || text[pos] == 'n') {
            // A written accidental replaces the key's shift and is not added to it: in G major
            // both F4 and F#4 give 66, while Fn4 gives 65.
            shift = text[pos] == '#' ? 1 : text[pos] == 'b' ? -1 : 0;
            ++pos;
        }
        int octave = 0;
        auto [ptr, ec] = std::from_chars(text.data() + pos, text.data() + text.size(), octave);
        // The octave is required and has to end the word, so "C#" and "C4x" are no notes.
        if (ec != std::errc() || ptr != text.data() + text.size() || pos == text.size()) return std::nullopt;
        if (octave < -1 || octave > 9) return std::nullopt;
        // MIDI counts octave -1 from 0, hence the + 1: F#3 is 4 * 12 + 5 + 1 = 54.
        return (octave + 1) * 12 + pc + shift;
    }

    // Chord symbols are absolute (no key signature): "Am7:3" is A minor seventh with its root on A3.
    std::optional<std::vector<int>> chordSymbol(const std::string& text, int line) const {
        size_t colon = text.find(':');
        // Words without the shape of a chord symbol return empty, and the caller words the error.
        // Once a root letter is found, a bad quality or octave fails here with a more exact
        // message.
        if (colon == std::string::npos || colon == 0) return std::nullopt;
        int pc = letterClass(text[0]);
        if (pc < 0) return std::nullopt;
        size_t pos = 1;
        if (pos < colon && (text[pos] == '#' || text[pos] == 'b')) {
            pc += text[pos] == '#' ? 1 : -1;
            ++pos;
        }
        // Whatever stands between the root and the colon. It is empty for a plain major chord such
        // as "C:4".
        std::string quality = text.substr(pos, colon - pos);
        static const std::map<std::string, std::vector<int>> qualities = {
            {"", {0, 4, 7}},
            {"m", {0, 3, 7}},
            {"5", {0, 7}},
            {"7", {0, 4, 7, 10}},
            {"maj7", {0, 4, 7, 11}},
            {"m7", {0, 3, 7, 10}},
            {"6", {0, 4, 7, 9}},
            {"m6", {0, 3, 7, 9}},
            {"dim", {0, 3, 6}},
            {"dim7", {0, 3, 6, 9}},
            {"m7b5", {0, 3, 6, 10}},
            {"aug", {0, 4, 8}},
            {"sus2", {0, 2, 7}},
            {"sus4", {0, 5, 7}},
            {"7sus4", {0, 5, 7, 10}},
            {"add9", {0, 4, 7, 14}},
            {"madd9", {0, 3, 7, 14}},
            {"9", {0, 4, 7, 10, 14}},
            {"maj9", {0, 4, 7, 11, 14}},
            {"m9", {0, 3, 7, 10, 14}},
        };
        auto q = qualities.find(quality);
        if (q == qualities.end()) fail(line, "unknown chord quality '" + quality + "' in '" + text + "'");
        int octave = 0;
        auto [ptr, ec] = std::from_chars(text.data() + colon + 1, text.data() + text.size(), octave);
        if (ec != std::errc() || ptr != text.data() + text.size() || octave < -1 || octave > 8)
            fail(line,
                 "a chord symbol ends with ':' and the root's octave, e.g. 'Am7:3', not '" + text + "'");
        // The chord is built upward from the root: Am7:3 has its root at 4 * 12 + 9 = 57 and gives
        // 57, 60, 64 and 67.
        std::vector<int> notes;
        for (int interval : q->second)
            notes.push_back((octave + 1) * 12 + pc + interval);
        return notes;
    }

    // Drum names are matched exactly, in lower case. An empty result means that the word is
    // something else.
    static std::optional<Drum> drum(const std::string& text) {
        static const std::map<std::string, Drum> names = {
            {"kick", Drum::Kick},   {"snare", Drum::Snare},   {"hat", Drum::Hat}, {"ohat", Drum::OpenHat},
            {"clap", Drum::Clap},   {"rim", Drum::Rim},       {"tom", Drum::Tom}, {"htom", Drum::HighTom},
            {"crash", Drum::Crash}, {"shaker", Drum::Shaker},
        };
        auto it = names.find(text);
        if (it == names.end()) return std::nullopt;
        return it->second;
    }

    // --- settings ---------------------------------------------------------------------------------

    void setting(const Block& b) {
        std::vector<Token> t = headTokens(b);
        const std::string& k = b.keyword;
        // Checks the number of arguments before a branch indexes into them.
        auto need = [&](size_t n, const char* usage) {
            if (t.size() != n) fail(b.line, std::string("usage: ") + usage);
        };
        if (k == "tempo") {
            need(1, "tempo BPM");
            m_Song.tempo = number(t[0], 20, 300, "tempo");
        } else if (k == "meter") {
            need(1, "meter N/D, e.g. meter 3/4");
            size_t slash = t[0].text.find('/');
            if (slash == std::string::npos) fail(b.line, "usage: meter N/D, e.g. meter 3/4");
            // The two halves become tokens of their own so that integer() can check them and
            // report this line.
            Token num{t[0].text.substr(0, slash), b.line};
            Token den{t[0].text.substr(slash + 1), b.line};
            int n = integer(num, 1, 32, "the beats of a bar");
            int d = integer(den, 1, 16, "the beat unit");
            if (d != 2 && d != 4 && d != 8 && d != 16) fail(b.line, "the beat unit is 2, 4, 8 or 16");
            // The bar is measured in quarter notes, like all positions: 3/4 gives 3 and 6/8 gives
            // 6 * 4 / 8 = 3 as well.
            m_Song.beatsPerBar = n * 4.0 / d;
        } else if (k == "key") {
            setKey(b);
        } else if (k == "transpose") {
            need(1, "transpose SEMITONES");
            m_Transpose = integer(t[0], -24, 24, "transpose");
        } else if (k == "swing") {
            need(1, "swing PERCENT (50 is straight, 66 is a triplet feel)");
            m_Song.swing = number(t[0], 50, 75, "swing");
        } else if (k == "loop") {
            need(1, "loop on|off");
            std::string v = lower(t[0].text);
            if (v != "on" && v != "off") fail(b.line, "usage: loop on|off");
            m_Song.loop = v == "on";
        } else if (k == "rate") {
            need(1, "rate 32000|44100");
            int rate = integer(t[0], 8000, 96000, "rate");
            // The range check before this gives the message for wild values; only these two rates
            // pass.
            if (rate != 32000 && rate != 44100) fail(b.line, "rate is 32000 or 44100");
            m_Song.sampleRate = rate;
        } else if (k == "level") {
            level(b, t);
        } else if (k == "reverb") {
            pairs(b, t, {{"size", {&m_Song.reverbSize, 0.0, 1.0}}, {"damp", {&m_Song.reverbDamp, 0.0, 1.0}}});
        } else if (k == "echo") {
            if (t.empty()) fail(b.line, "usage: echo DURATION [feedback F]");
            m_Song.echoBeats = requireDuration(t[0]);
            // The duration comes first and has no name, so only what follows it is read as pairs.
            std::vector<Token> rest(t.begin() + 1, t.end());
            pairs(b, rest, {{"feedback", {&m_Song.echoFeedback, 0.0, 0.9}}});
        } else if (k == "tail") {
            need(1, "tail SECONDS");
            m_Song.tailSeconds = number(t[0], 0, 10, "tail");
        } else if (k == "voice") {
            voice(b, t);
        } else {
            fail(b.line, "unknown statement '" + b.keyword + "'");
        }
    }

    // Where a named setting is written and the range it may take.
    struct Slot {
        double* target;
        double lo, hi;
    };

    // Reads "name value" pairs and writes each value straight through its slot's pointer. Settings
    // that are not mentioned keep what they held, and a name given twice takes the last value.
    void pairs(const Block& b, const std::vector<Token>& t, const std::map<std::string, Slot>& slots) {
        if (t.size() % 2 != 0) fail(b.line, "settings come in pairs of name and value");
        for (size_t i = 0; i < t.size(); i += 2) {
            auto it = slots.find(lower(t[i].text));
            if (it == slots.end()) fail(t[i].line, "unknown setting '" + t[i].text + "'");
            *it->second.target = number(t[i + 1], it->second.lo, it->second.hi, t[i].text);
        }
    }

    void level(const Block& b, const std::vector<Token>& t) {
        double rms = 0.0, peak = m_Song.peakDb;
        bool haveRms = false;
        if (t.size() % 2 != 0 || t.empty()) fail(b.line, "usage: level [rms DB] peak DB");
        for (size_t i = 0; i < t.size(); i += 2) {
            std::string name = lower(t[i].text);
            if (name == "rms") {
                rms = number(t[i + 1], -40, -6, "rms");
                haveRms = true;
            } else if (name == "peak") {
                peak = number(t[i + 1], -20, 0, "peak");
            } else {
                fail(t[i].line, "unknown level setting '" + t[i].text + "' (rms, peak)");
            }
        }
        // Naming an rms target selects levelling by RMS; a level statement with only a peak
        // selects levelling by peak.
        m_Song.levelByRms = haveRms;
        if (haveRms) m_Song.targetRmsDb = rms;
        m_Song.peakDb = peak;
        // Compared after the loop because the two may come in either order. With a peak of -1, an
        // rms of -4 is the highest accepted.
        if (haveRms && rms > peak - 3.0) fail(b.line, "the rms target must sit at least 3 dB below the peak");
    }

    void voice(const Block& b, const std::vector<Token>& t) {
        if (t.size() < 2) fail(b.line, "usage: voice NAME INSTRUMENT [setting value]...");
        static const std::map<std::string, InstrumentKind> kinds = {
            {"lead", InstrumentKind::Lead},   {"pad", InstrumentKind::Pad},
            {"pluck", InstrumentKind::Pluck}, {"bell", InstrumentKind::Bell},
            {"keys", InstrumentKind::Keys},   {"bass", InstrumentKind::Bass},
            {"sine", InstrumentKind::Sine},   {"square", InstrumentKind::Square},
            {"noise", InstrumentKind::Noise}, {"drums", InstrumentKind::Drums},
        };
        Voice v;
        v.name = t[0].text;
        v.line = b.line;
        if (!isName(v.name))
            fail(b.line, "a voice name is a letter then letters, digits or _, not '" + v.name + "'");
        for (const Voice& other : m_Song.voices)
            if (other.name == v.name)
                fail(b.line,
                     "voice '" + v.name + "' is already declared on line " + std::to_string(other.line));
        auto kind = kinds.find(lower(t[1].text));
        if (kind == kinds.end())
            fail(t[1].line, "unknown instrument '" + t[1].text +
                                "' (lead, pad, pluck, bell, keys, bass, sine, square, noise, drums)");
        v.kind = kind->second;
        VoiceParams& p = v.params;
        // Read as doubles because slots point to doubles; the whole-number test follows once the
        // pairs are in.
        double transpose = 0, octave = 0;
        std::vector<Token> rest(t.begin() + 2, t.end());
        pairs(b, rest,
              {{"vol", {&p.volume, 0.0, 2.0}},
               {"pan", {&p.pan, -1.0, 1.0}},
               {"rev", {&p.reverb, 0.0, 1.0}},
               {"echo", {&p.echo, 0.0, 1.0}},
               {"transpose", {&transpose, -36, 36}},
               {"octave", {&octave, -3, 3}},
               {"attack", {&p.attack, 0.0, 5.0}},
               {"decay", {&p.decay, 0.0, 10.0}},
               {"sustain", {&p.sustain, 0.0, 1.0}},
               {"release", {&p.release, 0.0, 10.0}},
               {"cutoff", {&p.cutoff, 40.0, 15000.0}},
               {"reso", {&p.resonance, 0.0, 0.95}},
               {"detune", {&p.detune, 0.0, 100.0}},
               {"vibrato", {&p.vibrato, 0.0, 100.0}},
               {"ring", {&p.ring, 0.05, 20.0}},
               {"gate", {&p.gate, 0.05, 1.0}}});
        if (transpose != std::floor(transpose) || octave != std::floor(octave))
            fail(b.line, "transpose and octave are whole numbers");
        // Octaves fold into semitones, so "octave -1 transpose 5" becomes -7.
        p.transpose = static_cast<int>(transpose) + 12 * static_cast<int>(octave);
        m_Song.voices.push_back(std::move(v));
    }

    // --- patterns ---------------------------------------------------------------------------------

    void definePattern(const Block& b) {
        // A grid's head also carries its step, which is why the two kinds expect a different
        // number of words. The step itself is read later, in drumGrid().
        std::vector<Token> head = headTokens(b);
        bool grid = b.keyword == "drums";
        if (head.size() != (grid ? 2u : 1u))
            fail(b.line,
                 grid ? "usage: drums NAME STEP: then one row per drum" : "usage: pattern NAME: notes...");
        const std::string& name = head[0].text;
        if (!isName(name))
            fail(b.line, "a pattern name is a letter then letters, digits or _, not '" + name + "'");
        if (m_Patterns.count(name))
            fail(b.line, "pattern '" + name + "' is already defined on line " +
                             std::to_string(m_Patterns[name].block.line));
        RawPattern raw;
        raw.block = b;
        raw.grid = grid;
        m_Patterns[name] = std::move(raw);
    }

    // Returns the parsed pattern, parsing it on first use. The reference stays valid while other
    // patterns are resolved, because std::map does not move its elements and a stored result is
    // not replaced.
    const Seq& resolve(const std::string& name, int line) {
        auto it = m_Patterns.find(name);
        if (it == m_Patterns.end()) fail(line, "no pattern named '" + name + "'");
        RawPattern& raw = it->second;
        if (raw.resolved) return *raw.resolved;
        // If A includes B and B includes A, the second request for A arrives here while the first
        // is still open. Without this test the recursion would not end.
        if (raw.resolving) fail(line, "pattern '" + name + "' includes itself");
        raw.resolving = true;
        Seq seq = raw.grid ? drumGrid(raw.block) : patternBody(raw.block);
        raw.resolving = false;
        // A length of zero would let a play list repeat the pattern without getting any further.
        if (seq.length <= kEpsilon) fail(raw.block.line, "pattern '" + name + "' is empty");
        raw.resolved = std::move(seq);
        return *raw.resolved;
    }

    Seq drumGrid(const Block& b) {
        std::vector<Token> head = headTokens(b);
        double step = requireDuration(head[1]);
        Seq out;
        out.drums = true;
        size_t steps = 0;
        int firstRow = 0;
        for (const std::vector<Token>& row : b.rows) {
            std::optional<Drum> d = drum(row[0].text);
            if (!d)
                fail(row[0].line, "'" + row[0].text +
                                      "' is not a drum (kick snare hat ohat clap rim tom htom crash shaker)");
            // Bar marks and spaces in a row are only for the eye, so "x... | x..." becomes eight
            // cells.
            std::string cells;
            for (size_t i = 1; i < row.size(); ++i) {
                if (row[i].text == "|") continue;
                cells += row[i].text;
            }
            // The first row with cells sets the width for the others, which keeps the drums of a
            // grid aligned.
            if (steps == 0) {
                steps = cells.size();
                firstRow = row[0].line;
            } else if (cells.size() != steps) {
                fail(row[0].line, "this row has " + std::to_string(cells.size()) +
                                      " steps, the row on line " + std::to_string(firstRow) + " has " +
                                      std::to_string(steps));
            }
            for (size_t i = 0; i < cells.size(); ++i) {
                char c = cells[i];
                if (c == '.' || c == '-') continue;
                double velocity = c == 'x' ? kDefaultVelocity : c == 'X' ? 1.0 : c == 'o' ? 0.45 : -1.0;
                if (velocity < 0)
                    fail(row[0].line,
                         std::string("a drum step is x, X (accent), o (soft) or '.', not '") + c + "'");
                NoteEvent e;
                // Multiplied from the index and not summed step by step, so rounding does not
                // build up. With a step of e, cell 3 starts at beat 1.5.
                e.start = i * step;
                e.length = step;
                e.drum = *d;
                e.velocity = velocity;
                e.line = row[0].line;
                out.events.push_back(e);
            }
        }
        if (steps == 0) fail(b.line, "a drums block needs at least one row");
        // Silent cells at the end count too: 16 cells of s last 4 beats whatever they hold.
        out.length = steps * step;
        // The events were gathered row by row and are put in time order here. The stable sort
        // keeps drums that strike together in the order of their rows.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const NoteEvent& a, const NoteEvent& c) { return a.start < c.start; });
        return out;
    }

    // What notes inherit when they don't say otherwise: the last duration written and the current
    // velocity.
    struct PatternState {
        double duration = 1.0;
        double velocity = kDefaultVelocity;
    };

    Seq patternBody(const Block& b) {
        size_t pos = 0;
        // Each pattern starts from the defaults, so its notes do not depend on which pattern
        // includes it or where it is played.
        PatternState state;
        Seq seq = patternSeq(b.body, pos, state, 0.0);
        // patternSeq() stops early only at a closing bracket, so tokens left over here mean one
        // that was never opened.
        if (pos < b.body.size()) fail(b.body[pos].line, "')' without a matching '('");
        return seq;
    }

    // Takes a copy, so the stored pattern keeps its own pitches and can be used again with another
    // shift. The glide target moves along, which keeps the glide's interval.
    static Seq transposed(Seq s, int semitones) {
        for (NoteEvent& e : s.events) {
            e.pitch += semitones;
            e.glideTo += semitones;
        }
        return s;
    }

    // "name", "name+5", "name-12"
    std::pair<std::string, int> nameAndShift(const Token& t) const {
        // The first sign after the name starts the shift: "riff-12" splits into "riff" and "-12".
        // This is why isName() allows no signs in names.
        size_t at = t.text.find_first_of("+-", 1);
        if (at == std::string::npos) return {t.text, 0};
        Token shift{t.text.substr(at), t.line};
        return {t.text.substr(0, at), integer(shift, -36, 36, "a transposition")};
    }

    int repeatCount(const Token& t) const {
        // Drops the star. A star alone leaves an empty text, which integer() refuses.
        Token n{t.text.substr(1), t.line};
        return integer(n, 1, 256, "a repeat count");
    }

    // Reads items up to the end of the tokens or to a closing bracket, calling itself for groups.
    // `pos` and `state` are shared with the caller, so a duration set inside a group carries on
    // after it. `base` is the group's distance from the start of the pattern, needed for checking
    // bar lines.
    Seq patternSeq(const std::vector<Token>& tokens, size_t& pos, PatternState& state, double base) {
        Seq out;
        // The item that a following '*' repeats: a note, a chord, a group or an included pattern.
        std::optional<Seq> last;
        while (pos < tokens.size()) {
            const Token& t = tokens[pos];
            if (t.text == ")") return out; // the caller checks that a group was open
            ++pos;
            if (t.text[0] == '*') {
                if (!last) fail(t.line, "'" + t.text + "' repeats nothing");
                int n = repeatCount(t);
                // One copy is already in place, so *4 adds three. The item itself stays the same,
                // so "C4*2*3" gives 2 + 2 = 4 notes.
                for (int i = 1; i < n; ++i) {
                    out.append(*last);
                    // Tested after each copy, because nested groups multiply their counts and
                    // would otherwise grow huge before a check at the end.
                    if (out.length > kMaxSongBeats) fail(t.line, "this pattern is far too long");
                }
                continue;
            }
            if (t.text == "|") {
                // A bar line adds no time; it only checks the count so far. In 4/4, a group opened
                // after 2 beats may have its bar line after 2 more, since 2 + 2 = 4.
                double at = base + out.length;
                double bars = at / m_Song.beatsPerBar;
                if (std::abs(bars - std::round(bars)) > kEpsilon) {
                    std::ostringstream msg;
                    msg << "bar line after " << at << " beats, which is not a whole number of "
                        << m_Song.beatsPerBar << "-beat bars";
                    fail(t.line, msg.str());
                }
                continue;
            }
            if (t.text == "(") {
                // The bracket is left for this level to consume, so a missing one can be reported
                // at the line where the group was opened.
                Seq group = patternSeq(tokens, pos, state, base + out.length);
                if (pos >= tokens.size() || tokens[pos].text != ")")
                    fail(t.line, "'(' without a matching ')'");
                ++pos;
                out.append(group);
                last = group;
                continue;
            }
            if (t.text == "]") fail(t.line, "']' without a matching '['");
            if (t.text == "~") {
                // Without a duration of its own the hold lasts as long as the current one: "C4 h
                // ~" sounds for 4 beats, "C4 h ~ q" for 3.
                double d = optionalDuration(tokens, pos, state);
                bool extended = false;
                for (NoteEvent& e : out.events) {
                    // Picks the events that end exactly where the sequence ends, so all the notes
                    // of a chord are held together. After a rest nothing ends there and the hold
                    // is refused.
                    if (std::abs(e.start + e.length - out.length) < kEpsilon) {
                        e.length += d;
                        extended = true;
                    }
                }
                if (!extended) fail(t.line, "'~' holds the note just before it, and there is none");
                out.length += d;
                // The remembered item no longer matches the lengthened note, so a '*' straight
                // after a hold is refused.
                last.reset();
                continue;
            }
            if (t.text.rfind("v=", 0) == 0) {
                Token v{t.text.substr(2), t.line};
                state.velocity = number(v, 0.05, 1.0, "a velocity");
                continue;
            }
            if (t.text[0] == '@') {
                auto [name, shift] = nameAndShift(Token{t.text.substr(1), t.line});
                // An included pattern is parsed on its own, so its bar lines count from its own
                // start and not from the place of inclusion.
                Seq inc = transposed(resolve(name, t.line), shift);
                if (shift != 0 && inc.drums) fail(t.line, "drum pattern '" + name + "' cannot be transposed");
                out.append(inc);
                last = inc;
                continue;
            }
            Seq item = eventItem(t, tokens, pos, state);
            out.append(item);
            last = item;
        }
        return out;
    }

    double optionalDuration(const std::vector<Token>& tokens, size_t& pos, PatternState& state) const {
        if (pos < tokens.size()) {
            // Looks at the next word and takes it only if it is a duration. Otherwise the word
            // stays for the caller and the last duration applies: in "C4 e D4" both notes last 0.5
            // beats.
            std::optional<double> d = duration(tokens[pos].text);
            if (d) {
                ++pos;
                if (*d <= kEpsilon) fail(tokens[pos - 1].line, "a duration must be longer than zero");
                state.duration = *d;
                return *d;
            }
        }
        return state.duration;
    }

    // One note, chord, drum hit or rest, and its optional duration.
    Seq eventItem(const Token& t, const std::vector<Token>& tokens, size_t& pos, PatternState& state) {
        Seq item;
        std::string text = t.text;
        double velocity = state.velocity;
        // Strips a trailing mark and changes the velocity of this item alone. At the default 0.8,
        // '!' gives 1.0 and '?' gives 0.44. The size test leaves a lone mark as it is.
        auto takeAccent = [&](std::string& s) {
            if (s.size() > 1 && s.back() == '!') {
                velocity = std::min(1.0, state.velocity * 1.25);
                s.pop_back();
            } else if (s.size() > 1 && s.back() == '?') {
                velocity = state.velocity * 0.55;
                s.pop_back();
            }
        };
        takeAccent(text);

        // Notes without a glide carry the same pitch twice, so the code that builds the events
        // needs no special case.
        std::vector<std::pair<int, int>> pitches; // start, glide target
        std::optional<Drum> hit;
        bool rest = false;

        if (text == "[") {
            while (true) {
                if (pos >= tokens.size()) fail(t.line, "'[' without a matching ']'");
                const Token& n = tokens[pos++];
                if (n.text == "]") break;
                std::optional<int> m = note(n.text);
                if (!m) fail(n.line, "'" + n.text + "' is not a note (a chord holds notes like C4 E4 G4)");
                pitches.push_back({*m, *m});
            }
            if (pitches.empty()) fail(t.line, "an empty chord");
            // The closing bracket is a token of its own, so a chord's accent arrives as a separate
            // word and takeAccent() cannot see it.
            if (pos < tokens.size() && (tokens[pos].text == "!" || tokens[pos].text == "?")) {
                velocity =
                    tokens[pos].text == "!" ? std::min(1.0, state.velocity * 1.25) : state.velocity * 0.55;
                ++pos;
            }
        } else if (text == "r") {
            rest = true;
        } else if ((hit = drum(text))) {
        } else if (text.find(':') != std::string::npos) {
            std::optional<std::vector<int>> chord = chordSymbol(text, t.line);
            if (!chord) fail(t.line, "'" + t.text + "' is not a chord symbol (like Am7:3)");
            for (int m : *chord)
                pitches.push_back({m, m});
        } else {
            // Without an arrow, substr() gets npos as its length and returns the whole word.
            size_t arrow = text.find('>');
            std::optional<int> from = note(text.substr(0, arrow));
            std::optional<int> to = from;
            if (arrow != std::string::npos) to = note(text.substr(arrow + 1));
            if (!from || !to) {
                // In "C4 q e" the note has already taken the q, so the e stands alone and gets
                // this clearer message.
                if (duration(t.text)) fail(t.line, "duration '" + t.text + "' has no note before it");
                fail(t.line, "'" + t.text + "' is not a note, chord, drum, rest or duration");
            }
            pitches.push_back({*from, *to});
        }

        double d = optionalDuration(tokens, pos, state);
        item.length = d;
        // A rest passes on its length but no event, and leaves both content flags unset.
        if (rest) return item;
        NoteEvent e;
        e.length = d;
        e.velocity = velocity;
        e.line = t.line;
        if (hit) {
            e.drum = *hit;
            item.drums = true;
            item.events.push_back(e);
            return item;
        }
        item.pitched = true;
        // A chord becomes one event per note, all starting at 0 with the same length; append()
        // moves them into place.
        for (auto [from, to] : pitches) {
            e.pitch = from;
            e.glideTo = to;
            item.events.push_back(e);
        }
        return item;
    }

    // --- play lists -------------------------------------------------------------------------------

    Voice* findVoice(const std::string& name) {
        // The pointer leads into the voice list. It holds through the second pass because voices
        // are added only in the first.
        for (Voice& v : m_Song.voices)
            if (v.name == name) return &v;
        return nullptr;
    }

    void play(const Block& b) {
        std::vector<Token> head = headTokens(b);
        if (head.size() != 1) fail(b.line, "usage: play VOICE: patterns...");
        Voice* v = findVoice(head[0].text);
        if (!v) fail(b.line, "no voice named '" + head[0].text + "'");
        // Remembers the first play statement for later errors. Zero means never played, which
        // finish() refuses.
        if (v->playLine == 0) v->playLine = b.line;
        size_t pos = 0;
        Seq seq = playSeq(b.body, pos, *v);
        if (pos < b.body.size()) fail(b.body[pos].line, "')' without a matching '('");
        if (seq.length <= kEpsilon) fail(b.line, "an empty play list");
        // The song's transposition skips drum voices, while the voice's own setting is added
        // either way.
        int shift = v->params.transpose + (v->kind == InstrumentKind::Drums ? 0 : m_Transpose);
        for (NoteEvent e : seq.events) {
            // A second play list for the same voice starts where the first ended: after 16 beats,
            // its beat 0 becomes beat 16.
            e.start += v->lengthBeats;
            e.pitch += shift;
            e.glideTo += shift;
            // Tested here because only now are all shifts added. Both ends of a glide have to fit.
            if (e.pitch < 12 || e.pitch > 120 || e.glideTo < 12 || e.glideTo > 120)
                fail(e.line, "a note of voice '" + v->name + "' falls outside C0..C9 after transposing");
            v->notes.push_back(e);
        }
        // Added after the loop, since the events above are placed by the old length.
        v->lengthBeats += seq.length;
        if (v->lengthBeats > kMaxSongBeats) fail(b.line, "voice '" + v->name + "' is far too long");
    }

    // Works like patternSeq() but on pattern names, with the same handling of groups and repeats.
    // The voice is needed to match its kind against what each pattern holds.
    Seq playSeq(const std::vector<Token>& tokens, size_t& pos, const Voice& v) {
        Seq out;
        std::optional<Seq> last;
        while (pos < tokens.size()) {
            const Token& t = tokens[pos];
            if (t.text == ")") return out;
            ++pos;
            if (t.text[0] == '*') {
                if (!last) fail(t.line, "'" + t.text + "' repeats nothing");
                int n = repeatCount(t);
                for (int i = 1; i < n; ++i) {
                    out.append(*last);
                    if (out.length > kMaxSongBeats) fail(t.line, "voice '" + v.name + "' is far too long");
                }
                continue;
            }
            // Bar marks in a play list are ignored; the bar lines are checked inside the patterns.
            if (t.text == "|") continue;
            if (t.text == "(") {
                Seq group = playSeq(tokens, pos, v);
                if (pos >= tokens.size() || tokens[pos].text != ")")
                    fail(t.line, "'(' without a matching ')'");
                ++pos;
                out.append(group);
                last = group;
                continue;
            }
            if (t.text == "-") {
                // A dash is one silent bar: length without events. It can be repeated, so "-*4"
                // rests for four bars.
                Seq bar;
                bar.length = m_Song.beatsPerBar;
                out.append(bar);
                last = bar;
                continue;
            }
            auto [name, shift] = nameAndShift(t);
            const Seq& pattern = resolve(name, t.line);
            bool drums = v.kind == InstrumentKind::Drums;
            // The flags include what came in through nested patterns, because append() passes them
            // on.
            if (drums && pattern.pitched)
                fail(t.line, "pattern '" + name + "' has notes; voice '" + v.name + "' plays drums");
            if (!drums && pattern.drums)
                fail(t.line, "pattern '" + name + "' has drums; voice '" + v.name + "' plays notes");
            if (drums && shift != 0) fail(t.line, "drum pattern '" + name + "' cannot be transposed");
            Seq item = transposed(pattern, shift);
            out.append(item);
            last = item;
        }
        return out;
    }

    // --- whole song -------------------------------------------------------------------------------

    void finish() {
        // The checks that need the whole song, made after the last play list.
        if (m_Song.voices.empty())
            fail(std::max(1, lastLine()), "no voices: declare one with 'voice NAME INSTRUMENT'");
        double longest = 0.0;
        for (const Voice& v : m_Song.voices) {
            if (v.playLine == 0) fail(v.line, "voice '" + v.name + "' is never played");
            longest = std::max(longest, v.lengthBeats);
        }
        // The longest voice sets the length of the song; shorter ones are allowed only when it
        // does not loop.
        m_Song.lengthBeats = longest;
        if (longest * m_Song.secondsPerBeat() > kMaxSeconds)
            fail(m_Song.voices.front().playLine, "the music lasts over ten minutes");
        if (!m_Song.loop) return;
        for (const Voice& v : m_Song.voices) {
            // In a loop the voices start again together, so one of a different length would leave
            // a gap or be cut off at the join.
            if (std::abs(v.lengthBeats - longest) > kEpsilon) {
                std::ostringstream msg;
                msg << "voice '" << v.name << "' lasts " << v.lengthBeats / m_Song.beatsPerBar
                    << " bars but the loop lasts " << longest / m_Song.beatsPerBar << " bars";
                fail(v.playLine, msg.str());
            }
        }
        double bars = longest / m_Song.beatsPerBar;
        if (std::abs(bars - std::round(bars)) > kEpsilon) {
            std::ostringstream msg;
            msg << "the loop lasts " << bars << " bars; a loop ends on a bar line";
            fail(m_Song.voices.front().playLine, msg.str());
        }
    }

    int lastLine() const { return m_Blocks.empty() ? 1 : m_Blocks.back().line; }

    // A view, not a copy: the caller's text has to outlive the parse.
    std::string_view m_Text;
    Song m_Song;
    std::vector<Block> m_Blocks;
    std::map<std::string, RawPattern> m_Patterns;
    // Indexed from A to G. All zeros, as at the start, is C major or A minor, where plain letters
    // stand unaltered.
    std::array<int, 7> m_KeyShift{};
    int m_Transpose = 0;
};

} // namespace

Song NoteParser::parse(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).run();
}

Song NoteParser::parseFile(const std::string& path) {
    // Binary mode leaves the line ends as they are in the file; splitBlocks() removes the carriage
    // returns.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw NoteError(path, 0, "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

} // namespace tavik::musicsynth
