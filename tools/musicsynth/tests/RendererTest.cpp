/*
 * Checks the way from note source to finished sound: exact length, repeatable bytes, the level
 * reached, and a loop that carries its ringing over the seam. Length and repeatability are judged
 * on encoded WAV bytes and so cover WavWriter as well, while the seam is judged on mixes before
 * levelling. The last two tests leave the renderer out and give LoudnessNormaliser buffers made by
 * hand.
 */
#include "Renderer.h"
#include "AudioStats.h"
#include "LoudnessNormaliser.h"
#include "NoteParser.h"
#include "Random.h"
#include "WavWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace tavik::musicsynth;

namespace {

// A little of everything: every instrument, echo and room, so the tests see the whole chain.
std::string band(int tempo, const std::string& meter, int bars, int rate) {
    // Each pattern lasts exactly three quarters: in 'bar' four eighths make 2 beats and three
    // triplet eighths make 1. All voices are therefore equally long, as the parser demands of a
    // loop.
    return "tempo " + std::to_string(tempo) + "\nmeter " + meter + "\nrate " + std::to_string(rate) +
           "\nvoice lead lead echo 0.3\nvoice pad pad rev 0.6\nvoice pl pluck pan -0.5\nvoice b bass\n"
           "voice bell bell pan 0.4\nvoice ep keys\nvoice k drums\n"
           "pattern bar: C4 e E4 e G4 e C5 e3 B4 e3 G4 e3 E4 e\n"
           "pattern low: [C3 E3 G3] h.\n"
           "drums beat e:\n  kick x.....\n  snare ..x...\n  hat  xxxxxx\n" +
           "play lead: bar*" + std::to_string(bars) + "\nplay pad: low*" + std::to_string(bars) +
           "\nplay pl: low*" + std::to_string(bars) + "\nplay b: low-12*" + std::to_string(bars) +
           "\nplay bell: low+12*" + std::to_string(bars) + "\nplay ep: low*" + std::to_string(bars) +
           "\nplay k: beat*" + std::to_string(bars) + "\n";
}

} // namespace

struct LengthCase {
    int tempo;
    const char* meter;
    int bars;
    int rate;
    // bars * 3 beats * 60 / tempo * rate. For 3 bars at tempo 90 and 44100 Hz that is 9 beats, 6 s
    // and 264600 frames.
    size_t frames;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.tempo << " bpm, " << c.meter << ", " << c.bars << " bars";
}

class RendererLength : public testing::TestWithParam<LengthCase> {};

TEST_P(RendererLength, MatchesTempoAndBars) {
    const LengthCase& c = GetParam();
    // The band's bar is 3 quarters long (6 eighths), written as 3/4 or 6/8.
    Song song = NoteParser::parse(band(c.tempo, c.meter, c.bars, c.rate), "length.notes");
    std::vector<uint8_t> wav = WavWriter::encode(Renderer::render(song), song.sampleRate);
    // The header takes 44 bytes and a frame two 16-bit samples, so 192000 frames give 768044
    // bytes. The band loops, so no ring-out may be added to the length.
    EXPECT_EQ(wav.size(), 44u + 4u * c.frames);
}

INSTANTIATE_TEST_SUITE_P(Table, RendererLength,
                         testing::Values(LengthCase{120, "3/4", 4, 32000, 192000},  // 12 beats of 0.5 s
                                         LengthCase{90, "6/8", 3, 44100, 264600},   // 9 beats of 2/3 s
                                         LengthCase{100, "3/4", 5, 32000, 288000}), // 15 beats of 0.6 s
                         [](const testing::TestParamInfo<LengthCase>& info) {
                             // Built from tempo and rate alone. GoogleTest wants unique names, so
                             // a new row needs a pair not used yet.
                             return "Tempo" + std::to_string(info.param.tempo) + "At" +
                                    std::to_string(info.param.rate);
                         });

TEST(Renderer, SameSourceSameBytes) {
    std::string source = band(110, "3/4", 2, 32000);
    std::vector<uint8_t> first =
        WavWriter::encode(Renderer::render(NoteParser::parse(source, "a.notes")), 32000);
    std::vector<uint8_t> second =
        WavWriter::encode(Renderer::render(NoteParser::parse(source, "a.notes")), 32000);
    EXPECT_EQ(first, second);
    // One beat per minute faster has to change the bytes, or the equality above would prove
    // little.
    std::vector<uint8_t> other =
        WavWriter::encode(Renderer::render(NoteParser::parse(band(111, "3/4", 2, 32000), "a.notes")), 32000);
    EXPECT_NE(first, other);
}

TEST(Renderer, MusicReachesItsLevel) {
    Song song = NoteParser::parse(band(120, "3/4", 8, 32000) + "level rms -17 peak -1\n", "level.notes");
    AudioStats stats = AudioStats::measure(Renderer::render(song), 32000);
    EXPECT_NEAR(stats.rmsDb, -17.0, 0.1);
    EXPECT_LE(stats.peakDb, -1.0);
    // With the RMS at -17 this leaves about 11 dB up to the peak, so the level was not reached by
    // squashing the mix flat.
    EXPECT_GT(stats.peakDb, -6.0);
}

TEST(Renderer, LoopSoundsLikeTheMiddleOfTwoPlays) {
    // Notes ring past the end (long release, echo, room): the loop must carry them over its seam
    // exactly as if the music had simply gone on. Tonal voices only, as noise is seeded per note.
    const std::string source =
        "tempo 120\nreverb size 0.8\necho e. feedback 0.5\n"
        "voice a lead release 1.5 echo 0.5 rev 0.5\nvoice b bell ring 3\nvoice c bass\n"
        "pattern p: C4 q E4 q G4 q C5 q | B4 h D5 h\n"
        "play a: p\nplay b: p+12\nplay c: p-24\n";
    Song once = NoteParser::parse(source, "loop.notes");
    // mix() and not render(), as levelling could give the two versions different gains and spoil
    // the comparison.
    StereoBuffer loop = Renderer::mix(once);
    // An assertion, since the frame count also serves as the offset into the longer mix below.
    ASSERT_EQ(loop.frames(), 128000u); // two bars of 4 beats at 0.5 s

    // The same tune written out twice with the loop off. In its second half the first pass is
    // still ringing, which is what the folded loop has to sound like.
    Song twice = once;
    twice.loop = false;
    twice.tailSeconds = 0.0;
    for (Voice& v : twice.voices) {
        // Copied before shifting, so the first pass keeps its own starts. A vector must not be
        // given a range of its own elements to insert either.
        std::vector<NoteEvent> again = v.notes;
        for (NoteEvent& e : again)
            e.start += once.lengthBeats;
        v.notes.insert(v.notes.end(), again.begin(), again.end());
    }
    twice.lengthBeats *= 2;
    StereoBuffer straight = Renderer::mix(twice);
    // The comparison reads the straight mix up to frame 2 * loop.frames() - 1.
    ASSERT_GE(straight.frames(), 2 * loop.frames());

    double worst = 0.0;
    for (size_t i = 0; i < loop.frames(); ++i) {
        worst =
            std::max(worst, static_cast<double>(std::abs(loop.left[i] - straight.left[loop.frames() + i])));
        worst =
            std::max(worst, static_cast<double>(std::abs(loop.right[i] - straight.right[loop.frames() + i])));
    }
    // -80 dB below the loop's own peak: the worst sample may be off by one ten-thousandth of it.
    EXPECT_LT(AudioStats::toDb(worst) - AudioStats::toDb(AudioStats::peakOf(loop)), -80.0);
    // And what rings over the seam is really there: the loop's start is not the bare first play.
    EXPECT_GT(std::abs(loop.left[1000] - straight.left[1000]), 1e-4);
}

TEST(LoudnessNormaliser, HoldsTheCeilingOnAPeakyMix) {
    // Quiet noise with rare loud spikes: reaching the RMS target needs real limiting.
    StereoBuffer buffer(64000);
    // A fixed seed gives the same noise on every run.
    Random rnd(7);
    for (size_t i = 0; i < buffer.frames(); ++i) {
        // Eight spikes in 64000 frames, at 100, 8100 and so on up to 56100.
        float spike = (i % 8000 == 100) ? 1.0f : 0.0f;
        buffer.left[i] = static_cast<float>(0.02 * rnd.bipolar()) + spike;
        // The spike has the opposite sign on this side. In a mono sum the pair would cancel out,
        // so the peak has to be found per channel.
        buffer.right[i] = static_cast<float>(0.02 * rnd.bipolar()) - spike;
    }
    LoudnessNormaliser::Target target{true, -18.0, -1.0};
    double gain = LoudnessNormaliser::apply(buffer, target, 32000, false);
    // The spikes already stand near full scale, above the -1 dB ceiling, so plain gain could only
    // turn the mix down. A large gain shows that the limiter did the work.
    EXPECT_GT(gain, 20.0);
    EXPECT_NEAR(AudioStats::toDb(AudioStats::rmsOf(buffer)), -18.0, 0.1);
    EXPECT_LE(AudioStats::toDb(AudioStats::peakOf(buffer)), -1.0);
}

TEST(LoudnessNormaliser, EffectsGoToTheirPeak) {
    StereoBuffer buffer(1000);
    for (size_t i = 0; i < buffer.frames(); ++i)
        buffer.left[i] = buffer.right[i] = 0.1f * std::sin(0.05 * i);
    // With false in front, the peak alone sets the level: the sine goes from 0.1, or -20 dB, up to
    // -3 dB.
    LoudnessNormaliser::apply(buffer, {false, 0.0, -3.0}, 32000, false);
    EXPECT_NEAR(AudioStats::toDb(AudioStats::peakOf(buffer)), -3.0, 0.02);
}
