#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>

#include "platform/AudioPlayer.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"

// This binary's own SDL_GetTicks, Mix_LoadWAV and Mix_FreeChunk come before the libraries' (the
// mixer reaches SDL_GetTicks through the dynamic linker too), so that a test can put SDL's clock
// in its first millisecond whatever the speed of the machine, and count the decoded sounds.
namespace {
enum class SdlClock { Real, JustStarted, StandingAtZero };
std::atomic<SdlClock> sdlClock{SdlClock::Real};
std::atomic<Uint64> sdlStartedAt{0};
std::atomic<int> liveChunks{0};

template <typename F> F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" Uint32 SDL_GetTicks(void) {
    switch (sdlClock.load()) {
    case SdlClock::JustStarted:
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
    if (chunk) ++liveChunks;
    return chunk;
}

extern "C" void Mix_FreeChunk(Mix_Chunk* chunk) {
    static const auto free = real<void (*)(Mix_Chunk*)>("Mix_FreeChunk");
    if (chunk) --liveChunks;
    free(chunk);
}

namespace tavik {
namespace {

// From now on SDL's clock reads as if SDL had just started: 0 for a millisecond, then on.
void sdlClockStartsNow() {
    sdlStartedAt = SDL_GetTicks64();
    sdlClock = SdlClock::JustStarted;
}

// Channels the mixer is mixing: playing and not marked paused.
int sounding() {
    int n = 0;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        n += Mix_Playing(c) && !Mix_Paused(c);
    return n;
}

// SDL's dummy driver: a real mixer with no sound card.
class MixerAudioTest : public testing::Test {
protected:
    MixerAudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~MixerAudioTest() override {
        unsetenv("SDL_AUDIODRIVER");
        sdlClock = SdlClock::Real;
    }
    AudioPlayer& player(const char* name) {
        AudioPlayer& p = rt.world().createNode({.name = name}).addComponent<AudioPlayer>();
        p.setClip(rt.assets().audioClip("Sounds/SFX/chime"));
        return p;
    }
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
    sdlClock = SdlClock::StandingAtZero;
    log::Capture capture;
    sfx.pause();
    audio.sync(all());
    EXPECT_EQ(sounding(), 0);
    EXPECT_TRUE(capture.contains("the sound is stopped")) << capture.text();
    sfx.resume();
    audio.sync(all());
    EXPECT_EQ(sounding(), 1) << "a resume plays it again";
}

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
    EXPECT_EQ(audio.started(), 2);
}

TEST_F(MixerAudioTest, DecodedSoundsAreFreedWhenTheMixerClosesThoughClipsHoldThem) {
    AudioPlayer& sfx = player("Sfx");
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
        ASSERT_TRUE(sfx.clip()->native) << "the clip still holds its native slot";
        EXPECT_EQ(liveChunks, 0);
    }
}

TEST_F(MixerAudioTest, AGonePlayerTakesItsSoundWithIt) {
    MixerAudio audio;
    ASSERT_TRUE(audio.available());
    AudioPlayer& music = player("Music");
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
        p.stop();
        audio.sync(all());
    }
    EXPECT_EQ(audio.started(), 2);
}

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
