#pragma once
// An audio player: a clip, volume (0..1), loop, play, pause, resume and stop, and whether it
// plays. The model advances the play position by frame time (so headless "plays" silently);
// the backend's mixer follows the commands, which commandSerial() counts. A streamed player
// (music) is played by the backend from its file as it goes, not decoded whole first; the
// backend streams one at a time.
#include <cstdint>

#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"

namespace tavik {

class AudioPlayer : public Component {
public:
    AudioPlayer() { setAdvances(true); }
    static void describe(TypeBuilder<AudioPlayer>& t) {
        t.field("clip", &AudioPlayer::clip_).field("volume", &AudioPlayer::volume_);
        t.field("loop", &AudioPlayer::loop_).field("playOnActivate", &AudioPlayer::playOnActivate_);
        t.field("streamed", &AudioPlayer::streamed_);
    }
    const AudioClipPtr& clip() const { return clip_; }
    void setClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    void setVolume(float volume); // clamped to 0..1
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool streamed() const { return streamed_; }
    void setStreamed(bool streamed) { streamed_ = streamed; } // takes effect at the next play
    void play();                                              // from the start
    void pause();
    void resume();
    void stop();
    bool isPlaying() const { return playing_ && !paused_; }
    bool paused() const { return paused_; }
    double time() const { return time_; }
    std::uint32_t commandSerial() const { return serial_; }

protected:
    void activated() override;
    void deactivated() override;
    void advance(double dt) override;

private:
    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnActivate_ = false;
    bool streamed_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    std::uint32_t serial_ = 0;
};

} // namespace tavik
