#pragma once
// A particle effect on the stage: while playing it emits `rate` particles per second from its
// node's stage position, each flying off at `speed` world units per second in a random
// direction and living `lifetime` seconds, fading out over its life when `fade` is on. Stop
// ends the emission; live particles finish their lives. Headless simulates the same particles.
#include <algorithm>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Graphic.h"
#include "platform/RandomSource.h"

namespace tavik {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
};

class ParticleEffect : public Graphic {
public:
    // The bounds of what a scene may ask for. A frame emits at most MAX_EMIT_PER_FRAME
    // particles whatever the rate and the frame's length (a long frame drops the rest), so
    // that no number makes a frame endless.
    static constexpr float MAX_RATE = 1000;    // particles per second
    static constexpr int MAX_PARTICLES = 1000; // alive at once
    static constexpr int MAX_EMIT_PER_FRAME = 100;
    static constexpr float MAX_SECONDS = 3600; // lifetime and duration
    static constexpr float MAX_SPEED = 1000;   // world units per second
    static constexpr float MAX_SIZE = 100;     // world units

    ParticleEffect() { setAdvances(true); }
    static void describe(TypeBuilder<ParticleEffect>& t) {
        t.field("lifetime", &ParticleEffect::lifetime_, 0.0f, MAX_SECONDS)
            .field("speed", &ParticleEffect::speed_, 0.0f, MAX_SPEED);
        t.field("rate", &ParticleEffect::rate_, 0.0f, MAX_RATE).field("fade", &ParticleEffect::fade_);
        t.field("maxParticles", &ParticleEffect::maxParticles_, 0, MAX_PARTICLES)
            .field("playOnActivate", &ParticleEffect::playOnActivate_);
        t.field("duration", &ParticleEffect::duration_, 0.0f, MAX_SECONDS)
            .field("sprite", &ParticleEffect::sprite_);
        t.field("color", &ParticleEffect::color_).field("size", &ParticleEffect::size_, 0.0f, MAX_SIZE);
        t.operation("Play", &ParticleEffect::play).operation("Stop", &ParticleEffect::stop);
    }
    void play();
    void stop();
    void clear();
    bool isPlaying() const { return playing_; }
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    float particleAlpha(const Particle& p) const;

    float lifetime() const { return lifetime_; }
    void setLifetime(float seconds) { lifetime_ = bounded(seconds, MAX_SECONDS); }
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = bounded(speed, MAX_SPEED); }
    float rate() const { return rate_; }
    void setRate(float perSecond) { rate_ = bounded(perSecond, MAX_RATE); }
    bool fade() const { return fade_; }
    void setFade(bool fade) { fade_ = fade; }
    float size() const { return size_; }
    const SpritePtr& sprite() const { return sprite_; }

protected:
    void activated() override;
    void deactivated() override;
    void advance(double dt) override;

private:
    // What a setter takes: a number within [0, max], 0 for one that is not a number.
    static float bounded(float value, float max) { return value >= 0 ? std::min(value, max) : 0.0f; }

    std::vector<Particle> particles_;
    SpritePtr sprite_;
    RandomSource random_{0x7a11c1e5};
    float lifetime_ = 1;
    float speed_ = 1;
    float rate_ = 10;
    float duration_ = 0; // 0: emits until stopped; else for this many seconds per play
    float size_ = 0.2f;
    int maxParticles_ = 200;
    bool fade_ = true;
    bool playOnActivate_ = false;
    bool playing_ = false;
    float emitDebt_ = 0;
    float playedFor_ = 0;
};

} // namespace tavik
