#pragma once
// One audio player on its own node, with the name of the clip it plays. The node is created
// under the sound manager's node (Parent), named after the clip, with an AudioPlayer whose
// clip is PATH + NAME ("Sounds/SFX/" + "click"), streamed for music (PATH "Sounds/BGM/"). A
// missing asset is no error: the clip then plays nothing and every operation still succeeds
// quietly.
//
// The node and its player are reached through a node handle, so a clip whose node went away
// (its manager's node destroyed, a scene torn down) is simply no longer IsExist().
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/NodeHandle.h"

namespace tavik {

class AudioPlayer;
class Node;
class World;

class SoundClip {
public:
    SoundClip(std::string name, std::string_view path);
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    // The node every clip's node is created under: the first SoundManager's node, found again
    // whenever the remembered one has gone.
    static Node* Parent();

    const std::string& Name() const { return m_Name; }
    Node* SoundObject() const;
    float Volume() const { return m_Volume; }
    void Volume(float volume);
    bool Loop() const { return m_Loop; }
    void Loop(bool loop);

    // Resumes a paused player; otherwise plays from the start.
    void Play();
    void Pause();
    void Stop(bool cleanup);
    void Destroy();
    bool IsPlaying() const;
    bool IsExist() const;

    AudioPlayer* source() const;
    // Switches the clip's node on or off (the pools keep idle players on inactive nodes).
    void setActive(bool active);

private:
    struct ParentRef {
        std::uint64_t world = 0;
        NodeHandle node{};
    };
    static ParentRef parent_;

    // The running world, when it is still the one the clip was made in.
    World* world() const;

    std::string m_Name;
    std::uint64_t world_ = 0; // serial of the World the node lives in
    NodeHandle m_SoundObject{};
    bool hasSource_ = false; // m_Source: dropped by Destroy
    float m_Volume = 0.0f;
    bool m_Loop = false;
};

} // namespace tavik
