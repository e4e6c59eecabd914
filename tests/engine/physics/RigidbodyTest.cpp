/*
 * Checks how a body turns impulses and gravity into movement, and what keeps it still. A frame
 * first adds gravity to the velocity, then moves the object by the new velocity, and only then
 * runs Update; the Watcher behaviour records the position at that moment to prove the order.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace {

using engine::Vector3;

// Remembers where the block was when its own Update ran.
class Watcher : public engine::Behaviour {
public:
    // Stays at the origin until Update runs, so a stale value would differ from the moved block.
    Vector3 seen{0.0f};

protected:
    void Update() override { seen = transform().position(); }
};

TEST(Rigidbody, ImpulsesAndGravityMoveTheBodyBeforeUpdate) {
    engine::World world;
    engine::Physics::Of(world).gravity = {0, -10, 0};
    engine::GameObject& block = world.scene().CreateObject("block");
    auto& body = block.AddComponent<engine::Rigidbody>();
    auto& watcher = block.AddComponent<Watcher>();
    body.mass = 2.0f;
    // The impulse is divided by the mass, 4 / 2 = 2, and changes the velocity at once, without
    // waiting for a frame.
    body.AddForce({4, 0, 0});  // an impulse: 2 units per second at once
    EXPECT_FLOAT_EQ(body.velocity.x, 2.0f);

    // Gravity gives -10 * 0.1 = -1 in velocity, and the move uses that new value: -1 * 0.1 = -0.1.
    // Moving before adding gravity would leave y at 0.
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(body.velocity.y, -1.0f);
    EXPECT_NEAR(block.transform().position().x, 0.2f, 1e-6f);
    EXPECT_NEAR(block.transform().position().y, -0.1f, 1e-6f);
    EXPECT_EQ(watcher.seen, block.transform().position()) << "Update saw this frame's step";

    body.useGravity = false;
    // Without gravity the velocity stays at -1, so the block falls by another 0.1.
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(body.velocity.y, -1.0f);
    EXPECT_NEAR(block.transform().position().y, -0.2f, 1e-6f);
}

TEST(Rigidbody, StandsStillWhenKinematicInactiveOrFrozen) {
    engine::World world;
    engine::GameObject& block = world.scene().CreateObject("block");
    auto& body = block.AddComponent<engine::Rigidbody>();
    // A velocity is set from the start, so a body that wrongly moved would show it at once.
    body.velocity = {1, 0, 0};

    body.isKinematic = true;
    body.AddForce({100, 0, 0});
    world.Frame(0.1f);
    EXPECT_EQ(block.transform().position(), Vector3(0.0f));
    EXPECT_FLOAT_EQ(body.velocity.x, 1.0f) << "a kinematic body ignores impulses";

    body.isKinematic = false;
    world.time().timeScale = 0.0f;
    world.Frame(0.1f);
    EXPECT_EQ(block.transform().position(), Vector3(0.0f)) << "time scale 0";
    // Gravity is still switched on here, so a velocity of 0 shows that stopped time adds none.
    EXPECT_FLOAT_EQ(body.velocity.y, 0.0f);

    world.time().timeScale = 1.0f;
    block.SetActive(false);
    world.Frame(0.1f);
    EXPECT_EQ(block.transform().position(), Vector3(0.0f)) << "inactive object";

    body.mass = 0.0f;
    // Dividing by a mass of 0 would make the velocity infinite.
    body.AddForce({100, 0, 0});
    EXPECT_FLOAT_EQ(body.velocity.x, 1.0f) << "no positive mass: the impulse is ignored";
}

}  // namespace
