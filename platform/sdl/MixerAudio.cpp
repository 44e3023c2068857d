#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_set>

#include "platform/AudioClip.h"
#include "platform/AudioPlayer.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace tavik {

struct MixerAudio::Life {
    std::unordered_set<Mix_Chunk*> chunks;
    // The one music stream: what plays on it and the voice it plays for.
    Mix_Music* music = nullptr;
    std::uint64_t musicVoice = 0;
};

namespace {
// The rate every sound of the game is made at (tools/musicsynth renders at 32 kHz): mixed at
// its own rate, nothing is resampled on the way, which would cost the mixer as much again as
// decoding the music.
constexpr int MIX_RATE = 32000;

struct NativeChunk {
    std::weak_ptr<MixerAudio::Life> life;
    Mix_Chunk* chunk = nullptr;
    bool failed = false;
    ~NativeChunk() {
        auto alive = life.lock();
        if (chunk && alive && alive->chunks.erase(chunk)) Mix_FreeChunk(chunk);
    }
};

// Mix_Pause marks a channel with the time of the pause, SDL_GetTicks(), and reads a mark of 0 as
// "not paused": a pause in SDL's first millisecond (or when its 32-bit clock wraps, every 49
// days) would be dropped and the sound would go on. Our voice holds the paused state; this makes
// the mixer agree, waiting out that one millisecond. Should the clock not move on, the channel
// is halted: a sound that should hold never goes on playing.
bool pauseChannel(int channel) {
    Mix_Pause(channel);
    for (int tries = 0; tries < 3 && Mix_Playing(channel) && !Mix_Paused(channel); ++tries) {
        SDL_Delay(1);
        Mix_Pause(channel);
    }
    if (!Mix_Playing(channel) || Mix_Paused(channel)) return true;
    Mix_HaltChannel(channel);
    log::warning("the mixer does not take a pause (its clock stands at 0): the sound is stopped");
    return false;
}

Mix_Chunk* chunkOf(const AudioClip& clip, const std::shared_ptr<MixerAudio::Life>& life) {
    auto native = std::static_pointer_cast<NativeChunk>(clip.native);
    if (native && native->life.lock() != life) native.reset();
    if (native) return native->failed ? nullptr : native->chunk;
    native = std::make_shared<NativeChunk>();
    native->life = life;
    native->chunk = Mix_LoadWAV(clip.file.string().c_str());
    if (native->chunk) {
        life->chunks.insert(native->chunk);
    } else {
        native->failed = true;
        log::error("cannot decode the sound \"", clip.path, "\": ", Mix_GetError());
    }
    clip.native = native;
    return native->chunk;
}

void freeMusic(MixerAudio::Life& life) {
    if (!life.music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(life.music);
    life.music = nullptr;
    life.musicVoice = 0;
}
} // namespace

MixerAudio::MixerAudio() : life_(std::make_shared<Life>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info("no audio device (", SDL_GetError(), "): the game runs silently");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_RATE, AUDIO_S16SYS, 2, 2048) != 0) {
        log::info("no audio device (", Mix_GetError(), "): the game runs silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(32);
    open_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    log::debug("audio through ", driver ? driver : "?");
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    freeMusic(*life_);
    Mix_HaltChannel(-1);
    // Clips outlive the mixer (the asset library keeps them): their decoded sounds go now, and a
    // clip's native slot, which no longer belongs to a live mixer, is decoded again by the next.
    for (Mix_Chunk* chunk : life_->chunks)
        Mix_FreeChunk(chunk);
    life_->chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::owns(const Voice& v) const {
    if (v.streamed) return v.id != 0 && life_->music && life_->musicVoice == v.id;
    return v.channel >= 0 && v.clip && v.clip->native &&
           Mix_GetChunk(v.channel) == std::static_pointer_cast<NativeChunk>(v.clip->native)->chunk;
}

bool MixerAudio::sounding(const Voice& v) const {
    if (!owns(v)) return false;
    return v.streamed ? Mix_PlayingMusic() != 0 : Mix_Playing(v.channel) != 0;
}

void MixerAudio::halt(Voice& v) {
    if (owns(v)) {
        if (v.streamed)
            freeMusic(*life_); // the file is closed with it: nothing of the track stays in memory
        else
            Mix_HaltChannel(v.channel);
    }
    v.channel = -1;
    v.paused = false;
    v.suspended = false;
}

bool MixerAudio::pause(Voice& v) {
    if (v.streamed) {
        Mix_PauseMusic();
        return true;
    }
    if (pauseChannel(v.channel)) return true;
    v.channel = -1;
    return false;
}

void MixerAudio::resume(Voice& v) {
    if (v.streamed)
        Mix_ResumeMusic();
    else
        Mix_Resume(v.channel);
}

void MixerAudio::setVolume(Voice& v, int volume) {
    if (v.streamed)
        Mix_VolumeMusic(volume);
    else
        Mix_Volume(v.channel, volume);
}

bool MixerAudio::start(AudioPlayer& player, Voice& v) {
    const AudioClip& clip = *player.clip();
    v.streamed = player.streamed();
    v.volume = -1;
    if (!v.streamed) {
        Mix_Chunk* chunk = chunkOf(clip, life_);
        if (!chunk) return false;
        v.channel = Mix_PlayChannel(-1, chunk, player.loop() ? -1 : 0);
        if (v.channel < 0) {
            log::warning("no free sound channel for \"", clip.path, "\"");
            return false;
        }
        return true;
    }
    if (life_->music) {
        log::warning("\"", clip.path, "\" takes the music stream from another track, which stops");
        freeMusic(*life_);
    }
    Mix_Music* music = Mix_LoadMUS(clip.file.string().c_str());
    if (!music) {
        log::error("cannot stream the sound \"", clip.path, "\": ", Mix_GetError());
        return false;
    }
    // A track's loop marks (LOOPSTART, LOOPLENGTH) are the mixer's to follow.
    if (Mix_PlayMusic(music, player.loop() ? -1 : 1) != 0) {
        log::warning("cannot play \"", clip.path, "\": ", Mix_GetError());
        Mix_FreeMusic(music);
        return false;
    }
    life_->music = music;
    life_->musicVoice = v.id;
    return true;
}

void MixerAudio::apply(AudioPlayer& player, Voice& v) {
    const AudioClip* clip = player.clip().get();
    if (player.isPlaying()) {
        // A resume keeps the play position where the pause left it; a play starts it at 0.
        if (v.paused && owns(v) && clip == v.clip && player.time() == v.pausedAt && v.pausedAt > 0) {
            v.paused = false;
            if (suspended_)
                v.suspended = true; // goes on when the app comes back
            else
                resume(v);
            return;
        }
        halt(v);
        v.clip = clip;
        if (!clip || !start(player, v)) return;
        ++started_;
        if (suspended_) hold(v);
    } else if (player.paused()) {
        if (owns(v) && !v.paused) {
            if (!v.suspended) pause(v);
            v.paused = true;
            v.suspended = false;
            v.pausedAt = player.time();
        }
    } else {
        halt(v);
    }
}

void MixerAudio::sync(const std::vector<AudioPlayer*>& players) {
    if (!open_) return;
    ++pass_;
    for (AudioPlayer* p : players) {
        auto [it, fresh] = voices_.try_emplace(p);
        Voice& v = it->second;
        if (!fresh && v.node != p->nodeHandle()) { // another player at the same address
            halt(v);
            v = Voice{};
        }
        if (v.id == 0) v.id = nextVoice_++;
        v.node = p->nodeHandle();
        v.seen = pass_;
    }
    // A player that is gone takes its sound with it; so do players that stop or pause now,
    // before any other starts: a new track that replaces the old one then finds the music
    // stream free.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.seen != pass_) {
            halt(it->second);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    for (bool starting : {false, true})
        for (AudioPlayer* p : players) {
            Voice& v = voices_.at(p);
            if (p->isPlaying() != starting) continue;
            if (!v.applied || v.serial != p->commandSerial()) {
                v.applied = true;
                v.serial = p->commandSerial();
                apply(*p, v);
            }
            int volume = static_cast<int>(std::lround(p->volume() * MIX_MAX_VOLUME));
            if (volume != v.volume && owns(v)) {
                setVolume(v, volume);
                v.volume = volume;
            }
        }
}

void MixerAudio::hold(Voice& v) {
    if (pause(v)) v.suspended = true;
}

void MixerAudio::setSuspended(bool suspended) {
    if (!open_ || suspended == suspended_) return;
    suspended_ = suspended;
    for (auto& [player, v] : voices_) {
        if (suspended && !v.paused && sounding(v)) {
            hold(v);
        } else if (!suspended && v.suspended) {
            v.suspended = false;
            if (owns(v)) resume(v);
        }
    }
}

bool MixerAudio::anyPlaying() const {
    return open_ && (Mix_Playing(-1) > 0 || Mix_PlayingMusic() != 0);
}

} // namespace tavik
