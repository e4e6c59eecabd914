// The car's speed and wheels: acceleration from the zone entered, its fade at top speed and the
// braking cap, the wheels' turn, the laps of a race, taps off the race path, cornering particles.
#include "driving/CarMoveController.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "economy/Part.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "ui/ParticlesController.h"

namespace {

using vantrel::AccelerationState;
using vantrel::CarMoveController;

// One frame at 60 per second. Rates per second are divided by 60 in the expectations, so 180
// degrees a second is 3 degrees a step.
constexpr float kStep = 1.0f / 60.0f;

// A car alone in a world; `chains` sets its paths before its start-up builds them.
struct Car {
    // Members initialise in declaration order and the references below are made out of the world,
    // so it has to stay first.
    engine::World world;
    engine::GameObject& object = world.scene().CreateObject("Car");
    CarMoveController& mover = object.AddComponent<CarMoveController>();
    engine::GameObject& wheel = world.scene().CreateObject("Wheel", &object.transform());
    explicit Car(const std::function<void(CarMoveController&)>& chains = {}) {
        mover.FRWheel = &wheel;
        // The acceleration table is worked out from these three limits: a speed of 100 is a
        // quarter of the top speed, 200 is half.
        mover.maxSpeed = 400.0f;
        mover.maxAcceleration = 2.0f;
        mover.maxDeceleration = 1.5f;
        if (chains) chains(mover);
        // Besides the start-up, this frame sets the frame time, so GetCurrentAcceleration and
        // SpinWheels can be called directly afterwards and still be scaled for one step.
        world.Frame(kStep);
    }
};

TEST(CarMoveController, AccelerationFadesAtTopSpeedAndBrakingIsCapped) {
    Car car;
    vantrel::Part::totalSpeedBonus = 1.0f;
    car.mover.currentAccelerationMultiplier = 2.0f;
    struct Case {
        AccelerationState state;
        float speed;
        float perFrame;  // the change at 60 frames per second
    };
    // The last factor of 2 is the multiplier set above. Pull fades with 1 - speed / 400: at 100 it
    // is 2 × 0.75 × 2 = 3. Braking grows with speed / 400 + 0.1, up to 1: at rest it is 1.5 × 0.1
    // × 2 = 0.3, at 200 it is 1.5 × 0.6 × 2 = 1.8, both negative.
    const Case cases[] = {
        {AccelerationState::Accelerate, 0.0f, 2.0f * 2.0f},
        {AccelerationState::Accelerate, 100.0f, 2.0f * 0.75f * 2.0f},
        {AccelerationState::Accelerate, 400.0f, 0.0f},
        {AccelerationState::Decelerate, 0.0f, -0.15f * 2.0f},
        {AccelerationState::Decelerate, 200.0f, -1.5f * 0.6f * 2.0f},
        {AccelerationState::Decelerate, 400.0f, -1.5f * 2.0f},  // 1.1 × the cap is capped
        {AccelerationState::ConstantSpeed, 100.0f, 0.0f},
        {AccelerationState::Stop, 100.0f, 0.0f},
    };
    for (const Case& c : cases) {
        car.mover.currentAccelerationState = c.state;
        car.mover.speed = c.speed;
        // EXPECT rather than ASSERT, so a failing case still reaches the last line, which puts the
        // static bonus back for the tests that follow.
        EXPECT_NEAR(car.mover.GetCurrentAcceleration(), c.perFrame, 1e-5f)
            << static_cast<int>(c.state) << " at " << c.speed;
    }
    // Better parts pull harder; the frame time scales it all.
    vantrel::Part::totalSpeedBonus = 1.5f;
    car.mover.currentAccelerationState = AccelerationState::Accelerate;
    car.mover.speed = 0.0f;
    // From rest nothing has faded: 2 × 2 × 1.5 = 6.
    EXPECT_NEAR(car.mover.GetCurrentAcceleration(), 6.0f, 1e-5f);
    // A frame twice as long doubles the result to 12. No path is active, so the speed has to stay
    // 0 or the fade would lower that number.
    car.world.Frame(kStep * 2.0f);
    EXPECT_NEAR(car.mover.GetCurrentAcceleration(), 12.0f, 1e-4f);
    vantrel::Part::totalSpeedBonus = 1.0f;
}

TEST(CarMoveController, OneWheelCircumferenceASecondTurnsTheWheelsHalfRound) {
    Car car;
    // The circumference of a wheel of radius 5. It is asserted first because the speed passed
    // below is the same number.
    ASSERT_FLOAT_EQ(car.mover.wheelCircumference, 5.0f * 6.2831855f);
    car.mover.SpinWheels(5.0f * 6.2831855f);
    EXPECT_NEAR(car.wheel.transform().localEulerAngles().x, 180.0f * kStep, 1e-3f);
}

TEST(CarMoveController, TheLastLapEndsTheRaceAndTheCountStartsAgain) {
    Car car;
    car.mover.lapsToMake = 2;
    // A lap below lapsToMake is simply stored; the one that reaches it, here 2, sets the count
    // back to 0.
    car.mover.SetLap(1);
    EXPECT_EQ(car.mover.Lap(), 1);
    car.mover.SetLap(2);
    EXPECT_EQ(car.mover.Lap(), 0);
}

TEST(CarMoveController, ATapGivesABurstOnlyOnTheRacePathAndTapsInOneFrameDoNotAddUp) {
    Car car;
    car.mover.SetActivePath(vantrel::ActivePath::DriveToRacetrackPath);
    car.mover.OnTouch(nullptr, engine::Vector2(0.0f));
    EXPECT_EQ(car.mover.tapAcceleration, 0.0f);
    car.mover.SetActivePath(vantrel::ActivePath::RacePath);
    car.mover.OnTouch(nullptr, engine::Vector2(0.0f));
    // No frame runs between the two taps, so both fall in the same one. Adding instead of setting
    // would give twice TAP_ACCELERATION.
    car.mover.OnTouch(nullptr, engine::Vector2(0.0f));
    EXPECT_EQ(car.mover.tapAcceleration, CarMoveController::TAP_ACCELERATION);
}

TEST(CarMoveController, APathWithFewerThanTwoPointsEndsAtOnceWithItsArrival) {
    Car car;  // every chain empty
    // A speed other than 0, so that the 0 expected below can only come from the arrival.
    car.mover.speed = 50.0f;
    car.mover.SetActivePath(vantrel::ActivePath::DriveToDynoPath);
    car.world.Frame(kStep);
    EXPECT_EQ(car.mover.activePath(), vantrel::ActivePath::None);
    EXPECT_EQ(car.mover.speed, 0.0f);
    EXPECT_EQ(car.object.transform().eulerAngles(), engine::Vector3(0.0f)) << "parked square on the dyno";
}

// A circuit of two straights joined by a sharp corner, driven at a constant speed: the corner
// raises the particles only above the cornering speed, and the straight never.
TEST(CarMoveController, CorneringParticlesNeedASharpTurnAboveTheCorneringSpeed) {
    struct Case {
        float speed;
        bool particles;
    };
    for (const Case c : {Case{399.0f, false}, Case{400.0f, false}, Case{450.0f, true}}) {
        Car car([](CarMoveController& mover) {
            // Each point is a position, then its incoming and outgoing handles as offsets from it.
            // At (0, 0, 300) the heading swings from +z to +x, which is the one corner.
            mover.racePoints = {{engine::Vector3(0, 0, 0), {}, engine::Vector3(0, 0, 10)},
                                {engine::Vector3(0, 0, 300), engine::Vector3(0, 0, -10), engine::Vector3(10, 0, 0)},
                                {engine::Vector3(300, 0, 300), engine::Vector3(-10, 0, 0), {}}};
            mover.curvePointCount = 60;
            mover.resolution = 200;
            // Far more laps than are driven. With lapsToMake at 1 the finished lap would reset the
            // count to 0, and the loop below, which waits for it to change, could not see it.
            mover.lapsToMake = 99;
        });
        car.mover.currentAccelerationState = AccelerationState::ConstantSpeed;
        car.mover.speed = c.speed;
        car.mover.SetActivePath(vantrel::ActivePath::RacePath);
        std::vector<float> alongTheStraight;
        bool right = false;
        int corners = 0;
        // Declared after the locals its callback captures, so it is destroyed before they are.
        auto seen = car.mover.OnCornering.Subscribe([&](bool side) {
            ++corners;
            right = side;
            alongTheStraight.push_back(car.object.transform().position().z);
        });
        // Ends with the first lap, or after 60 frames if none is completed.
        for (int frame = 0; frame < 60 && car.mover.Lap() == 0; ++frame) car.world.Frame(kStep);
        EXPECT_EQ(corners > 0, c.particles) << c.speed;
        // The first straight runs from z = 0 to 300, so a cornering event below 250 would have
        // come from the straight itself. With no events there is nothing to check.
        for (float z : alongTheStraight) EXPECT_GT(z, 250.0f) << "only in the corner";
        if (c.particles) {
            EXPECT_TRUE(right) << "the corner turns right";
        }
    }
}

// The car's smoke in a world with the effects: each system stands for one of the scene's.
struct Smoke {
    // Set from the constructor argument before the members below, whose initialisers already
    // create objects through it.
    engine::World& world;
    vantrel::ParticlesController& particles =
        world.scene().CreateObject("Particles").AddComponent<vantrel::ParticlesController>();
    engine::ParticleSystem& start = System("Start Smoke");
    engine::ParticleSystem& exhaust = System("Exhaust Smoke");
    engine::ParticleSystem& left = System("Corner Smoke L");
    engine::ParticleSystem& right = System("Corner Smoke R");
    explicit Smoke(engine::World& in) : world(in) {
        particles.carAccelerationParticles = {&start};
        particles.exhaustAccelerationParticles = &exhaust;
        particles.carCorneringParticlesL = {&left};
        particles.carCorneringParticlesR = {&right};
    }
    engine::ParticleSystem& System(const char* name) {
        auto& system = world.scene().CreateObject(name).AddComponent<engine::ParticleSystem>();
        system.duration = 10.0f;  // still playing when looked at
        return system;
    }
};

TEST(CarMoveController, ANewPathPlaysTheStartSmokeAndOnlyARaceTapTheExhaust) {
    Car car;
    // Made after the car's start-up frame and never handed to the mover, which therefore has to
    // reach the effects at a later point.
    Smoke smoke(car.world);
    car.mover.SetActivePath(vantrel::ActivePath::DriveToRacetrackPath);
    EXPECT_TRUE(smoke.start.isPlaying());
    car.mover.OnTouch(nullptr, engine::Vector2(0.0f));
    EXPECT_FALSE(smoke.exhaust.isPlaying()) << "a tap on the way to the track";
    car.mover.SetActivePath(vantrel::ActivePath::RacePath);
    car.mover.OnTouch(nullptr, engine::Vector2(0.0f));
    EXPECT_TRUE(smoke.exhaust.isPlaying());
    EXPECT_FALSE(smoke.left.isPlaying());
    EXPECT_FALSE(smoke.right.isPlaying());
    // Stopped by hand first: otherwise smoke left over from the race path would hide whether None
    // starts it again.
    smoke.start.Stop();
    car.mover.SetActivePath(vantrel::ActivePath::None);
    EXPECT_FALSE(smoke.start.isPlaying()) << "stopping is no start";
}

// The right-hand corner of the circuit above throws smoke off the outer, left tyre, once for the
// whole turn rather than a new burst every frame of it.
TEST(CarMoveController, AFastRightHandCornerSmokesTheLeftTyreOnce) {
    Car car([](CarMoveController& mover) {
        mover.racePoints = {{engine::Vector3(0, 0, 0), {}, engine::Vector3(0, 0, 10)},
                            {engine::Vector3(0, 0, 300), engine::Vector3(0, 0, -10), engine::Vector3(10, 0, 0)},
                            {engine::Vector3(300, 0, 300), engine::Vector3(-10, 0, 0), {}}};
        mover.curvePointCount = 60;
        mover.resolution = 200;
        mover.lapsToMake = 99;
    });
    Smoke smoke(car.world);
    smoke.left.burstCount = 7;
    // Longer than the loop's 60 frames, which last one second, so no particle expires and the
    // final count is the total emitted.
    smoke.left.startLifetime = 10.0f;
    car.mover.currentAccelerationState = AccelerationState::ConstantSpeed;
    car.mover.speed = 450.0f;
    car.mover.SetActivePath(vantrel::ActivePath::RacePath);
    int turningFrames = 0;
    auto seen = car.mover.OnCornering.Subscribe([&](bool) { ++turningFrames; });
    for (int frame = 0; frame < 60 && car.mover.Lap() == 0; ++frame) car.world.Frame(kStep);
    // With a single turning frame, one burst would not show that later frames add none.
    ASSERT_GT(turningFrames, 1);
    EXPECT_TRUE(smoke.left.isPlaying());
    // One burst of 7; a second one would make it 14.
    EXPECT_EQ(smoke.left.particles().size(), 7u);
    EXPECT_FALSE(smoke.right.isPlaying());
}

}  // namespace
