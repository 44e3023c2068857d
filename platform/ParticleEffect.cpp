/*
 * Play and stop only switch the emission; advance, called with each frame's time, does the rest.
 * It ages and moves the live particles first, removes the expired ones, then emits new ones at age
 * 0, so a new particle first moves in the next call. Particles keep stage positions of their own,
 * so those already flying don't follow a moving node.
 */
#include "platform/ParticleEffect.h"

#include <cmath>

#include "platform/Node.h"

namespace tavik {

void ParticleEffect::play() {
    playing_ = true;
    playedFor_ = 0;
    markDirty();
}

void ParticleEffect::stop() {
    playing_ = false;
    emitDebt_ = 0;
}

void ParticleEffect::clear() {
    particles_.clear();
    markDirty();
}

float ParticleEffect::particleAlpha(const Particle& p) const {
    // A lifetime of 0 would divide by zero below.
    if (!fade_ || lifetime_ <= 0) return color_.a;
    return color_.a * std::max(0.0f, 1.0f - p.age / lifetime_);
}

void ParticleEffect::activated() {
    if (playOnActivate_) play();
}

void ParticleEffect::deactivated() {
    stop();
    particles_.clear();
}

void ParticleEffect::advance(double dtSeconds) {
    float dt = static_cast<float>(dtSeconds);
    if (particles_.empty() && !playing_) return;
    markDirty();
    for (auto& p : particles_) {
        p.age += dt;
        p.position = Vec3{p.position.x + p.velocity.x * dt, p.position.y + p.velocity.y * dt, p.position.z};
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime_; });
    if (!playing_) return;
    playedFor_ += dt;
    // The call that reaches the duration still emits its share; later ones only age what is left.
    if (duration_ > 0 && playedFor_ >= duration_) playing_ = false;
    // Whole particles are counted in an int; only the fraction of one carries to the next
    // frame, and a frame owing more than its share drops the rest.
    emitDebt_ += rate_ * dt;
    if (!(emitDebt_ >= 0)) emitDebt_ = 0; // not a number: nothing is owed
    const int due = static_cast<int>(std::min(emitDebt_, static_cast<float>(MAX_EMIT_PER_FRAME)));
    // At rate 10 and dt 0.25 the debt is 2.5: two are due and 0.5 carries over.
    emitDebt_ = due == MAX_EMIT_PER_FRAME ? 0 : emitDebt_ - static_cast<float>(due);
    const int room = std::clamp(maxParticles_, 0, MAX_PARTICLES) - static_cast<int>(particles_.size());
    const Vec3 origin = node().worldPosition();
    for (int i = 0; i < std::min(due, room); ++i) {
        float angle = random_.unit() * 6.2831853f;
        particles_.push_back(
            Particle{origin, Vec3{std::cos(angle) * speed_, std::sin(angle) * speed_, 0}, 0});
    }
}

} // namespace tavik
