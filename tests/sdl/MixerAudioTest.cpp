#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/AudioPlayer.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {
namespace {

// SDL's dummy driver: a real mixer with no sound card.
class MixerAudioTest : public testing::Test {
protected:
    MixerAudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~MixerAudioTest() override { unsetenv("SDL_AUDIODRIVER"); }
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
    sfx.pause();
    audio.sync(all());
    EXPECT_EQ(Mix_Paused(-1), 1);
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
