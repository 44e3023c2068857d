/*
 * Keeps the play state of one clip as plain numbers and flags. Commands change the flags and raise
 * serial_, advance() moves time_, and a mixer can tell that something happened by comparing the
 * serial with the one it saw last. Volume and loop changes do not raise it.
 */
#include "platform/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace tavik {

void AudioPlayer::setClip(AudioClipPtr clip) {
    clip_ = std::move(clip);
    time_ = 0;
    ++serial_;
}

void AudioPlayer::setVolume(float volume) {
    // std::clamp would hand a NaN straight through, so a non-finite value leaves the old volume in
    // place.
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioPlayer::play() {
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    ++serial_;
}

void AudioPlayer::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    ++serial_;
}

void AudioPlayer::resume() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    ++serial_;
}

void AudioPlayer::stop() {
    if (!playing_ && time_ == 0) return;
    playing_ = false;
    paused_ = false;
    time_ = 0;
    ++serial_;
}

void AudioPlayer::activated() {
    if (playOnActivate_) play();
}

void AudioPlayer::deactivated() {
    stop();
}

void AudioPlayer::advance(double dt) {
    if (!playing_ || paused_ || !clip_) return;
    time_ += dt;
    if (time_ < clip_->length) return;
    // fmod keeps the overshoot: with a 10 s clip, 10.02 becomes 0.02. A zero length must not get
    // here, since fmod by zero gives NaN.
    if (loop_ && clip_->length > 0) {
        time_ = std::fmod(time_, clip_->length);
    } else {
        playing_ = false;
        time_ = 0;
        ++serial_;
    }
}

} // namespace tavik
