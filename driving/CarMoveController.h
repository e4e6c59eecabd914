// The race car's movement: the seven fixed paths it follows, its speed through the acceleration
// zones, its wheels, its arrivals (parking in the garage, the paint garage, on the dyno, at the
// start line) and the laps of a race.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "driving/CarPath.h"
#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/curves/BezierPoint.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace vantrel {

// One behaviour on the car's movement object, reached through Instance(); lives for the whole
// run. The car never steers: every frame it jumps to the waypoint its speed reaches on the active
// path and faces it. Speeds are in world units per second; the acceleration constants are per
// frame at 60 frames per second and scaled by the real frame time. Nothing here is saved.
class CarMoveController final : public engine::Behaviour {
public:
    static CarMoveController* Instance() { return engine::Instance<CarMoveController>(); }

    // Set by the scene: the chains of the seven paths. The from-paint and from-dyno paths are
    // their to-paths driven backwards; their own chains are used reversed.
    std::vector<engine::BezierPoint> racePoints, driveToRacetrackPoints, driveFromRacetrackPoints,
        driveToPaintPoints, driveFromPaintPoints, driveToDynoPoints, driveFromDynoPoints;
    int curvePointCount = 10;  // spacing divisor of every path
    int resolution = 40;       // curve parameter steps per segment of every path
    float maxSpeed = 300.0f;
    float maxAcceleration = 1.0f;
    float maxDeceleration = 1.0f;
    float rotationSpeed = 30.0f;  // degrees per second of the paint garage's turntable
    int lapsToMake = 3;
    float garageRotation = 180.0f;  // the car's heading when parked in the garage
    float wheelRadius = 5.0f;
    // A waypoint closer than this is reached without turning towards it, and a turn counts for the
    // cornering particles only above this speed. The scene scales both to the size of its compound.
    float lookAtDistance = 1.5f;
    float corneringSpeed = 400.0f;
    engine::GameObject *FRWheel = nullptr, *FLWheel = nullptr, *RRWheel = nullptr, *RLWheel = nullptr;
    engine::GameObject* platform = nullptr;  // the turntable under the car; may be absent

    float speed = 0.0f;
    bool gettingBack = false;  // turning back towards the garage before driving home
    AccelerationState currentAccelerationState = AccelerationState::Accelerate;
    float currentAccelerationMultiplier = 0.0f;
    float tapAcceleration = 0.0f;  // a tap's burst of speed, added at the next frame
    engine::RoutineId lastRoutine;  // the running Rotate
    float wheelCircumference = 0.0f;

    // The car took a corner fast: true when it turned towards its right. The effects play their
    // cornering particles on it.
    using OnCorneringEvent = engine::Event<bool>;
    OnCorneringEvent OnCornering;

    // A tap's burst during a race, and the steepest a turn may be without particles.
    static constexpr float TAP_ACCELERATION = 3.0f;
    static constexpr float CORNERING_MIN_ANGLE = 3.0f;

    ActivePath activePath() const { return _activePath; }
    // A new path starts its effects; the paint and dyno paths start from their beginning.
    void SetActivePath(ActivePath value);

    int Lap() const { return _lap; }
    // The last lap ends the race: the timer stops, the car heads home and the count starts again.
    void SetLap(int value);

    // The race's length, and how much of it is behind the car; the car's progress bar is their ratio.
    float TotalRaceDistance() const;
    float CurrentDistance() const;
    // The distance within the current lap, and the circuit's point at a distance within a lap:
    // the race recording and the ghost use them.
    float GetRaceDistance() const;
    engine::Vector3 GetRacePosition(float dist) const;

    // A tap anywhere during the race gives a burst of speed; taps in one frame do not add up.
    void OnTouch(engine::GameObject* touched, engine::Vector2 position);
    // Turns the wheels for a speed of `s` (below 0: the car's own speed) over this frame.
    void SpinWheels(float s);
    // Turns the car (and the turntable, `withPlatform`) to the heading `target` over `duration`;
    // a target of -1 turns both on the spot until the routine is stopped.
    engine::Routine Rotate(float target, float duration, bool withPlatform);
    // This frame's change of speed from the last zone entered.
    float GetCurrentAcceleration() const;

    // The path of an ActivePath value; nullptr for None and before start-up.
    CarPath* PathOf(ActivePath path);
    const CarPath* PathOf(ActivePath path) const;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void MoveAlong(CarPath& path, const Waypoint& w);
    void FaceWaypoint(engine::Vector3 target);
    void Arrive();
    void ParkAt(engine::Vector3 spot);
    void RestartRotate(float target, bool withPlatform);

    static constexpr size_t PATHS = 7;  // ActivePath values 1 to 7
    std::array<std::unique_ptr<CarPath>, PATHS> paths_;
    ActivePath _activePath = ActivePath::None;
    int _lap = 0;
};

}  // namespace vantrel
