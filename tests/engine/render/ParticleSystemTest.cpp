/*
 * Drives particle systems through hand-picked frame times and checks how many particles they hold,
 * where those are and how they fade. Each test builds its own world and sets a system's fields
 * before Play, because Play already emits the burst or the prewarmed particles from them. After
 * that the particles change only as Frame advances the world, so the expected counts follow from
 * rate, duration and lifetime.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace {

TEST(ParticleSystem, ABurstFliesOutAndDies) {
    engine::World world;
    engine::GameObject& object = world.scene().CreateObject("Confetti");
    object.transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});  // forward points up
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.burstCount = 30;
    system.startLifetime = 0.5f;
    system.duration = 0.2f;
    system.coneAngle = 10.0f;
    // A frame before Play shows that adding the component does not start it.
    world.Frame(1.0f / 60.0f);
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    EXPECT_EQ(system.particles().size(), 30u);
    world.Frame(0.1f);
    for (const auto& p : system.particles()) {
        EXPECT_GT(p.position.y, 0.0f) << "flies along the forward axis";
        EXPECT_LT(p.color.a, 1.0f) << "fades out";
    }
    // Now 0.3 seconds after Play: past the duration of 0.2 but short of the lifetime of 0.5, so
    // emission has ended while the burst still flies.
    world.Frame(0.2f);
    EXPECT_FALSE(system.isPlaying()) << "a system that does not loop stops after its duration";
    EXPECT_TRUE(system.IsAlive());
    // At 0.6 seconds the whole burst has outlived its 0.5 seconds.
    world.Frame(0.3f);
    EXPECT_TRUE(system.particles().empty());
}

TEST(ParticleSystem, EmitsAtItsRateWhileLooping) {
    engine::World world;
    auto& system = world.scene().CreateObject("Smoke").AddComponent<engine::ParticleSystem>();
    system.loop = true;
    system.burstCount = 0;
    system.emissionRate = 60.0f;
    // Far longer than the half second simulated, so nothing dies and the count equals what was
    // emitted: 30 frames of 1/60 second at 60 a second make 30, give or take one for rounding.
    system.startLifetime = 10.0f;
    system.Play();
    for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60.0f);
    EXPECT_NEAR(static_cast<double>(system.particles().size()), 30.0, 1.0);
    system.Stop();
    world.Frame(1.0f / 60.0f);
    // Counted one frame after Stop, so the comparison is between two frames that both follow it.
    const size_t stopped = system.particles().size();
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(system.particles().size(), stopped);
}

// A snowfall's system: in the space of a moving object (the camera), starting in a box around it,
// swaying sideways, and spread over its lives from the moment it plays.
TEST(ParticleSystem, LocalParticlesStartInTheBoxMoveWithTheObjectAndPrewarm) {
    engine::World world;
    // A fixed seed gives the same start positions on each run; the nearest and farthest checks
    // below depend on them.
    world.random().Seed(7);
    engine::GameObject& object = world.scene().CreateObject("Snow");
    object.transform().SetPosition({100.0f, 0.0f, 0.0f});
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.localSpace = true;
    system.emitBox = {10.0f, 4.0f, 2.0f};
    system.coneAngle = 0.0f;
    system.startSpeed = 1.0f;  // along the object's forward (local z)
    system.gravityModifier = 0.0f;
    system.fadeOut = false;
    system.burstCount = 0;
    system.emissionRate = 50.0f;
    system.startLifetime = 4.0f;
    system.loop = true;
    system.prewarm = true;
    system.sway = 0.5f;
    system.Play();
    // A lifetime's worth at its rate, already spread along the fall.
    EXPECT_NEAR(static_cast<double>(system.particles().size()), 200.0, 10.0);
    float nearest = 1e9f, farthest = -1e9f;
    for (const auto& p : system.particles()) {
        // Half the box's height of 4. With no cone and no gravity, nothing moves a particle up or
        // down.
        EXPECT_LE(std::abs(p.position.y), 2.0f) << "inside the box across the fall";
        EXPECT_LE(std::abs(p.position.x), 5.0f + 0.5f * 4.0f) << "inside the box, give or take the sway";
        nearest = std::min(nearest, p.position.z);
        farthest = std::max(farthest, p.position.z);
    }
    // Particles start at z from -1 to 1 and move 1 unit a second for up to 4 seconds, so they span
    // about -1 to 5. Passing both bounds takes young particles as well as old ones.
    EXPECT_LT(nearest, -0.5f);
    EXPECT_GT(farthest, 4.0f) << "the oldest have fallen most of a lifetime";
    // A copy taken before the move. The object is never turned, so its position is all that
    // WorldPosition has to add.
    const engine::Particle first = system.particles().front();
    object.transform().SetPosition({-50.0f, 20.0f, 0.0f});
    EXPECT_EQ(system.WorldPosition(first), first.position + engine::Vector3(-50.0f, 20.0f, 0.0f))
        << "a local particle is where its object is";
}

}  // namespace
