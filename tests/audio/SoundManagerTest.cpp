// The sound manager on the headless runtime (its players advance by frame time, silently): the
// music's start, fades, stops, pause and mute, and the effect pools with their limits.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/SoundManager.h"
#include "platform/AudioPlayer.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {
namespace {

// Gives each test its own headless runtime with one manager in it; the tests then drive the
// manager mostly through its static functions. The mute and pause switches outlive both, so the
// destructor clears them too, for whatever runs next in the process. Its body runs before rt is
// destroyed, so the runtime still exists while the switches are reset.
class Sound : public ::testing::Test {
protected:
    Sound() {
        log::setStderr(false);
        // The switches are class-level: every test starts with them off.
        SoundManager::GlobalMuteBGM(false);
        SoundManager::GlobalMuteSFX(false);
        SoundManager::GlobalPauseBGM = false;
        Node& node = rt.world().createNode({.name = "SoundManager"});
        manager = &node.addComponent<SoundManager>();
    }
    ~Sound() override {
        SoundManager::GlobalMuteBGM(false);
        SoundManager::GlobalMuteSFX(false);
        SoundManager::GlobalPauseBGM = false;
        log::setStderr(true);
    }

    // A null clip gives a null player, so a caller that dereferences the result needs the music or
    // effect to exist at that point.
    static AudioPlayer* player(const SoundManager::Clip& clip) { return clip ? clip->source() : nullptr; }
    SoundManager::Clip music() { return SoundManager::BackroundMusic(); }
    // 1/60 s frames: one second is 60 of them.
    void seconds(double s) { rt.runFrames(static_cast<int>(std::lround(s * 60))); }

    // Members are built before the constructor body runs, and that body already creates a node in
    // this runtime's world.
    HeadlessRuntime rt{HeadlessOptions{.assetRoot = TAVIK_TEST_DATA}};
    SoundManager* manager = nullptr;
};

// ---- music ----

TEST_F(Sound, TheSameTrackWithIgnoreIfPlayingChangesNothingEvenPaused) {
    ASSERT_TRUE(SoundManager::PlayBackgroundMusic("6", true, true));
    auto clip = music();
    ASSERT_TRUE(clip && clip->IsPlaying());
    EXPECT_EQ(clip->SoundObject()->parent(), &manager->node()) << "clips live under the manager's node";
    seconds(0.5);
    // Half a second has been played, so the position is above zero and a restart would show up as
    // a changed time.
    const double time = player(clip)->time();
    EXPECT_FALSE(SoundManager::PlayBackgroundMusic("6", true, true));
    EXPECT_EQ(music(), clip);
    EXPECT_DOUBLE_EQ(player(clip)->time(), time) << "not restarted";

    SoundManager::PauseBackgroundMusic();
    EXPECT_FALSE(SoundManager::PlayBackgroundMusic("6", true, true)) << "the test is by name, audible or not";
    EXPECT_TRUE(player(clip)->paused());
    SoundManager::ResumeBackgroundMusic();

    // With the last argument false, the same name is no longer turned away: the clip object stays
    // and its position goes back to 0.
    EXPECT_TRUE(SoundManager::PlayBackgroundMusic("6", true, false));
    EXPECT_EQ(music(), clip) << "the same clip is reused";
    EXPECT_DOUBLE_EQ(player(clip)->time(), 0.0) << "and restarted";
}

TEST_F(Sound, ADifferentTrackStopsAndDestroysTheOldOneAtOnce) {
    SoundManager::PlayBackgroundMusic("6", true, false);
    auto old = music();
    NodeHandle oldNode = old->SoundObject()->handle();
    seconds(0.2);
    ASSERT_TRUE(SoundManager::PlayBackgroundMusic("test1", true, false));
    EXPECT_EQ(music()->Name(), "test1");
    EXPECT_FALSE(old->IsExist()) << "no cross-fade: the old player goes now";
    // The clip stops existing at once, but its node is looked up only after a frame, when the
    // destruction has been carried out. The handle is used because it can still be asked about a
    // node that is gone, which a raw pointer could not.
    rt.runFrames(1);
    EXPECT_EQ(rt.world().get(oldNode), nullptr);
}

TEST_F(Sound, StartingAtFullVolumeIsAFadeOfSpeedZeroThatNeverEnds) {
    int fadeIns = 0;
    SoundManager::onFadeBackgroundMusicIn()->add([&] { ++fadeIns; });
    ASSERT_FLOAT_EQ(SoundManager::BackgroundMusicVolume(), 1.0f);
    // The start fades from the current volume to full volume over one second. Here both are 1, so
    // the speed is (1 - 1) / 1 = 0 and the fade never arrives: it stays active and its callback
    // does not run.
    SoundManager::PlayBackgroundMusic("6", true, false);
    auto clip = music();
    EXPECT_FLOAT_EQ(clip->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(player(clip)->volume(), 0.0f);
    EXPECT_TRUE(manager->fading());
    EXPECT_FLOAT_EQ(manager->fadeSpeed(), 0.0f);
    rt.runFrames(1);
    EXPECT_FLOAT_EQ(player(clip)->volume(), 1.0f) << "the next tick applies the unchanged volume";
    seconds(3);
    EXPECT_TRUE(manager->fading());
    EXPECT_EQ(fadeIns, 0);
    // The next fade start replaces it.
    SoundManager::FadeBackgroundMusicOut(2.0f);
    // From 1 down to 0 in 2 seconds is -1 / 2 = -0.5 per second.
    EXPECT_FLOAT_EQ(manager->fadeSpeed(), -0.5f);
}

TEST_F(Sound, AStartFromALowerVolumeFadesInOverASecond) {
    int fadeIns = 0;
    SoundManager::onFadeBackgroundMusicIn()->add([&] { ++fadeIns; });
    SoundManager::BackgroundMusicVolume(0.2f);
    SoundManager::PlayBackgroundMusic("6", true, false);
    // The distance left to full volume is 1 - 0.2 = 0.8, covered in one second.
    EXPECT_NEAR(manager->fadeSpeed(), 0.8f, 1e-6);
    seconds(0.5);
    // After half a second the volume is 0.2 + 0.8 * 0.5 = 0.6. One frame moves it by 0.8 / 60,
    // about 0.013, so the tolerance allows for being one frame off.
    EXPECT_NEAR(player(music())->volume(), 0.6f, 0.02f);
    // Brings the total to 1.1 seconds, past the end of the one-second fade, so the arrival and its
    // single callback have happened.
    seconds(0.6);
    EXPECT_FALSE(manager->fading());
    EXPECT_FLOAT_EQ(player(music())->volume(), 1.0f);
    EXPECT_EQ(fadeIns, 1);
}

TEST_F(Sound, ACleanUpStopFadesOutThenDestroysForgetsAndRestoresTheVolume) {
    SoundManager::PlayBackgroundMusic("6", true, false);
    // A fresh clip is silent until the first tick, so this frame brings the player to full volume
    // before the stop begins.
    rt.runFrames(1);
    auto clip = music();
    NodeHandle node = clip->SoundObject()->handle();
    // The stop returns at once and only starts a one-second fade. The clip therefore stays the
    // current music halfway through, at about 1 - 0.5 = 0.5, and is dropped once the fade arrives.
    ASSERT_TRUE(SoundManager::StopBackgroundMusic(true));
    seconds(0.5);
    EXPECT_NEAR(player(clip)->volume(), 0.5f, 0.03f);
    EXPECT_EQ(music(), clip);
    seconds(0.6);
    EXPECT_EQ(music(), nullptr);
    rt.runFrames(1);
    EXPECT_EQ(rt.world().get(node), nullptr);
    // The fade took the volume down to 0, and the stop puts the earlier value back. Without that,
    // the next track would start from silence instead of from the volume set before.
    EXPECT_FLOAT_EQ(SoundManager::BackgroundMusicVolume(), 1.0f);
    EXPECT_TRUE(SoundManager::onFadeBackgroundMusicOut()->empty()) << "the stop callbacks removed themselves";
    EXPECT_TRUE(manager->fading()) << "the fade from 0 to 0 that the arrival starts stays idle";
    EXPECT_FLOAT_EQ(manager->fadeSpeed(), 0.0f);
    EXPECT_FALSE(SoundManager::StopBackgroundMusic(true)) << "nothing left to stop";
}

TEST_F(Sound, AFadeOutAloneAlsoEndsTheMusicButKeepsItsNode) {
    SoundManager::PlayBackgroundMusic("6", true, false);
    rt.runFrames(1);
    auto clip = music();
    NodeHandle node = clip->SoundObject()->handle();
    int fadeOuts = 0;
    SoundManager::onFadeBackgroundMusicOut()->add([&] { ++fadeOuts; });
    // This fade comes without the clean-up of a stop: on arrival the manager lets go of the music
    // and the clip no longer plays, but the node stays in the world. The wait of 0.6 seconds
    // covers the fade of 0.5.
    SoundManager::FadeBackgroundMusicOut(0.5f);
    seconds(0.6);
    EXPECT_EQ(music(), nullptr);
    EXPECT_EQ(fadeOuts, 1);
    EXPECT_FALSE(clip->IsPlaying());
    rt.runFrames(1);
    EXPECT_NE(rt.world().get(node), nullptr);
}

TEST_F(Sound, APauseCarriesOverToTheFollowingTracks) {
    // The return value tells whether there was music to act on; the flag changes either way. A
    // track started later reads the flag and begins paused, although starting it still counts as a
    // success.
    EXPECT_FALSE(SoundManager::PauseBackgroundMusic()) << "no music to pause";
    EXPECT_TRUE(SoundManager::GlobalPauseBGM) << "the flag is set all the same";
    ASSERT_TRUE(SoundManager::PlayBackgroundMusic("6", true, false));
    EXPECT_FALSE(music()->IsPlaying());
    EXPECT_TRUE(player(music())->paused());
    EXPECT_FALSE(SoundManager::IsBackgroundMusicPlaying());
    SoundManager::PlayBackgroundMusicImmediately("test1", true);
    EXPECT_TRUE(player(music())->paused());

    // Removes the music first, so that the resume below has nothing to act on and only its effect
    // on the flag is left to see.
    SoundManager::StopBackgroundMusicImmediately(true);
    EXPECT_FALSE(SoundManager::ResumeBackgroundMusic());
    EXPECT_FALSE(SoundManager::GlobalPauseBGM) << "resume clears the flag without music too";
    SoundManager::PlayBackgroundMusic("6", true, false);
    EXPECT_TRUE(SoundManager::IsBackgroundMusicPlaying());
}

TEST_F(Sound, MutingMusicWhilePlayingFadesItOutAndBlocksMusicUntilCleared) {
    SoundManager::PlayBackgroundMusic("6", true, false);
    rt.runFrames(1);
    NodeHandle node = music()->SoundObject()->handle();
    // The mute starts a fade-out of its own on the current track. While it is on, requests to
    // play, pause, resume or fade in are refused, but the running fade goes on ticking and takes
    // the music and its node away.
    SoundManager::GlobalMuteBGM(true);
    EXPECT_FALSE(SoundManager::IsBackgroundMusicPlaying());
    EXPECT_FALSE(SoundManager::PlayBackgroundMusic("test1", true, false));
    EXPECT_FALSE(SoundManager::PauseBackgroundMusic());
    EXPECT_FALSE(SoundManager::ResumeBackgroundMusic());
    EXPECT_FALSE(SoundManager::FadeBackgroundMusicIn(1.0f));
    seconds(1.1); // the fade that was running still completes
    EXPECT_EQ(music(), nullptr);
    rt.runFrames(1);
    EXPECT_EQ(rt.world().get(node), nullptr);
    SoundManager::GlobalMuteBGM(false);
    EXPECT_TRUE(SoundManager::PlayBackgroundMusic("test1", true, false));
}

TEST_F(Sound, AMissingTrackIsAQuietClip) {
    // A true result means that the request was taken, not that anything can be heard: the clip
    // exists but never plays. A name that tries to climb out of the asset folder ends the same
    // way, with no audio attached to its player.
    EXPECT_TRUE(SoundManager::PlayBackgroundMusic("no_such_track", true, false));
    ASSERT_TRUE(music());
    EXPECT_TRUE(music()->IsExist());
    EXPECT_FALSE(music()->IsPlaying());
    EXPECT_TRUE(SoundManager::PlayBackgroundMusic("../../etc/passwd", true, false));
    EXPECT_EQ(player(music())->clip(), nullptr) << "a name never leads out of the assets";
}

TEST_F(Sound, TheScenesMaximaCapTheVolumesAndALaterManagerTakesOver) {
    // The type is registered before the load so that the scene can create a manager of its own.
    ComponentRegistry::global().add<SoundManager>("SoundManager");
    ASSERT_TRUE(rt.scenes().loadNow("QuietSound"));
    SoundManager* quiet = SoundManager::Instance();
    ASSERT_NE(quiet, manager) << "a manager created later replaces the instance";
    EXPECT_FLOAT_EQ(SoundManager::BackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(SoundManager::SoundEffectVolume(), 0.25f);
    // The setter clamps to the scene's maximum only: 0.9 becomes 0.5, while -0.2 is stored as it
    // is.
    SoundManager::BackgroundMusicVolume(0.9f);
    EXPECT_FLOAT_EQ(SoundManager::BackgroundMusicVolume(), 0.5f);
    SoundManager::BackgroundMusicVolume(-0.2f);
    EXPECT_FLOAT_EQ(SoundManager::BackgroundMusicVolume(), -0.2f) << "no lower bound";
    // The replaced manager going away leaves the newer one registered.
    manager->node().destroy();
    rt.runFrames(1);
    EXPECT_EQ(SoundManager::Instance(), quiet);
}

TEST_F(Sound, MusicStreamsFromItsFileAndEffectsDoNot) {
    ASSERT_TRUE(SoundManager::PlayBackgroundMusic("6", true, false));
    ASSERT_TRUE(player(music()));
    EXPECT_TRUE(player(music())->streamed());
    ASSERT_TRUE(SoundManager::PlaySoundEffectOneShot("click"));
    ASSERT_TRUE(player(SoundManager::GetSoundEffectOneShot("click")));
    EXPECT_FALSE(player(SoundManager::GetSoundEffectOneShot("click"))->streamed());
}

// ---- effects ----

TEST_F(Sound, TheTwentySixthEffectAndTheEleventhCopyAreRefused) {
    // Two limits meet in this test: ten playing copies of one pooled name and 25 effects in all.
    // The first three plays use the preloaded players and the next seven each add one, so the pool
    // is empty while all ten play and holds ten once they finish.
    ASSERT_TRUE(SoundManager::PreloadSoundEffect("click", 3));
    EXPECT_EQ(manager->poolSize("click"), 3u);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(SoundManager::PlaySoundEffect("click")) << i;
    EXPECT_FALSE(SoundManager::PlaySoundEffect("click")) << "the eleventh copy";
    EXPECT_EQ(manager->activeCount("click"), 10u);
    EXPECT_EQ(manager->poolSize("click"), 0u) << "the pool grew by one for each copy beyond it";
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(SoundManager::PlaySoundEffect("rain")) << i;
    // One-shots are outside the limit of ten copies, so click can still start here, but they do
    // count towards the total: 10 + 10 + 5 = 25. From then on both kinds are refused, even for a
    // name that has not been played yet.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(SoundManager::PlaySoundEffectOneShot("click")) << i;
    EXPECT_EQ(manager->activeSound(), 25);
    EXPECT_FALSE(SoundManager::PlaySoundEffect("chime")) << "the twenty-sixth";
    EXPECT_FALSE(SoundManager::PlaySoundEffectOneShot("chime"));

    // Finished players go back to their pools (which never shrink) or away (one-shots).
    seconds(1.2);
    EXPECT_EQ(manager->activeSound(), 0);
    EXPECT_EQ(manager->oneShotCount(), 0u);
    EXPECT_EQ(manager->poolSize("click"), 10u);
    EXPECT_EQ(manager->poolSize("rain"), 10u);
    EXPECT_FALSE(manager->registeredSounds().empty());
    EXPECT_TRUE(SoundManager::PlaySoundEffect("chime"));
}

TEST_F(Sound, ALoopingOneShotIsRestartedNotDuplicated) {
    ASSERT_TRUE(SoundManager::PlaySoundEffectOneShot("rain", true));
    seconds(0.5);
    auto clip = SoundManager::GetSoundEffectOneShot("rain");
    ASSERT_TRUE(clip);
    // The position has to be well above zero before the second call, or the return to 0 below
    // would prove nothing.
    EXPECT_GT(player(clip)->time(), 0.4);
    ASSERT_TRUE(SoundManager::PlaySoundEffectOneShot("rain", true));
    EXPECT_EQ(manager->oneShotCount(), 1u);
    EXPECT_EQ(manager->activeSound(), 1);
    EXPECT_DOUBLE_EQ(player(clip)->time(), 0.0);
    // Much longer than one pass of the sound, so only looping can keep it playing.
    seconds(3);
    EXPECT_TRUE(clip->IsPlaying()) << "a looping one-shot lives until it is stopped";

    SoundManager::PlaySoundEffectOneShot("click");
    SoundManager::PlaySoundEffectOneShot("click");
    EXPECT_EQ(manager->oneShotCount(), 3u) << "a plain one-shot always gets a new player";

    SoundManager::StopSoundEffect("rain");
    // A stopped one-shot is cleared away by a tick, so the lookup and the count are read after one
    // frame. The two clicks have only just started and remain.
    rt.runFrames(1);
    EXPECT_EQ(SoundManager::GetSoundEffectOneShot("rain"), nullptr);
    EXPECT_EQ(manager->activeSound(), 2);
}

TEST_F(Sound, TheEffectVolumeDoesNotReachOneShots) {
    SoundManager::PreloadSoundEffect("click", 2);
    SoundManager::PlaySoundEffect("click");
    // Given its own volume of 0.7, which the later change of the effect volume to 0.3 must leave
    // alone.
    SoundManager::PlaySoundEffectOneShot("rain", false, 0.7f);
    SoundManager::SoundEffectVolume(0.3f);
    EXPECT_FLOAT_EQ(SoundManager::GetSoundEffectOneShot("rain")->Volume(), 0.7f);
    EXPECT_FLOAT_EQ(player(SoundManager::GetSoundEffectOneShot("rain"))->volume(), 0.7f);
    // pooled players, idle and playing, take it
    Node* poolNode = manager->node().find("click");
    ASSERT_NE(poolNode, nullptr);
    int pooled = 0;
    // The one-shot in this test is named rain, so the name click picks out the pooled players
    // alone. There are two of them, as preloaded: playing one takes it from the pool and adds
    // none.
    for (Node* child : manager->node().children())
        if (child->name() == "click") {
            EXPECT_FLOAT_EQ(child->getComponent<AudioPlayer>()->volume(), 0.3f);
            ++pooled;
        }
    EXPECT_EQ(pooled, 2);
    // No frame has run, so the first rain one-shot has not been cleared away yet, and the lookup
    // has to give the newer one with 0.3.
    SoundManager::PlaySoundEffectOneShot("rain");
    EXPECT_FLOAT_EQ(SoundManager::GetSoundEffectOneShot("rain")->Volume(), 0.3f)
        << "a new one-shot starts at the effect volume";
}

TEST_F(Sound, StoppingANameNeverPlayedDoesNothing) {
    // An unknown name must not be registered as a side effect of stopping it.
    SoundManager::StopSoundEffect("never");
    EXPECT_TRUE(manager->registeredSounds().empty());
    EXPECT_EQ(manager->activeSound(), 0);
}

TEST_F(Sound, MutingEffectsStopsThemAndRefusesNewOnes) {
    SoundManager::PlaySoundEffect("click");
    SoundManager::PlaySoundEffectOneShot("rain", true);
    SoundManager::GlobalMuteSFX(true);
    EXPECT_FALSE(SoundManager::PlaySoundEffect("click"));
    EXPECT_FALSE(SoundManager::PlaySoundEffectOneShot("rain", true));
    EXPECT_FALSE(SoundManager::PreloadSoundEffect("click", 1));
    // Muting silences the players at once, but they leave the active count only when a tick
    // collects them.
    rt.runFrames(1);
    EXPECT_EQ(manager->activeSound(), 0) << "paused players are reclaimed";
}

TEST_F(Sound, RemovingTheResourcesMidRunKeepsTheCountRight) {
    SoundManager::PlaySoundEffect("click");
    SoundManager::PlaySoundEffectOneShot("rain", true);
    SoundManager::PlayBackgroundMusic("6", true, false);
    // Takes away the music and the pooled effects but leaves the one-shot running, so the count
    // must drop by the removed players and not be reset to 0.
    SoundManager::RemoveAllResources();
    EXPECT_EQ(music(), nullptr);
    EXPECT_EQ(manager->activeSound(), 1) << "the one-shot is left";
    EXPECT_TRUE(SoundManager::PlaySoundEffect("click")) << "a name registers again";
}

TEST_F(Sound, TeardownForgetsTheManager) {
    SoundManager::PlaySoundEffect("click");
    manager->node().destroy();
    rt.runFrames(1);
    // With no manager registered, the static calls report failure instead of reaching for a
    // destroyed component.
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    EXPECT_FALSE(SoundManager::PlayBackgroundMusic("6", true, false));
    EXPECT_FALSE(SoundManager::PlaySoundEffect("click"));
}

TEST(FadeCallbacks, RunInOrderAndMayRemoveThemselves) {
    FadeCallbacks callbacks;
    std::string calls;
    int self = 0;
    callbacks.add([&] { calls += "a"; });
    // The id is known only once add has returned, so the callback captures self by reference and
    // reads it when it runs; a copy would still hold 0.
    self = callbacks.add([&] {
        calls += "b";
        callbacks.remove(self);
    });
    callbacks.add([&] { calls += "c"; });
    callbacks.run();
    callbacks.run();
    // The first run gives abc, since removing b in the middle of it must not skip c, and the
    // second gives ac.
    EXPECT_EQ(calls, "abcac");
    EXPECT_EQ(callbacks.size(), 2u);
}

} // namespace
} // namespace tavik
