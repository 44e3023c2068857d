/*
 * Checks that the state of the players reaches SDL_mixer. Each test gives commands to AudioPlayer
 * components, passes the current players to MixerAudio::sync, and then reads the result from the
 * mixer's own query functions, from started() and from the counts kept by the replaced library
 * functions. A command has no effect on the mixer until the next sync, whereas setSuspended acts
 * at once. Most tests use the dummy driver; one records real output through the disk driver and
 * one names a driver that does not exist.
 */
#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/AudioPlayer.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"

// This binary's own SDL_GetTicks, Mix_LoadWAV, Mix_FreeChunk, Mix_LoadMUS and Mix_FreeMusic come
// before the libraries' (the mixer reaches SDL_GetTicks through the dynamic linker too), so that a
// test can put SDL's clock in its first millisecond whatever the speed of the machine, and count
// the decoded sounds and the open music streams.
namespace {
// JustStarted counts from sdlStartedAt, so it leaves zero after a millisecond; StandingAtZero
// never leaves it, however long a caller waits.
enum class SdlClock { Real, JustStarted, StandingAtZero };
std::atomic<SdlClock> sdlClock{SdlClock::Real};
std::atomic<Uint64> sdlStartedAt{0};
std::atomic<int> liveChunks{0};
std::atomic<int> liveMusic{0};

template <typename F> F real(const char* name) {
    // RTLD_NEXT finds the next definition after this binary's, which is the library's. A plain
    // lookup by name would find the replacement again and recurse without end.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" Uint32 SDL_GetTicks(void) {
    switch (sdlClock.load()) {
    case SdlClock::JustStarted:
        // SDL_GetTicks64 is not replaced, so it still gives the real time. With a start of 5000, a
        // real reading of 5007 is returned as 7.
        return Uint32(SDL_GetTicks64() - sdlStartedAt.load());
    case SdlClock::StandingAtZero:
        return 0;
    case SdlClock::Real:
        break;
    }
    return Uint32(SDL_GetTicks64());
}

extern "C" Mix_Chunk* Mix_LoadWAV(const char* file) {
    static const auto load = real<Mix_Chunk* (*)(const char*)>("Mix_LoadWAV");
    Mix_Chunk* chunk = load(file);
    // A failed load returns null and is not counted, so the count matches the chunks that must be
    // freed.
    if (chunk) ++liveChunks;
    return chunk;
}

extern "C" void Mix_FreeChunk(Mix_Chunk* chunk) {
    static const auto free = real<void (*)(Mix_Chunk*)>("Mix_FreeChunk");
    // Freeing null reaches the library but leaves the count alone, which mirrors the rule in
    // Mix_LoadWAV.
    if (chunk) --liveChunks;
    free(chunk);
}

extern "C" Mix_Music* Mix_LoadMUS(const char* file) {
    static const auto load = real<Mix_Music* (*)(const char*)>("Mix_LoadMUS");
    Mix_Music* music = load(file);
    // As with chunks, only a stream that really opened counts, so liveMusic is the number of
    // streams open now.
    if (music) ++liveMusic;
    return music;
}

extern "C" void Mix_FreeMusic(Mix_Music* music) {
    static const auto free = real<void (*)(Mix_Music*)>("Mix_FreeMusic");
    if (music) --liveMusic;
    free(music);
}

namespace tavik {
namespace {

// From now on SDL's clock reads as if SDL had just started: 0 for a millisecond, then on.
void sdlClockStartsNow() {
    // The start is stored before the mode. In the other order, the mixer's audio thread could see
    // JustStarted and subtract an old start.
    sdlStartedAt = SDL_GetTicks64();
    sdlClock = SdlClock::JustStarted;
}

// Channels the mixer is mixing: playing and not marked paused.
int sounding() {
    int n = 0;
    // Passing -1 only asks for the number of channels. Mix_Playing stays true for a paused
    // channel, so the pause has to be checked as well.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        n += Mix_Playing(c) && !Mix_Paused(c);
    return n;
}

// SDL's dummy driver: a real mixer with no sound card.
class MixerAudioTest : public testing::Test {
protected:
    // Runs before the test body creates its MixerAudio, so the driver is already chosen when the
    // device opens.
    MixerAudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~MixerAudioTest() override {
        unsetenv("SDL_AUDIODRIVER");
        // The clock is shared by the whole binary, so a test that changed it must not leave it
        // changed for the next one.
        sdlClock = SdlClock::Real;
    }
    AudioPlayer& player(const char* name) {
        AudioPlayer& p = rt.world().createNode({.name = name}).addComponent<AudioPlayer>();
        p.setClip(rt.assets().audioClip("Sounds/SFX/chime"));
        return p;
    }
    // A looping half-second track (data/Sounds/BGM/loop.notes), streamed as music is.
    AudioPlayer& track(const char* name) {
        AudioPlayer& p = rt.world().createNode({.name = name}).addComponent<AudioPlayer>();
        p.setClip(rt.assets().audioClip("Sounds/BGM/loop"));
        p.setStreamed(true);
        p.setLoop(true);
        return p;
    }
    // Built anew for each sync: a destroyed player is missing from the next list, and this absence
    // is how the mixer side learns that it has gone.
    std::vector<AudioPlayer*> all() {
        std::vector<AudioPlayer*> out;
        for (Node* root : rt.world().roots())
            root->getComponentsInChildren(out);
        return out;
    }
    HeadlessRuntime rt{{.assetRoot = TAVIK_TEST_DATA}};
};

TEST_F(MixerAudioTest, PlayersCommandsReachTheMixer) {
    MixerAudio audio;
    ASSERT_TRUE(audio.available());
    AudioPlayer& sfx = player("Sfx");
    audio.sync(all());
    // Setting a clip is not enough to start it; sync acts on play().
    EXPECT_EQ(Mix_Playing(-1), 0);
    sfx.setVolume(0.5f);
    sfx.play();
    audio.sync(all());
    EXPECT_EQ(audio.started(), 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    rt.runFrames(3);
    // The frames are simulated, so a fast machine pauses within SDL's first millisecond, where
    // the mixer's own pause mark reads "not paused": the test puts every machine there.
    sdlClockStartsNow();
    sfx.pause();
    audio.sync(all());
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_EQ(sounding(), 0);
    sfx.resume();
    audio.sync(all());
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(audio.started(), 1) << "a resume goes on, it does not start again";
    sfx.play();
    audio.sync(all());
    EXPECT_EQ(audio.started(), 2) << "play starts from the beginning";
    // started() went from 1 to 2 while a single channel plays, so the second play replaced the
    // first sound instead of adding to it.
    EXPECT_EQ(Mix_Playing(-1), 1);
    sfx.stop();
    audio.sync(all());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioTest, APauseTheMixerCannotMarkStillSilencesTheSound) {
    MixerAudio audio;
    ASSERT_TRUE(audio.available());
    AudioPlayer& sfx = player("Sfx");
    sfx.play();
    audio.sync(all());
    rt.runFrames(3);
    // The mixer uses the clock reading as its pause mark, and zero means "not paused". With the
    // clock fixed at zero no retry can set a mark, so the sound has to be stopped instead.
    sdlClock = SdlClock::StandingAtZero;
    // Created after the first sync, so it holds only what the pause logs.
    log::Capture capture;
    sfx.pause();
    audio.sync(all());
    EXPECT_EQ(sounding(), 0);
    EXPECT_TRUE(capture.contains("the sound is stopped")) << capture.text();
    sfx.resume();
    audio.sync(all());
    EXPECT_EQ(sounding(), 1) << "a resume plays it again";
}

// Two reasons for silence are kept apart here: the game's pause of one player and the suspension
// of the whole app. The number of sounding channels goes from 2 to 1 at the pause, to 0 while
// suspended whatever the game does, back to 1 on return and to 2 after the last resume.
TEST_F(MixerAudioTest, TheBackgroundHoldsEverySoundAndKeepsTheGamesPauses) {
    MixerAudio audio;
    ASSERT_TRUE(audio.available());
    AudioPlayer& music = player("Music");
    AudioPlayer& sfx = player("Sfx");
    music.setLoop(true);
    sfx.setLoop(true);
    music.play();
    sfx.play();
    audio.sync(all());
    rt.runFrames(3);
    sdlClockStartsNow();
    sfx.pause();
    audio.sync(all());
    EXPECT_EQ(sounding(), 1);
    audio.setSuspended(true);
    EXPECT_EQ(sounding(), 0);
    sfx.resume();
    audio.sync(all());
    EXPECT_EQ(sounding(), 0) << "a resume in the background waits for the app to come back";
    sfx.pause();
    audio.sync(all());
    EXPECT_EQ(sounding(), 0);
    audio.setSuspended(false);
    EXPECT_EQ(sounding(), 1) << "the music goes on, the paused sound waits";
    sfx.resume();
    audio.sync(all());
    EXPECT_EQ(sounding(), 2);
    // One start for each player: neither kind of resume counts as a new start.
    EXPECT_EQ(audio.started(), 2);
}

TEST_F(MixerAudioTest, DecodedSoundsAreFreedWhenTheMixerClosesThoughClipsHoldThem) {
    AudioPlayer& sfx = player("Sfx");
    // The player and its clip belong to the fixture and outlive both mixers. In the second round
    // the clip still has the native slot left by the first mixer, whose chunk is already freed, so
    // it must be decoded again.
    for (int mixer = 0; mixer < 2; ++mixer) {
        SCOPED_TRACE(mixer);
        {
            MixerAudio audio;
            ASSERT_TRUE(audio.available());
            sfx.play();
            audio.sync(all());
            EXPECT_EQ(sounding(), 1) << "a clip decoded by an earlier mixer is decoded again";
            EXPECT_EQ(liveChunks, 1);
        }
        // The inner block has closed the mixer by now, so the zero count below shows that closing
        // frees the chunk without the clip being released.
        ASSERT_TRUE(sfx.clip()->native) << "the clip still holds its native slot";
        EXPECT_EQ(liveChunks, 0);
    }
}

TEST_F(MixerAudioTest, AGonePlayerTakesItsSoundWithIt) {
    MixerAudio audio;
    ASSERT_TRUE(audio.available());
    AudioPlayer& music = player("Music");
    // A looping sound never ends by itself, so the silence at the end can only come from the
    // player's removal.
    music.setLoop(true);
    music.play();
    audio.sync(all());
    EXPECT_EQ(Mix_Playing(-1), 1);
    music.node().destroy();
    rt.runFrames(1);
    audio.sync(all());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioTest, OggAndWavClipsBothPlay) {
    MixerAudio audio;
    ASSERT_TRUE(audio.available());
    for (const char* path : {"Sounds/SFX/bell", "Sounds/SFX/chime"}) {
        SCOPED_TRACE(path);
        AudioPlayer& p = rt.world().createNode({.name = "Player"}).addComponent<AudioPlayer>();
        p.setClip(rt.assets().audioClip(path));
        ASSERT_TRUE(p.clip());
        p.play();
        audio.sync(all());
        EXPECT_EQ(Mix_Playing(-1), 1);
        // Stopped before the next path is tried, so that the check for one playing channel counts
        // the current clip alone.
        p.stop();
        audio.sync(all());
    }
    EXPECT_EQ(audio.started(), 2);
}

TEST_F(MixerAudioTest, MusicStreamsFromItsFileAndIsLetGoWhenItStops) {
    MixerAudio audio;
    ASSERT_TRUE(audio.available());
    AudioPlayer& music = track("Music");
    music.setVolume(0.5f);
    music.play();
    audio.sync(all());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 0) << "no effect channel plays it";
    EXPECT_EQ(liveChunks, 0) << "nothing is decoded whole";
    EXPECT_EQ(liveMusic, 1);
    // Passing -1 reads the volume without changing it. Full volume is 128 in SDL_mixer, so 0.5
    // gives 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    rt.runFrames(3);
    music.pause();
    audio.sync(all());
    EXPECT_EQ(Mix_PausedMusic(), 1);
    music.resume();
    audio.sync(all());
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(audio.started(), 1) << "a resume goes on, it does not start again";
    EXPECT_TRUE(audio.anyPlaying());
    music.stop();
    audio.sync(all());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(liveMusic, 0) << "a stopped track keeps no stream open";
}

// SDL_mixer plays one music stream at a time, so starting the second track ends the first. The
// first player's later stop must then not halt a stream that is no longer its own, which is why
// Mix_PlayingMusic is still 1 after it.
TEST_F(MixerAudioTest, ANewTrackTakesTheStreamAndTheOldTracksStopLeavesIt) {
    MixerAudio audio;
    ASSERT_TRUE(audio.available());
    AudioPlayer& first = track("First");
    AudioPlayer& second = track("Second");
    first.play();
    audio.sync(all());
    log::Capture capture;
    second.play();
    audio.sync(all());
    EXPECT_TRUE(capture.contains("takes the music stream")) << capture.text();
    EXPECT_EQ(liveMusic, 1);
    EXPECT_EQ(audio.started(), 2);
    first.stop();
    audio.sync(all());
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the second track plays on";
    second.node().destroy();
    rt.runFrames(1);
    audio.sync(all());
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "a gone player takes its music with it";
    EXPECT_EQ(liveMusic, 0);
}

TEST_F(MixerAudioTest, ATrackThatReplacesAnotherInOneFrameFindsTheStreamFree) {
    MixerAudio audio;
    ASSERT_TRUE(audio.available());
    for (bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "the old track's node goes" : "the old track stops");
        // The new track comes first among the players, as a new node may.
        AudioPlayer& next = track("Next");
        AudioPlayer& old = track("Old");
        old.play();
        audio.sync(all());
        log::Capture capture;
        // Both changes reach the mixer in a single sync, with the new track ahead of the old one
        // in the list. The old stream therefore has to be released before any start is handled, or
        // the takeover message would be logged.
        next.play();
        if (destroyed)
            old.node().destroy();
        else
            old.stop();
        rt.runFrames(1);
        audio.sync(all());
        EXPECT_FALSE(capture.contains("takes the music stream")) << capture.text();
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        EXPECT_EQ(liveMusic, 1);
        next.node().destroy();
        // A destroyed old node is already gone; a merely stopped one is removed here, so the next
        // round begins without players.
        if (!destroyed) old.node().destroy();
        rt.runFrames(1);
        audio.sync(all());
    }
}

TEST_F(MixerAudioTest, TheBackgroundHoldsTheMusicAndKeepsTheGamesPause) {
    MixerAudio audio;
    ASSERT_TRUE(audio.available());
    AudioPlayer& music = track("Music");
    AudioPlayer& sfx = player("Sfx");
    sfx.setLoop(true);
    music.play();
    sfx.play();
    audio.sync(all());
    rt.runFrames(3);
    sdlClockStartsNow();
    audio.setSuspended(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(sounding(), 0);
    // Paused while the app is suspended, so the mixer already holds the music. The pause has to be
    // remembered, or the return from the background would start it playing.
    music.pause();
    audio.sync(all());
    audio.setSuspended(false);
    EXPECT_EQ(sounding(), 1) << "the effect goes on";
    EXPECT_EQ(Mix_PausedMusic(), 1) << "the music the game paused waits";
    music.resume();
    audio.sync(all());
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(audio.started(), 2);
}

// SDL's disk driver writes what the mixer plays to a file, here as fast as it can: the loop
// point of a streamed track, as the player hears it, is the loop's last frames followed by its
// first, exactly as decoded, one loop apart each time round.
TEST_F(MixerAudioTest, AStreamedLoopGoesRoundWithoutASeam) {
    namespace fs = std::filesystem;
    const fs::path out =
        fs::temp_directory_path() / ("tavik-mixer-loop-" + std::to_string(getpid()) + ".raw");
    // Replaces the fixture's dummy driver before the mixer opens; the fixture's destructor clears
    // the variable.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    const std::string file = TAVIK_TEST_DATA "/Sounds/BGM/loop.ogg";
    // In frames: 16000 at 32 kHz is the half-second loop, after a lead-in of 2048.
    const long start = 2048, length = 16000; // its LOOPSTART and LOOPLENGTH
    std::vector<Sint16> decoded;
    {
        MixerAudio audio;
        ASSERT_TRUE(audio.available());
        // The mixer decodes a chunk through the same codec at its own rate (the track's 32 kHz):
        // every frame of the file as the music stream reads it.
        Mix_Chunk* whole = Mix_LoadWAV(file.c_str());
        ASSERT_TRUE(whole);
        decoded.assign(reinterpret_cast<Sint16*>(whole->abuf),
                       reinterpret_cast<Sint16*>(whole->abuf + whole->alen));
        Mix_FreeChunk(whole);
        // Two samples a frame: 2 * (16000 + 2 * 2048) = 40192. The second 2048 frames follow the
        // loop's end.
        ASSERT_EQ(decoded.size(), 2u * static_cast<size_t>(length + 2 * start));
        AudioPlayer& music = track("Music");
        music.play();
        audio.sync(all());
        ASSERT_EQ(Mix_PlayingMusic(), 1);
        // Three times round and a little: wait for the file to hold it.
        const auto wanted = static_cast<std::uintmax_t>(4 * (start + 4 * length));
        std::error_code ec;
        for (int i = 0; i < 500 && fs::file_size(out, ec) < wanted; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    std::ifstream in(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Removed before the seam checks, so a failure there leaves no file behind.
    fs::remove(out);
    std::vector<Sint16> played(bytes.size() / 2);
    std::memcpy(played.data(), bytes.data(), played.size() * 2);

    // The seam: the loop's last 256 frames, then its first 256 (two channels each).
    std::vector<Sint16> seam(decoded.begin() + 2 * (start + length - 256),
                             decoded.begin() + 2 * (start + length));
    seam.insert(seam.end(), decoded.begin() + 2 * start, decoded.begin() + 2 * (start + 256));
    std::vector<size_t> found;
    // Steps by two samples so that a match begins on a left channel; the positions are stored in
    // frames. A recording shorter than the seam gives no matches.
    for (size_t at = 0; at + seam.size() <= played.size(); at += 2)
        if (std::equal(seam.begin(), seam.end(), played.begin() + static_cast<long>(at)))
            found.push_back(at / 2);
    // At least two crossings are needed to measure the distance between them, which must be 16000
    // frames.
    ASSERT_GE(found.size(), 2u) << "the loop point was not crossed seamlessly (" << played.size() / 2
                                << " frames played)";
    for (size_t i = 1; i < found.size(); ++i)
        EXPECT_EQ(found[i] - found[i - 1], static_cast<size_t>(length)) << "once round is the loop's length";
}

// Does without the fixture, which would select the dummy driver. The capture starts before the
// mixer is made, so it also covers what is logged while the device fails to open. Play and sync
// are then called as in a normal game.
TEST(MixerAudioSilent, WithoutAnAudioDeviceTheGameRunsSilentlyAndSaysSo) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    log::Capture capture;
    {
        MixerAudio audio;
        EXPECT_FALSE(audio.available());
        HeadlessRuntime rt{{.assetRoot = TAVIK_TEST_DATA}};
        AudioPlayer& p = rt.world().createNode({.name = "Sfx"}).addComponent<AudioPlayer>();
        p.setClip(rt.assets().audioClip("Sounds/SFX/chime"));
        p.play();
        audio.sync({&p});
        EXPECT_FALSE(audio.anyPlaying());
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(capture.contains("the game runs silently"));
}

} // namespace
} // namespace tavik
