/*
 * Carries particles through their lives. Play resets the clocks, emits the first burst and may
 * prewarm; after that Update hands the frame's time to Simulate, which emits first, then moves,
 * fades and removes, so a new particle is already moved in the step that made it. Stop and the end
 * of a duration just clear playing_, while Simulate goes on ageing what is alive.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/World.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kPrewarmStep = 0.1f;  // seconds; fine enough for the slow particles that prewarm
}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// Particles still alive from an earlier play are kept.
void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0.0f;
    emitDebt_ = 0.0f;
    Emit(burstCount);
    // Runs the simulation ahead, burst included: a lifetime of 5 seconds takes about 50 steps.
    if (prewarm && loop)
        for (float t = 0.0f; t < startLifetime; t += kPrewarmStep) Simulate(kPrewarmStep);
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return localSpace ? transform().TransformPoint(particle.position) : particle.position;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
    Random& random = world().random();
    const Vector3 origin = localSpace ? Vector3(0.0f) : transform().position();
    const Quaternion rotation = localSpace ? Identity() : transform().rotation();
    const Vector3 half = emitBox * 0.5f;
    const bool box = half != Vector3(0.0f);
    const float cone = glm::radians(std::clamp(coneAngle, 0.0f, 180.0f));
    // Once maxParticles is reached the rest of the count is dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // A direction within the cone, evenly spread around the axis.
        const float around = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const float off = random.Range(0.0f, cone);
        const Vector3 local(std::sin(off) * std::cos(around), std::sin(off) * std::sin(around),
                            std::cos(off));
        Particle p;
        p.position = origin;
        if (box)
            p.position += rotation * Vector3(random.Range(-half.x, half.x), random.Range(-half.y, half.y),
                                             random.Range(-half.z, half.z));
        p.phase = sway != 0.0f ? random.Range(0.0f, 2.0f * std::numbers::pi_v<float>) : 0.0f;
        p.velocity = rotation * local * startSpeed;
        // The floor keeps the fade in Simulate from dividing by zero.
        p.lifetime = std::max(startLifetime, 0.01f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() { Simulate(world().time().deltaTime); }

void ParticleSystem::Simulate(float dt) {
    if (playing_) {
        playTime_ += dt;
        if (emissionRate > 0.0f) {
            // Carries fractions of a particle between frames: 30 a second at 0.02 s adds 0.6, so
            // the first step emits none and the second, at 1.2, emits one and keeps 0.2.
            emitDebt_ += emissionRate * dt;
            const int whole = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(whole);
            Emit(whole);
        }
        if (playTime_ >= duration) {
            if (loop) {
                playTime_ = 0.0f;
                Emit(burstCount);
            } else {
                playing_ = false;
            }
        }
    }
    const float turn = 2.0f * std::numbers::pi_v<float> * swayFrequency;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= kGravity * gravityModifier * dt;
        p.position += p.velocity * dt;
        // Sway shifts the position and leaves the velocity alone, so it swings instead of building
        // up speed.
        if (sway != 0.0f) p.position.x += sway * std::sin(turn * p.age + p.phase) * dt;
        if (fadeOut) p.color.a = startColor.a * std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
