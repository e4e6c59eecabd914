// Billboard particles: bursts and streams of small camera-facing quads (sparks, confetti, smoke).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace engine {

struct Particle {
    Vector3 position{0.0f};  // world space
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;
    Color color = colors::kWhite;
    float phase = 0.0f;  // where in its sway the particle starts (radians)
};

// Simulated in Update (headless too); the backend draws the living particles. Emits along its
// transform's forward axis within a cone. Plays for `duration` seconds (forever when looping).
class ParticleSystem : public Behaviour {
public:
    unsigned roles() const override { return roles::kParticles; }
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    float startLifetime = 1.0f;
    float startSpeed = 4.0f;
    float startSize = 0.2f;
    Color startColor = colors::kWhite;
    bool fadeOut = true;           // alpha falls to 0 over each particle's life
    float gravityModifier = 1.0f;  // 1 is Earth's gravity
    float coneAngle = 25.0f;       // degrees around forward
    float emissionRate = 0.0f;     // particles a second while playing
    int burstCount = 20;           // emitted at once when play starts
    int maxParticles = 500;
    // Falling snow and drifting leaves: particles kept in the object's own space move with it (a
    // snowfall in front of a flying camera), start anywhere in a box around it, sway sideways
    // and are already spread over their lives when play starts.
    bool localSpace = false;     // positions and velocities in the object's axes
    Vector3 emitBox{0.0f};       // size of the box particles start in, centred on the object
    float sway = 0.0f;           // sideways speed of the sway (units a second)
    float swayFrequency = 1.0f;  // sways a second
    bool prewarm = false;        // a looping system starts as if it had played a whole lifetime

    void Play();
    // Stops emitting; the living particles finish their lives.
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Where a particle of this system is in the world.
    Vector3 WorldPosition(const Particle& particle) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Simulate(float dt);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}  // namespace engine
