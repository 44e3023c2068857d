#include "audio/SoundClip.h"

#include "audio/SoundManager.h"
#include "platform/AssetLibrary.h"
#include "platform/AudioPlayer.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace tavik {

SoundClip::ParentRef SoundClip::parent_{};

Node* SoundClip::Parent() {
    World* w = services().world;
    if (!w) return nullptr;
    if (parent_.world == w->serial())
        if (Node* n = w->get(parent_.node); n && !n->destroyPending()) return n;
    parent_ = ParentRef{};
    if (SoundManager* manager = w->findComponent<SoundManager>())
        parent_ = ParentRef{w->serial(), manager->nodeHandle()};
    return parent_.node ? w->get(parent_.node) : nullptr;
}

SoundClip::SoundClip(std::string name, std::string_view path) : m_Name(std::move(name)) {
    World* w = services().world;
    if (!w) {
        log::error("sound \"", m_Name, "\": no runtime, nothing will play");
        return;
    }
    world_ = w->serial();
    Node* parent = Parent();
    Node& node = w->createNode({.name = m_Name, .parent = parent ? parent->handle() : NodeHandle{}});
    m_SoundObject = node.handle();
    log::debug("create audio source");
    AudioPlayer& player = node.addComponent<AudioPlayer>();
    hasSource_ = true;
    // A name from a story row goes through the asset library, which refuses any path that
    // would leave the asset folder; a missing clip leaves the player silent.
    AudioClipPtr clip =
        services().assets ? services().assets->audioClip(std::string(path) + m_Name) : nullptr;
    player.setClip(std::move(clip));
    // Music is long: it streams from its file, where an effect is decoded once and replayed.
    player.setStreamed(path == SoundManager::BGM_PATH);
    // The player never starts on its own: it plays when the manager says so.
}

World* SoundClip::world() const {
    World* w = services().world;
    return w && w->serial() == world_ ? w : nullptr;
}

Node* SoundClip::SoundObject() const {
    World* w = world();
    return w ? w->get(m_SoundObject) : nullptr;
}

AudioPlayer* SoundClip::source() const {
    if (!hasSource_) return nullptr;
    Node* n = SoundObject();
    return n && !n->destroyPending() ? n->getComponent<AudioPlayer>() : nullptr;
}

void SoundClip::Volume(float volume) {
    m_Volume = volume;
    if (AudioPlayer* p = source()) p->setVolume(volume);
}

void SoundClip::Loop(bool loop) {
    m_Loop = loop;
    if (AudioPlayer* p = source()) p->setLoop(loop);
}

void SoundClip::Play() {
    AudioPlayer* p = source();
    if (!p) return;
    if (p->paused())
        p->resume();
    else
        p->play();
}

void SoundClip::Pause() {
    if (AudioPlayer* p = source()) p->pause();
}

void SoundClip::Stop(bool cleanup) {
    if (AudioPlayer* p = source()) p->stop();
    if (cleanup) Destroy();
}

void SoundClip::Destroy() {
    hasSource_ = false;
    if (Node* n = SoundObject()) n->destroy();
    m_SoundObject = {};
}

bool SoundClip::IsPlaying() const {
    AudioPlayer* p = source();
    return p && p->isPlaying();
}

bool SoundClip::IsExist() const {
    return source() != nullptr;
}

void SoundClip::setActive(bool active) {
    if (Node* n = SoundObject(); n && !n->destroyPending()) n->setActive(active);
}

} // namespace tavik
