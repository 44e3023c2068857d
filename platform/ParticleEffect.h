#pragma once
// A particle effect on the stage: while playing it emits `rate` particles per second from its
// node's stage position, each flying off at `speed` world units per second in a random
// direction and living `lifetime` seconds, fading out over its life when `fade` is on. Stop
// ends the emission; live particles finish their lives. Headless simulates the same particles.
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
    ParticleEffect() { setAdvances(true); }
    static void describe(TypeBuilder<ParticleEffect>& t) {
        t.field("lifetime", &ParticleEffect::lifetime_).field("speed", &ParticleEffect::speed_);
        t.field("rate", &ParticleEffect::rate_).field("fade", &ParticleEffect::fade_);
        t.field("maxParticles", &ParticleEffect::maxParticles_)
            .field("playOnActivate", &ParticleEffect::playOnActivate_);
        t.field("duration", &ParticleEffect::duration_).field("sprite", &ParticleEffect::sprite_);
        t.field("color", &ParticleEffect::color_).field("size", &ParticleEffect::size_);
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
    void setLifetime(float seconds) { lifetime_ = seconds; }
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float rate() const { return rate_; }
    void setRate(float perSecond) { rate_ = perSecond; }
    bool fade() const { return fade_; }
    void setFade(bool fade) { fade_ = fade; }
    float size() const { return size_; }
    const SpritePtr& sprite() const { return sprite_; }

protected:
    void activated() override;
    void deactivated() override;
    void advance(double dt) override;

private:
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
