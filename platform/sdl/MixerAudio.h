#pragma once
// Sound through SDL2_mixer behind the model's audio players: each frame it follows every
// player's commands (play from the start, pause, resume, stop), volume and loop. Effects are
// decoded once (OGG or WAV) into the clip's `native` slot and play on the mixer's channels; they
// are freed when the mixer closes, even while clips still hold them. A streamed player (music)
// plays through the mixer's one music stream, read from its file as it plays and let go when it
// stops: the newest streamed play takes the stream from an older one. Without an audio device
// the game runs silently and says so once in the log.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/NodeHandle.h"

namespace tavik {

class World;
class AudioPlayer;
struct AudioClip;

class MixerAudio {
public:
    MixerAudio();
    ~MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool available() const { return open_; }
    void sync(const std::vector<AudioPlayer*>& players);
    // The app went to the background (or came back): every sound holds (or goes on).
    void setSuspended(bool suspended);
    bool anyPlaying() const;
    int started() const { return started_; }

    // The open mixer and the sounds decoded while it was open, which it frees when it closes.
    struct Life;

private:
    struct Voice {
        NodeHandle node;
        std::uint64_t id = 0;
        bool streamed = false; // plays on the music stream, not a channel
        int channel = -1;
        bool applied = false; // the player's commands reached the mixer once
        std::uint32_t serial = 0;
        const AudioClip* clip = nullptr;
        int volume = -1;
        bool paused = false;    // by the game: our own state, not the mixer's mark
        bool suspended = false; // held while the app is in the background
        double pausedAt = 0;
        std::uint64_t seen = 0;
    };
    void apply(AudioPlayer& player, Voice& voice);
    bool start(AudioPlayer& player, Voice& voice);
    void halt(Voice& voice);
    void hold(Voice& voice);
    // Pauses what the voice plays; false when the sound could only be stopped.
    bool pause(Voice& voice);
    void resume(Voice& voice);
    void setVolume(Voice& voice, int volume);
    bool sounding(const Voice& voice) const;
    bool owns(const Voice& voice) const;

    bool open_ = false;
    std::shared_ptr<Life> life_;
    std::unordered_map<const AudioPlayer*, Voice> voices_;
    bool suspended_ = false;
    std::uint64_t pass_ = 0;
    std::uint64_t nextVoice_ = 1;
    int started_ = 0;
};

} // namespace tavik
