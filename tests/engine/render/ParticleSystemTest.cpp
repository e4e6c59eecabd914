#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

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
    world.Frame(1.0f / 60.0f);
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    EXPECT_EQ(system.particles().size(), 30u);
    world.Frame(0.1f);
    for (const auto& p : system.particles()) {
        EXPECT_GT(p.position.y, 0.0f) << "flies along the forward axis";
        EXPECT_LT(p.color.a, 1.0f) << "fades out";
    }
    world.Frame(0.2f);
    EXPECT_FALSE(system.isPlaying()) << "a system that does not loop stops after its duration";
    EXPECT_TRUE(system.IsAlive());
    world.Frame(0.3f);
    EXPECT_TRUE(system.particles().empty());
}

TEST(ParticleSystem, EmitsAtItsRateWhileLooping) {
    engine::World world;
    auto& system = world.scene().CreateObject("Smoke").AddComponent<engine::ParticleSystem>();
    system.loop = true;
    system.burstCount = 0;
    system.emissionRate = 60.0f;
    system.startLifetime = 10.0f;
    system.Play();
    for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60.0f);
    EXPECT_NEAR(static_cast<double>(system.particles().size()), 30.0, 1.0);
    system.Stop();
    world.Frame(1.0f / 60.0f);
    const size_t stopped = system.particles().size();
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(system.particles().size(), stopped);
}

}  // namespace
