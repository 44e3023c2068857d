/*
 * Takes two short songs, a loop and a one-shot effect, through parsing, rendering, encoding and
 * decoding, then checks frame counts, loop marks, loudness and size of what comes back. A second
 * group of tests damages a copy of the decoded loop in one known way per case and expects
 * EncodingCheck to report it. The round trip is made once per source, and the tests share its
 * cached result.
 */
#include "AudioStats.h"
#include "EncodingCheck.h"
#include "NoteParser.h"
#include "OggVorbisReader.h"
#include "OggVorbisWriter.h"
#include "Renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

using namespace tavik::musicsynth;

namespace {

// Eight bars of a small band with drums on every beat: the seam lands on a hit.
const char* const LOOP_SOURCE =
    "tempo 120\nlevel rms -17 peak -1\n"
    "voice lead lead echo 0.3\nvoice pad pad rev 0.6\nvoice b bass\nvoice k drums\n"
    "pattern tune: C5 q E5 q G5 q E5 q | D5 h B4 h\n"
    "pattern low: [C3 E3 G3] w | [B2 D3 G3] w\n"
    "drums beat e:\n  kick x...x...\n  snare ..x...x.\n  hat  xxxxxxxx\n"
    "play lead: tune*4\nplay pad: low*4\nplay b: low-12*4\nplay k: beat*8\n";

// Two beats long, so it stops in mid-bar, which the parser accepts only because the loop is off.
const char* const EFFECT_SOURCE =
    "loop off\nlevel peak -3\nvoice b bell\npattern p: C6 e E6 e G6 q\nplay b: p\n";

// One source at each stage of the round trip. The song is the prepared one, and rendered is the
// audio before coding that the decoded result is measured against.
struct Encoded {
    Song song;
    StereoBuffer rendered;
    std::vector<uint8_t> bytes;
    OggVorbisReader::Decoded decoded;
};

const Encoded& encoded(const char* source) {
    // The key is the pointer, not the text, so callers pass the constants above. Map nodes stay
    // where they are, so a reference already handed out survives the adding of another source.
    static std::map<const char*, Encoded> cache;
    auto [it, fresh] = cache.try_emplace(source);
    if (fresh) {
        Encoded& e = it->second;
        e.song = OggVorbisWriter::prepared(NoteParser::parse(source, "test.notes"));
        e.rendered = Renderer::render(e.song);
        e.bytes = OggVorbisWriter::encode(e.rendered, e.song.sampleRate,
                                          OggVorbisWriter::defaultQuality(e.song), e.song.loop);
        e.decoded = OggVorbisReader::decode(e.bytes);
    }
    return it->second;
}

EncodingCheck::Limits limitsFor(const Song& song) {
    EncodingCheck::Limits limits;
    limits.loop = song.loop;
    // The song has been through prepared(), so the headroom is added back to get the ceiling of
    // the source. levelByRms counts as 1 or 0 here: a song levelled by its peak gets no headroom.
    limits.peakCeilingDb = song.peakDb + OggVorbisWriter::MUSIC_PEAK_HEADROOM_DB * song.levelByRms;
    // The same tolerances as in compare() in main.cpp. Change them together.
    limits.rmsToleranceDb = song.loop ? 0.1 : 0.3;
    return limits;
}

std::string problems(const EncodingCheck::Result& r) {
    std::string all;
    for (const std::string& p : r.problems)
        all += p + "\n";
    return all;
}

} // namespace

TEST(OggVorbis, ALoopKeepsItsFramesLoudnessAndSeam) {
    const Encoded& e = encoded(LOOP_SOURCE);
    ASSERT_EQ(e.rendered.frames(), 512000u); // 8 bars of 4 beats at 0.5 s, 32 kHz
    EXPECT_EQ(e.decoded.sampleRate, 32000);
    // The file holds LOOP_CONTEXT extra frames on both sides of the loop, so the loop starts that
    // far in and the total grows by twice as much.
    EXPECT_EQ(e.decoded.loopStart, static_cast<long long>(OggVorbisWriter::LOOP_CONTEXT));
    EXPECT_EQ(e.decoded.loopLength, 512000);
    EXPECT_EQ(e.decoded.audio.frames(), 512000u + 2 * OggVorbisWriter::LOOP_CONTEXT);
    EncodingCheck::Result r = EncodingCheck::compare(e.rendered, e.decoded, limitsFor(e.song));
    EXPECT_TRUE(r.ok()) << problems(r) << r.describe(true);
    EXPECT_LE(r.peakDb, -1.0 + 0.5) << "the headroom keeps the decoded peak at the source's ceiling";
    // Small: under a tenth of 16-bit PCM (about 90 kbit/s against 1024).
    EXPECT_LT(e.bytes.size(), e.rendered.frames() * 4 / 10);
}

TEST(OggVorbis, AnEffectKeepsItsFramesAndHasNoLoop) {
    const Encoded& e = encoded(EFFECT_SOURCE);
    EXPECT_EQ(e.decoded.audio.frames(), e.rendered.frames());
    // -1 means that the file marks no loop.
    EXPECT_EQ(e.decoded.loopStart, -1);
    EncodingCheck::Result r = EncodingCheck::compare(e.rendered, e.decoded, limitsFor(e.song));
    EXPECT_TRUE(r.ok()) << problems(r);
}

TEST(OggVorbis, TheSameSoundGivesTheSameBytes) {
    const Encoded& e = encoded(LOOP_SOURCE);
    // The quality is spelled out here, while the cached bytes used defaultQuality(), so this also
    // needs the two to agree for this song.
    EXPECT_EQ(OggVorbisWriter::encode(e.rendered, 32000, OggVorbisWriter::MUSIC_QUALITY, true), e.bytes);
}

TEST(OggVorbis, ReaderRefusesWhatIsNotOggVorbis) {
    // These bytes begin like a WAV file.
    EXPECT_THROW(OggVorbisReader::decode({'R', 'I', 'F', 'F', 0, 0, 0, 0}), std::runtime_error);
    EXPECT_THROW(OggVorbisReader::read("/no/such/file.ogg"), std::runtime_error);
}

// Every way a loop can come out of the coding wrong is reported.
struct Fault {
    const char* name;
    std::function<void(OggVorbisReader::Decoded&)> apply;
    // Has to occur somewhere among the problems. Others may be reported beside it, as one fault
    // can upset several measurements.
    const char* reported;
};

void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.name;
}

class EncodingCheckFaults : public testing::TestWithParam<Fault> {};

TEST_P(EncodingCheckFaults, AreReported) {
    const Encoded& e = encoded(LOOP_SOURCE);
    // A full copy, because the cached result is shared and damage to it would leak into the other
    // cases.
    OggVorbisReader::Decoded decoded = e.decoded;
    GetParam().apply(decoded);
    EncodingCheck::Result r = EncodingCheck::compare(e.rendered, decoded, limitsFor(e.song));
    EXPECT_NE(problems(r).find(GetParam().reported), std::string::npos) << problems(r);
}

// Scales the context around the loop too, so the level changes evenly and no step appears at the
// loop point.
void scaleAll(OggVorbisReader::Decoded& d, float gain) {
    for (size_t i = 0; i < d.audio.frames(); ++i) {
        d.audio.left[i] *= gain;
        d.audio.right[i] *= gain;
    }
}

// Each fault is meant to be just large enough to matter. A gain of 1.06 is about 0.5 dB, against
// an RMS tolerance of 0.1 dB for loops, and 1.5 is about 3.5 dB, enough to push the peak over its
// ceiling.
INSTANTIATE_TEST_SUITE_P(
    Table, EncodingCheckFaults,
    testing::Values(Fault{"NoLoopMarked", [](auto& d) { d.loopStart = -1; }, "no loop marked"},
                    Fault{"LoopOneFrameLonger", [](auto& d) { d.loopLength += 1; },
                          "the length (and any loop point) moved"},
                    Fault{"LoopPointOneFrameLate", [](auto& d) { d.loopStart += 1; }, "1 frame late"},
                    Fault{"LoopPointTwoFramesEarly", [](auto& d) { d.loopStart -= 2; }, "2 frames early"},
                    Fault{"NoContext", [](auto& d) { d.loopStart = 0; }, "no context around it"},
                    Fault{"GapAtTheStart",
                          [](auto& d) {
                              for (long long i = d.loopStart; i < d.loopStart + 64; ++i)
                                  d.audio.left[i] = d.audio.right[i] = 0.0f;
                          },
                          "first frames"},
                    Fault{"NoisyLastBlock",
                          [](auto& d) {
                              // The last 512 frames of the loop, not of the buffer, where context
                              // still follows. Neighbouring samples get different gains, which
                              // adds roughness at the top of the spectrum.
                              for (long long i = d.loopStart + d.loopLength - 512;
                                   i < d.loopStart + d.loopLength; ++i)
                                  d.audio.left[i] *= (i % 2 ? 1.6f : 0.4f);
                          },
                          "last frames"},
                    Fault{"ClickAtTheLoopPoint",
                          [](auto& d) {
                              // The last frame before the jump back. It is thrown to the side
                              // opposite its own sign, so the sample moves by at least 0.95
                              // whatever it was.
                              size_t last = static_cast<size_t>(d.loopStart + d.loopLength - 1);
                              d.audio.left[last] = d.audio.left[last] > 0 ? -0.95f : 0.95f;
                          },
                          "last frames"},
                    Fault{"Louder", [](auto& d) { scaleAll(d, 1.06f); }, "RMS"},
                    Fault{"Clipping", [](auto& d) { scaleAll(d, 1.5f); }, "peak"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });
