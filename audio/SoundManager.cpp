/*
 * Plays one music track and two kinds of effect, pooled and one-shot, through the manager created
 * last. Static operations look that manager up, usually with live(), and act on its members.
 * fadeMusic only records a target and a speed; each tick fadeStep moves the volume and, at the end
 * of a downward fade, stops the music, after which reclaimStep collects finished effects.
 * m_ActiveSound covers active pooled clips and one-shots together, so it must change along with
 * those lists: the overall cap is checked against it.
 */
#include "audio/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Services.h"

namespace tavik {

// ---- FadeCallbacks ----

int FadeCallbacks::add(Handler handler) {
    // The id is taken before the handler is stored, the same two steps addStopCallback uses so
    // that its handler can know its own id.
    int id = reserve();
    addWithId(id, std::move(handler));
    return id;
}

bool FadeCallbacks::remove(int id) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == id; });
    if (it == handlers_.end()) return false;
    handlers_.erase(it);
    return true;
}

void FadeCallbacks::run() {
    // careful: handlers remove themselves while this runs
    auto snapshot = handlers_;
    // The copy also keeps the running function alive when it erases its own entry from handlers_.
    // A handler removed by an earlier one is therefore still called in this run, and one added now
    // waits for the next.
    for (auto& [id, handler] : snapshot)
        if (handler) handler();
}

// ---- lifecycle ----

void SoundManager::describe(TypeBuilder<SoundManager>& t) {
    // The strings are the field names scenes use, so they have to stay the same even if the
    // members are renamed.
    t.field("m_MaxBackgroundMusicVolume", &SoundManager::m_MaxBackgroundMusicVolume);
    t.field("m_MaxSoundEffectVolume", &SoundManager::m_MaxSoundEffectVolume);
}

SoundManager::~SoundManager() {
    // Guards the static pointer against dangling, and leaves it alone when a newer manager has
    // already taken over.
    if (m_Instance == this) m_Instance = nullptr;
}

void SoundManager::created() {
    if (m_Instance && m_Instance != this) log::info("a new sound manager replaces the previous one");
    m_Instance = this;
    m_SoundEffectPool.clear();
    m_SoundEffectActive.clear();
    m_SoundEffectOneShot.clear();
    m_SoundEffectToDestroy.clear();
    node().markSurvive();
    // The volumes are set from the maximums, so a manager with a music maximum of 0.6 begins at
    // 0.6 and not at the member default of 1.0.
    setMusicVolume(m_MaxBackgroundMusicVolume);
    setEffectVolume(m_MaxSoundEffectVolume);
}

void SoundManager::destroyed() {
    removeAll();
    // A manager that was replaced leaves the newer one registered.
    if (m_Instance == this) m_Instance = nullptr;
}

void SoundManager::tick() {
    const FrameClock* clock = services().clock;
    // Without a clock the time step is 0, so fades stand still while finished effects are still
    // collected.
    fadeStep(clock ? clock->deltaTime : 0.0);
    reclaimStep();
}

SoundManager* SoundManager::live(const char* operation) {
    if (!m_Instance) log::error("SoundManager.", operation, ": no sound manager in the running scenes");
    return m_Instance;
}

// ---- music ----

bool SoundManager::PlayBackgroundMusic(const std::string& name, bool loop, bool ignoreifplaying) {
    SoundManager* m = live("PlayBackgroundMusic");
    return m && m->playMusic(name, loop, ignoreifplaying, false);
}

bool SoundManager::PlayBackgroundMusicImmediately(const std::string& name, bool loop) {
    SoundManager* m = live("PlayBackgroundMusicImmediately");
    return m && m->playMusic(name, loop, false, true);
}

bool SoundManager::playMusic(const std::string& name, bool loop, bool ignoreifplaying, bool immediately) {
    if (m_GlobalMuteBGM) return false;
    // Three cases: another name is stopped and forgotten, which makes the next step build a new
    // clip; the same name with ignoreifplaying refuses; the same name without it keeps the
    // existing clip and plays it again.
    if (m_BackgroundMusic) {
        if (m_BackgroundMusic->Name() != name)
            stopMusicImmediately(true);
        else if (ignoreifplaying)
            return false; // by name only: audible, paused or silent alike
    }
    if (!m_BackgroundMusic) m_BackgroundMusic = std::make_shared<SoundClip>(name, BGM_PATH);
    m_BackgroundMusic->Loop(loop);
    if (immediately) {
        m_BackgroundMusic->Volume(m_BackgroundMusicVolume);
        m_BackgroundMusic->Play();
    } else {
        // Only the clip is silenced; m_BackgroundMusicVolume keeps its value and is where the fade
        // starts. From 0.4 with a maximum of 1.0 the speed is 0.6 per second, and the next tick
        // already lifts the clip to just above 0.4.
        m_BackgroundMusic->Volume(0.0f);
        m_BackgroundMusic->Play();
        fadeMusic(MUSIC_FADE_SECONDS, m_BackgroundMusicVolume, 1.0f);
    }
    // Pausing comes after Play, so the track has been started and a later ResumeBackgroundMusic
    // can pick it up. The start still counts as a success.
    if (GlobalPauseBGM) m_BackgroundMusic->Pause();
    return true;
}

bool SoundManager::IsBackgroundMusicPlaying() {
    SoundManager* m = live("IsBackgroundMusicPlaying");
    if (!m || m_GlobalMuteBGM) return false;
    return m->m_BackgroundMusic && m->m_BackgroundMusic->IsPlaying();
}

bool SoundManager::PauseBackgroundMusic() {
    SoundManager* m = live("PauseBackgroundMusic");
    if (!m || m_GlobalMuteBGM) return false;
    // The flag is set before the check for a track, so a pause with no music returns false and yet
    // holds back the next track that starts.
    GlobalPauseBGM = true;
    if (!m->m_BackgroundMusic) return false;
    m->m_BackgroundMusic->Pause();
    return true;
}

bool SoundManager::ResumeBackgroundMusic() {
    SoundManager* m = live("ResumeBackgroundMusic");
    if (!m || m_GlobalMuteBGM) return false;
    GlobalPauseBGM = false;
    if (!m->m_BackgroundMusic) return false;
    // Play resumes only a paused player; any other player starts from the beginning.
    m->m_BackgroundMusic->Play();
    return true;
}

bool SoundManager::StopBackgroundMusic(bool cleanup) {
    SoundManager* m = live("StopBackgroundMusic");
    return m && m->stopMusic(cleanup);
}

bool SoundManager::stopMusic(bool cleanup) {
    if (!m_BackgroundMusic) return false;
    // True means the stop is under way, not done: the track is audible until the fade arrives and
    // runs this callback. From volume 0.8 the speed is -0.8, so that takes about one second.
    addStopCallback(cleanup);
    fadeMusic(MUSIC_FADE_SECONDS, m_BackgroundMusicVolume, 0.0f);
    return true;
}

void SoundManager::addStopCallback(bool cleanup) {
    int id = m_OnFadeBackgroundMusicOut.reserve();
    m_OnFadeBackgroundMusicOut.addWithId(id, [this, id, cleanup] {
        // Removing itself first makes the callback run once per stop. Several may be queued for
        // the same fade; the first one stops and drops the music, and the others find none and
        // only set the volume.
        m_OnFadeBackgroundMusicOut.remove(id);
        if (m_BackgroundMusic) {
            m_BackgroundMusic->Stop(cleanup);
            m_BackgroundMusic.reset();
        }
        // Runs after the clip is dropped, so the stopped clip is not turned up. The value is
        // capped: with a maximum of 0.6 it becomes 0.6.
        setMusicVolume(1.0f);
    });
}

bool SoundManager::StopBackgroundMusicImmediately(bool cleanup) {
    SoundManager* m = live("StopBackgroundMusicImmediately");
    return m && m->stopMusicImmediately(cleanup);
}

bool SoundManager::stopMusicImmediately(bool cleanup) {
    if (!m_BackgroundMusic) return false;
    // No fade and no callbacks here, so the music volume stays where it was and the next faded
    // start rises from that level.
    m_BackgroundMusic->Stop(cleanup);
    m_BackgroundMusic.reset();
    return true;
}

bool SoundManager::FadeBackgroundMusicIn(float time) {
    return FadeBackgroundMusicIn(time, 1.0f);
}
bool SoundManager::FadeBackgroundMusicIn(float time, float volume) {
    SoundManager* m = live("FadeBackgroundMusicIn");
    // The name does not fix the direction, the numbers do. At volume 1.0 a call with time 2 and
    // volume 0.5 gives a speed of -0.25, and fadeStep treats its arrival as a fade-out and stops
    // the music.
    return m && m->fadeMusic(time, m->m_BackgroundMusicVolume, volume);
}
bool SoundManager::FadeBackgroundMusicOut(float time) {
    return FadeBackgroundMusicOut(time, 0.0f);
}
bool SoundManager::FadeBackgroundMusicOut(float time, float volume) {
    SoundManager* m = live("FadeBackgroundMusicOut");
    return m && m->fadeMusic(time, m->m_BackgroundMusicVolume, volume);
}
bool SoundManager::FadeBackgroundMusic(float time, float _from, float _to) {
    SoundManager* m = live("FadeBackgroundMusic");
    // _from only shapes the speed; the volume moves from its current level. At 0.2, a fade over 2
    // seconds from 0 to 1 has speed 0.5 and arrives after 1.6 seconds.
    return m && m->fadeMusic(time, _from, _to);
}

bool SoundManager::fadeMusic(float time, float from, float to) {
    if (m_GlobalMuteBGM) return false;
    if (m_BackgroundMusic) {
        // Capped by the same maximum as setMusicVolume; a higher target could never be reached and
        // the fade would not end.
        float target = std::min(to, m_MaxBackgroundMusicVolume);
        m_FadeVolume = target;
        if (time > 0 && std::isfinite(time)) {
            m_FadeSpeed = (target - from) / time;
        } else {
            // A fade of no duration arrives at the next tick (a division by zero would give
            // a speed that is no number, and a fade that never ends).
            float inf = std::numeric_limits<float>::infinity();
            m_FadeSpeed = target > from ? inf : target < from ? -inf : 0.0f;
        }
        isFade = true;
    }
    // With no track nothing is recorded, and the result only tells whether an earlier fade is
    // still flagged.
    return isFade;
}

void SoundManager::RemoveBackgroundMusic() {
    if (SoundManager* m = live("RemoveBackgroundMusic")) m->removeMusic();
}

void SoundManager::removeMusic() {
    // Dropping the pointer does not remove the node, as SoundClip has no destructor that does so;
    // Destroy must come first.
    if (m_BackgroundMusic) m_BackgroundMusic->Destroy();
    m_BackgroundMusic.reset();
}

void SoundManager::fadeStep(double dt) {
    if (!isFade) return;
    // A speed of exactly 0 never arrives: the unchanged volume is applied again every tick.
    float step = m_FadeSpeed * static_cast<float>(dt);
    if (std::isnan(step)) step = 0; // an instant fade in a frame of no time
    // A step may pass the target: 0.1 with speed -1 and a frame of 0.2 seconds gives -0.1. The
    // branches below then set the exact target.
    setMusicVolume(m_BackgroundMusicVolume + step);
    if (m_FadeSpeed > 0 && m_BackgroundMusicVolume >= m_FadeVolume) {
        setMusicVolume(m_FadeVolume);
        // The fade is closed before the handlers run, so a fade that a handler starts is not wiped
        // out afterwards.
        isFade = false;
        m_FadeSpeed = 0;
        if (!m_OnFadeBackgroundMusicIn.empty()) m_OnFadeBackgroundMusicIn.run();
    } else if (m_FadeSpeed < 0 && m_BackgroundMusicVolume <= m_FadeVolume) {
        setMusicVolume(m_FadeVolume);
        isFade = false;
        m_FadeSpeed = 0;
        // Must come before run(), which calls only what is registered when it starts; this way the
        // music stops in the same tick. A callback queued earlier by StopBackgroundMusic(true)
        // runs first, so its clean-up still applies.
        stopMusic(false);
        if (!m_OnFadeBackgroundMusicOut.empty()) m_OnFadeBackgroundMusicOut.run();
    }
}

// ---- volumes and switches ----

void SoundManager::setMusicVolume(float volume) {
    // Only the upper end is limited; a negative volume passes through.
    m_BackgroundMusicVolume = std::min(volume, m_MaxBackgroundMusicVolume);
    if (m_BackgroundMusic) m_BackgroundMusic->Volume(m_BackgroundMusicVolume);
}

void SoundManager::setEffectVolume(float volume) {
    m_SoundEffectVolume = std::min(volume, m_MaxSoundEffectVolume);
    // One-shots keep the volume they were started with.
    for (const std::string& name : m_Sounds) {
        // Idle clips are updated along with active ones. Lookup is by find, so no empty list is
        // created for a name.
        for (auto* lists : {&m_SoundEffectPool, &m_SoundEffectActive})
            if (auto it = lists->find(name); it != lists->end())
                for (const Clip& clip : it->second)
                    clip->Volume(m_SoundEffectVolume);
    }
}

float SoundManager::BackgroundMusicVolume() {
    SoundManager* m = live("BackgroundMusicVolume");
    return m ? m->m_BackgroundMusicVolume : 0.0f;
}
void SoundManager::BackgroundMusicVolume(float volume) {
    // A fade in progress keeps its target and speed and goes on from the new volume.
    if (SoundManager* m = live("BackgroundMusicVolume")) m->setMusicVolume(volume);
}
float SoundManager::SoundEffectVolume() {
    SoundManager* m = live("SoundEffectVolume");
    return m ? m->m_SoundEffectVolume : 0.0f;
}
void SoundManager::SoundEffectVolume(float volume) {
    if (SoundManager* m = live("SoundEffectVolume")) m->setEffectVolume(volume);
}
SoundManager::Clip SoundManager::BackroundMusic() {
    SoundManager* m = live("BackroundMusic");
    // The caller shares ownership, so the clip object can outlive its node; IsExist tells whether
    // there is still a player behind it.
    return m ? m->m_BackgroundMusic : nullptr;
}
FadeCallbacks* SoundManager::onFadeBackgroundMusicIn() {
    SoundManager* m = live("onFadeBackgroundMusicIn");
    return m ? &m->m_OnFadeBackgroundMusicIn : nullptr;
}
FadeCallbacks* SoundManager::onFadeBackgroundMusicOut() {
    SoundManager* m = live("onFadeBackgroundMusicOut");
    // The pointer is valid only as long as the manager. The list also holds pending stop
    // callbacks, so clearing it drops the clean-up asked for by StopBackgroundMusic(true).
    return m ? &m->m_OnFadeBackgroundMusicOut : nullptr;
}

void SoundManager::GlobalMuteBGM(bool mute) {
    // The stop has to come before the flag: once muted, IsBackgroundMusicPlaying answers false and
    // fadeMusic refuses, so the music would never be faded out.
    if (mute && m_Instance && IsBackgroundMusicPlaying()) m_Instance->stopMusic(true);
    m_GlobalMuteBGM = mute;
}

void SoundManager::GlobalMuteSFX(bool mute) {
    if (mute && m_Instance) m_Instance->stopAllEffects();
    m_GlobalMuteSFX = mute;
}

// ---- effects ----

bool SoundManager::PreloadSoundEffect(const std::string& name, int objectCount) {
    SoundManager* m = live("PreloadSoundEffect");
    return m && m->preload(name, objectCount);
}

bool SoundManager::preload(const std::string& name, int objectCount) {
    if (m_GlobalMuteSFX) return false;
    if (std::find(m_Sounds.begin(), m_Sounds.end(), name) == m_Sounds.end()) {
        // Indexing creates the empty lists, keeping the keys of both maps in step with m_Sounds.
        m_SoundEffectPool[name];
        m_SoundEffectActive[name];
        m_Sounds.push_back(name);
    }
    auto& pool = m_SoundEffectPool[name];
    // Adds to the pool instead of filling it up to a size: two calls with 3 make 6 players. A
    // count of 0 or less just registers the name.
    for (int i = 0; i < objectCount; ++i) {
        auto clip = std::make_shared<SoundClip>(name, SFX_PATH);
        clip->setActive(false);
        pool.push_back(std::move(clip));
    }
    return true;
}

bool SoundManager::PlaySoundEffect(const std::string& name) {
    SoundManager* m = live("PlaySoundEffect");
    return m && m->playEffect(name);
}

bool SoundManager::playEffect(const std::string& name) {
    if (m_GlobalMuteSFX || m_ActiveSound >= MAX_ACTIVE_SFX) return false;
    if (std::find(m_Sounds.begin(), m_Sounds.end(), name) == m_Sounds.end()) preload(name, 1);
    auto& active = m_SoundEffectActive[name];
    if (static_cast<int>(active.size()) >= MAX_ACTIVE_SFX_PER_SOUND) return false;
    auto& pool = m_SoundEffectPool[name];
    // Reached when all copies of the name are in use. The pool grows by one, and the reference
    // stays valid because preload appends to this same vector.
    if (pool.empty()) preload(name, 1);
    Clip clip = pool.back();
    pool.pop_back();
    clip->setActive(true);
    active.push_back(clip);
    // Needed for new clips, whose volume is 0 until it is set.
    clip->Volume(m_SoundEffectVolume);
    clip->Play(); // pooled players never loop
    ++m_ActiveSound;
    return true;
}

bool SoundManager::PlaySoundEffectOneShot(const std::string& name) {
    SoundManager* m = live("PlaySoundEffectOneShot");
    return m && m->playOneShot(name, false, m->m_SoundEffectVolume);
}
bool SoundManager::PlaySoundEffectOneShot(const std::string& name, bool loop) {
    SoundManager* m = live("PlaySoundEffectOneShot");
    return m && m->playOneShot(name, loop, m->m_SoundEffectVolume);
}
bool SoundManager::PlaySoundEffectOneShot(const std::string& name, bool loop, float volume) {
    SoundManager* m = live("PlaySoundEffectOneShot");
    return m && m->playOneShot(name, loop, volume);
}

bool SoundManager::playOneShot(const std::string& name, bool loop, float volume) {
    // The overall cap also refuses the restart of a loop that is already counted. The cap per name
    // does not apply to one-shots.
    if (m_GlobalMuteSFX || m_ActiveSound >= MAX_ACTIVE_SFX) return false;
    if (loop) {
        // Matches by name alone. The clip found keeps its own volume and loop setting, and the
        // count stays as it is.
        for (const Clip& clip : m_SoundEffectOneShot)
            if (clip->Name() == name) {
                clip->Play();
                return true;
            }
    }
    auto clip = std::make_shared<SoundClip>(name, SFX_PATH);
    clip->Volume(volume);
    clip->Loop(loop);
    m_SoundEffectOneShot.push_back(clip);
    clip->Play();
    ++m_ActiveSound;
    return true;
}

SoundManager::Clip SoundManager::GetSoundEffectOneShot(const std::string& name) {
    SoundManager* m = live("GetSoundEffectOneShot");
    if (!m) return nullptr;
    // Searched from the back, so the newest of several one-shots with this name is returned.
    for (auto it = m->m_SoundEffectOneShot.rbegin(); it != m->m_SoundEffectOneShot.rend(); ++it)
        if ((*it)->Name() == name) return *it;
    return nullptr;
}

void SoundManager::StopSoundEffect(const std::string& name) {
    if (SoundManager* m = live("StopSoundEffect")) m->stopEffect(name);
}

void SoundManager::stopEffect(const std::string& name) {
    // Clips are paused but stay in their lists and in the count; reclaimStep takes them once they
    // no longer report playing.
    if (auto it = m_SoundEffectActive.find(name); it != m_SoundEffectActive.end())
        for (const Clip& clip : it->second)
            clip->Pause();
    for (const Clip& clip : m_SoundEffectOneShot)
        if (clip->Name() == name) clip->Pause();
}

void SoundManager::StopAllSoundEffects() {
    if (SoundManager* m = live("StopAllSoundEffects")) m->stopAllEffects();
}

void SoundManager::stopAllEffects() {
    for (auto& [name, active] : m_SoundEffectActive)
        for (const Clip& clip : active)
            clip->Pause();
    for (const Clip& clip : m_SoundEffectOneShot)
        clip->Pause();
}

void SoundManager::reclaimStep() {
    for (auto& [name, active] : m_SoundEffectActive) {
        auto& pool = m_SoundEffectPool[name];
        for (const Clip& clip : active)
            if (!clip->IsPlaying()) {
                // Finished clips are gathered first and erased afterwards, since erasing inside
                // the loop would invalidate it. With a, b and c active and b finished, b joins the
                // pool, a and c remain, and the count drops from 3 to 2.
                pool.push_back(clip);
                m_SoundEffectToDestroy.push_back(clip);
            }
        for (const Clip& clip : m_SoundEffectToDestroy) {
            std::erase(active, clip);
            clip->setActive(false);
            --m_ActiveSound;
        }
        // The scratch list is shared by all names and the one-shots; a leftover entry would be
        // subtracted from the count twice.
        m_SoundEffectToDestroy.clear();
    }
    for (const Clip& clip : m_SoundEffectOneShot)
        if (!clip->IsPlaying()) m_SoundEffectToDestroy.push_back(clip);
    for (const Clip& clip : m_SoundEffectToDestroy) {
        std::erase(m_SoundEffectOneShot, clip);
        clip->Destroy();
        --m_ActiveSound;
    }
    m_SoundEffectToDestroy.clear();
}

// ---- teardown ----

void SoundManager::RemoveAllResources() {
    if (SoundManager* m = live("RemoveAllResources")) m->removeAll();
}

void SoundManager::removeAll() {
    removeMusic();
    removeEffects();
}

// One-shots are left to finish and be collected by reclaimStep. With 3 active pooled clips and 2
// one-shots the count goes from 5 to 2.
void SoundManager::removeEffects() {
    for (auto& [name, pool] : m_SoundEffectPool)
        for (const Clip& clip : pool)
            clip->Destroy();
    for (auto& [name, active] : m_SoundEffectActive) {
        for (const Clip& clip : active)
            clip->Destroy();
        // The count keeps matching the players that are left (the one-shots), so that effects
        // still play after a clean-up in the middle of a run.
        m_ActiveSound -= static_cast<int>(active.size());
    }
    // The maps are emptied rather than dropped: a later effect registers its name again.
    m_SoundEffectPool.clear();
    m_SoundEffectActive.clear();
    m_Sounds.clear();
}

std::size_t SoundManager::poolSize(const std::string& name) const {
    // Counts idle players only; an unknown name gives 0 and is not registered by asking.
    auto it = m_SoundEffectPool.find(name);
    return it == m_SoundEffectPool.end() ? 0 : it->second.size();
}

std::size_t SoundManager::activeCount(const std::string& name) const {
    auto it = m_SoundEffectActive.find(name);
    return it == m_SoundEffectActive.end() ? 0 : it->second.size();
}

} // namespace tavik
