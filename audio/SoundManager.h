#pragma once
// The one place that plays sound: a single background-music track with fades, and pools of
// sound-effect players. Screens call the class-level operations, which act on the one live
// manager (the last one created); with no manager they refuse (false) and log.
//
// Music. A start stops a different current track at once (no cross-fade), reuses and restarts
// the same one, sets the clip's own volume to 0 and fades the music volume in over a second
// from where it stands; starting at the usual volume 1.0 is therefore a fade of speed 0, which
// never ends: the clip jumps to 1.0 at the next tick and the fade stays idle until the next
// fade start. A fade-out that reaches its target stops the music (StopBackgroundMusic(false)
// runs at its end, and the stop callbacks put the volume back to 1.0). The user's pause is a
// class-level flag that every later start honours until the app closes.
//
// Effects. PreloadSoundEffect registers a name and grows its pool of idle players (nodes
// switched off). PlaySoundEffect takes the last idle player; no effect starts while 25 are
// active, no copy while 10 of that name are. One-shots get a player of their own, destroyed
// when it stops playing; a looping one-shot asked for again is restarted instead. Every tick
// returns finished pooled players to their pool and destroys finished one-shots.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundClip.h"
#include "platform/ComponentRegistry.h"

namespace tavik {

// Parameterless callbacks run in the order they were added; a handler may remove itself (or
// others) while they run: one run calls the registrations present when it started.
class FadeCallbacks {
public:
    using Handler = std::function<void()>;
    int add(Handler handler);
    // Removes that registration; false when it is not there.
    bool remove(int id);
    std::size_t size() const { return handlers_.size(); }
    bool empty() const { return handlers_.empty(); }
    void clear() { handlers_.clear(); }
    void run();

private:
    friend class SoundManager;
    int reserve() { return nextId_++; }
    void addWithId(int id, Handler handler) { handlers_.push_back({id, std::move(handler)}); }
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

class SoundManager : public Component {
public:
    using Clip = std::shared_ptr<SoundClip>;

    static constexpr std::string_view BGM_PATH = "Sounds/BGM/";
    static constexpr std::string_view SFX_PATH = "Sounds/SFX/";
    static constexpr int MAX_ACTIVE_SFX = 25;
    static constexpr int MAX_ACTIVE_SFX_PER_SOUND = 10;
    static constexpr float MUSIC_FADE_SECONDS = 1.0f;

    SoundManager() = default;
    ~SoundManager() override;

    // Scene fields: "m_MaxBackgroundMusicVolume", "m_MaxSoundEffectVolume" (1.0 unless set).
    static void describe(TypeBuilder<SoundManager>& t);

    // The live manager, or null.
    static SoundManager* Instance() { return m_Instance; }

    // ---- music ----
    static bool PlayBackgroundMusic(const std::string& name, bool loop, bool ignoreifplaying);
    static bool PlayBackgroundMusicImmediately(const std::string& name, bool loop);
    static bool IsBackgroundMusicPlaying();
    static bool PauseBackgroundMusic();
    static bool ResumeBackgroundMusic();
    static bool StopBackgroundMusic(bool cleanup);
    static bool StopBackgroundMusicImmediately(bool cleanup);
    static bool FadeBackgroundMusicIn(float time);
    static bool FadeBackgroundMusicIn(float time, float volume);
    static bool FadeBackgroundMusicOut(float time);
    static bool FadeBackgroundMusicOut(float time, float volume);
    static bool FadeBackgroundMusic(float time, float _from, float _to);
    static void RemoveBackgroundMusic();

    // ---- effects ----
    static bool PreloadSoundEffect(const std::string& name, int objectCount);
    static bool PlaySoundEffect(const std::string& name);
    static bool PlaySoundEffectOneShot(const std::string& name);
    static bool PlaySoundEffectOneShot(const std::string& name, bool loop);
    static bool PlaySoundEffectOneShot(const std::string& name, bool loop, float volume);
    static Clip GetSoundEffectOneShot(const std::string& name);
    static void StopSoundEffect(const std::string& name);
    static void StopAllSoundEffects();

    // ---- global state ----
    static bool GlobalMuteBGM() { return m_GlobalMuteBGM; }
    static void GlobalMuteBGM(bool mute);
    static bool GlobalMuteSFX() { return m_GlobalMuteSFX; }
    static void GlobalMuteSFX(bool mute);
    static float BackgroundMusicVolume();
    static void BackgroundMusicVolume(float volume);
    static float SoundEffectVolume();
    static void SoundEffectVolume(float volume);
    static Clip BackroundMusic();
    static FadeCallbacks* onFadeBackgroundMusicIn();
    static FadeCallbacks* onFadeBackgroundMusicOut();
    static void RemoveAllResources();
    // Music paused by the user; read by the settings screen to draw the sound switch.
    static inline bool GlobalPauseBGM = false;

    // ---- what tests and the diagnostics read ----
    bool fading() const { return isFade; }
    float fadeSpeed() const { return m_FadeSpeed; }
    float fadeVolume() const { return m_FadeVolume; }
    int activeSound() const { return m_ActiveSound; }
    const std::vector<std::string>& registeredSounds() const { return m_Sounds; }
    std::size_t poolSize(const std::string& name) const;
    std::size_t activeCount(const std::string& name) const;
    std::size_t oneShotCount() const { return m_SoundEffectOneShot.size(); }

protected:
    void created() override;
    void tick() override;
    void destroyed() override;

private:
    // The instance side of the class-level operations.
    bool playMusic(const std::string& name, bool loop, bool ignoreifplaying, bool immediately);
    bool fadeMusic(float time, float from, float to);
    bool stopMusic(bool cleanup);
    bool stopMusicImmediately(bool cleanup);
    void removeMusic();
    void setMusicVolume(float volume);
    void setEffectVolume(float volume);
    bool preload(const std::string& name, int objectCount);
    bool playEffect(const std::string& name);
    bool playOneShot(const std::string& name, bool loop, float volume);
    void stopEffect(const std::string& name);
    void stopAllEffects();
    void removeAll();
    void removeEffects();
    // The stop callbacks a fade-out runs at its end: they remove themselves, stop the music
    // (destroying its node for the clean-up one), forget it and put the volume back.
    void addStopCallback(bool cleanup);
    void fadeStep(double dt);
    void reclaimStep();

    static SoundManager* live(const char* operation);

    static inline SoundManager* m_Instance = nullptr;
    static inline bool m_GlobalMuteBGM = false;
    static inline bool m_GlobalMuteSFX = false;

    Clip m_BackgroundMusic;
    float m_MaxBackgroundMusicVolume = 1.0f;
    float m_BackgroundMusicVolume = 1.0f;
    bool isFade = false;
    float m_FadeSpeed = 0.0f;
    float m_FadeVolume = 0.0f;
    FadeCallbacks m_OnFadeBackgroundMusicIn;
    FadeCallbacks m_OnFadeBackgroundMusicOut;

    std::vector<std::string> m_Sounds;
    std::map<std::string, std::vector<Clip>, std::less<>> m_SoundEffectPool;
    std::map<std::string, std::vector<Clip>, std::less<>> m_SoundEffectActive;
    std::vector<Clip> m_SoundEffectOneShot;
    std::vector<Clip> m_SoundEffectToDestroy;
    float m_MaxSoundEffectVolume = 1.0f;
    float m_SoundEffectVolume = 1.0f;
    int m_ActiveSound = 0;
};

} // namespace tavik
