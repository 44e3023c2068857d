#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/AudioClip.h"
#include "platform/AudioPlayer.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace tavik {

namespace {
struct NativeChunk {
    std::weak_ptr<MixerAudio::Life> life;
    Mix_Chunk* chunk = nullptr;
    bool failed = false;
    ~NativeChunk() {
        auto alive = life.lock();
        if (chunk && alive && alive->open) Mix_FreeChunk(chunk);
    }
};

Mix_Chunk* chunkOf(const AudioClip& clip, const std::shared_ptr<MixerAudio::Life>& life) {
    auto native = std::static_pointer_cast<NativeChunk>(clip.native);
    if (native && native->life.lock() != life) native.reset();
    if (native) return native->failed ? nullptr : native->chunk;
    native = std::make_shared<NativeChunk>();
    native->life = life;
    native->chunk = Mix_LoadWAV(clip.file.string().c_str());
    if (!native->chunk) {
        native->failed = true;
        log::error("cannot decode the sound \"", clip.path, "\": ", Mix_GetError());
    }
    clip.native = native;
    return native->chunk;
}
} // namespace

MixerAudio::MixerAudio() : life_(std::make_shared<Life>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info("no audio device (", SDL_GetError(), "): the game runs silently");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        log::info("no audio device (", Mix_GetError(), "): the game runs silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(32);
    open_ = true;
    life_->open = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    log::debug("audio through ", driver ? driver : "?");
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    life_->open = false; // chunks still held by clips are freed with the mixer's memory below
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::owns(const Voice& v) const {
    return v.channel >= 0 && v.clip && v.clip->native &&
           Mix_GetChunk(v.channel) == std::static_pointer_cast<NativeChunk>(v.clip->native)->chunk;
}

void MixerAudio::halt(Voice& v) {
    if (owns(v)) Mix_HaltChannel(v.channel);
    v.channel = -1;
    v.paused = false;
}

void MixerAudio::apply(AudioPlayer& player, Voice& v) {
    const AudioClip* clip = player.clip().get();
    if (player.isPlaying()) {
        // A resume keeps the play position where the pause left it; a play starts it at 0.
        if (v.paused && owns(v) && clip == v.clip && player.time() == v.pausedAt && v.pausedAt > 0) {
            Mix_Resume(v.channel);
            v.paused = false;
            return;
        }
        halt(v);
        Mix_Chunk* chunk = clip ? chunkOf(*clip, life_) : nullptr;
        v.clip = clip;
        if (!chunk) return;
        v.channel = Mix_PlayChannel(-1, chunk, player.loop() ? -1 : 0);
        v.volume = -1;
        if (v.channel < 0)
            log::warning("no free sound channel for \"", clip->path, "\"");
        else
            ++started_;
    } else if (player.paused()) {
        if (owns(v)) {
            Mix_Pause(v.channel);
            v.paused = true;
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
        v.node = p->nodeHandle();
        v.seen = pass_;
        if (fresh || v.serial != p->commandSerial()) {
            v.serial = p->commandSerial();
            apply(*p, v);
        }
        int volume = static_cast<int>(std::lround(p->volume() * MIX_MAX_VOLUME));
        if (v.channel >= 0 && volume != v.volume && owns(v)) {
            Mix_Volume(v.channel, volume);
            v.volume = volume;
        }
    }
    // A player that is gone takes its sound with it.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.seen != pass_) {
            halt(it->second);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

void MixerAudio::setSuspended(bool suspended) {
    if (!open_) return;
    if (suspended) {
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
            if (Mix_Playing(c) && !Mix_Paused(c)) {
                Mix_Pause(c);
                suspendedChannels_.push_back(c);
            }
    } else {
        for (int c : suspendedChannels_)
            Mix_Resume(c);
        suspendedChannels_.clear();
    }
}

bool MixerAudio::anyPlaying() const {
    return open_ && Mix_Playing(-1) > 0;
}

} // namespace tavik
