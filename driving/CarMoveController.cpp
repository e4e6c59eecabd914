/*
 * Moves a car along prepared Bezier paths, one active at a time, and tells the game when a drive
 * is over. Start builds the paths, SetActivePath picks one, and Update then asks it for the next
 * waypoint, using the speed left by the frame before. MoveAlong turns and places the car, and only
 * then changes the speed from the last acceleration zone and any tap. An open path that runs out
 * ends in Arrive, which sets the game state and clears the active path; the race circuit counts
 * laps through SetLap instead.
 */
#include "driving/CarMoveController.h"

#include <algorithm>
#include <cmath>

#include "driving/AccelerationZone.h"
#include "economy/Part.h"
#include "engine/core/GameObject.h"
#include "engine/curves/BezierCurve.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "flow/GameController.h"
#include "interaction/TouchControl.h"
#include "ui/ParticlesController.h"

namespace vantrel {

namespace {

constexpr float TWO_PI = 6.2831855f;  // in single precision, as the wheels have always turned
constexpr float FRAMES_PER_SECOND = 60.0f;
constexpr float PARK_TURN_TIME = 0.3f;
// Compared exactly, so a real heading of -1 degree cannot be asked for; Rotate would take it as
// turning without end.
constexpr float ON_THE_SPOT = -1.0f;  // Rotate's target for turning until stopped
constexpr float DYNO_STRAIGHT_FRACTION = 0.1f;  // the last tenth of the way onto the dyno

// An enumerator of value 1 lands in slot 0. A value of 0 would wrap round to the largest size_t,
// so callers must keep None out, as PathOf does.
size_t Slot(ActivePath path) { return static_cast<size_t>(path) - 1; }

engine::Vector3 FirstOf(const std::vector<engine::BezierPoint>& chain) {
    return chain.empty() ? engine::Vector3(0.0f) : chain.front().position;
}
engine::Vector3 LastOf(const std::vector<engine::BezierPoint>& chain) {
    return chain.empty() ? engine::Vector3(0.0f) : chain.back().position;
}

}  // namespace

// The circumference is worked out once here, so a later change to wheelRadius does not reach the
// wheels. The two drives back from paint and dyno have their points reversed before the path is
// built.
void CarMoveController::Start() {
    wheelCircumference = wheelRadius * TWO_PI;
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnTouch, [this](engine::GameObject* g, engine::Vector2 at) { OnTouch(g, at); });
    const auto build = [this](ActivePath path, const std::vector<engine::BezierPoint>& chain, bool reversed) {
        const std::vector<engine::BezierPoint> points = reversed ? engine::BezierCurve::Reversed(chain) : chain;
        paths_[Slot(path)] =
            std::make_unique<CarPath>(curvePointCount, static_cast<float>(resolution), points);
    };
    build(ActivePath::DriveToRacetrackPath, driveToRacetrackPoints, false);
    build(ActivePath::RacePath, racePoints, false);
    build(ActivePath::DriveFromRacePath, driveFromRacetrackPoints, false);
    build(ActivePath::DriveToPaintPath, driveToPaintPoints, false);
    build(ActivePath::DriveFromPaintPath, driveFromPaintPoints, true);
    build(ActivePath::DriveToDynoPath, driveToDynoPoints, false);
    build(ActivePath::DriveFromDynoPath, driveFromDynoPoints, true);
    _activePath = ActivePath::None;
}

// Gives null for None, for a value beyond the array and for a path Start has not built yet, so
// callers check the result.
CarPath* CarMoveController::PathOf(ActivePath path) {
    if (path == ActivePath::None || Slot(path) >= PATHS) return nullptr;
    return paths_[Slot(path)].get();
}
const CarPath* CarMoveController::PathOf(ActivePath path) const {
    return const_cast<CarMoveController*>(this)->PathOf(path);
}

// The paint and dyno drives rewind to distance 0 because the same paths are driven again and
// again; the other paths keep their currentDistance here. Choosing None only stops the driving,
// with no particles.
void CarMoveController::SetActivePath(ActivePath value) {
    if (value != ActivePath::None) {
        if (ParticlesController* particles = ParticlesController::Instance()) particles->PlayCarAccelerationParticles();
        const bool fromStart = value == ActivePath::DriveToPaintPath || value == ActivePath::DriveFromPaintPath ||
                               value == ActivePath::DriveToDynoPath || value == ActivePath::DriveFromDynoPath;
        if (CarPath* path = PathOf(value); path != nullptr && fromStart) path->currentDistance = 0.0f;
    }
    _activePath = value;
}

// With lapsToMake 3 and _lap 2, the next call passes 3: the timer stops, the drive home begins and
// 0 is stored. The test is for equality, so laps must be counted one at a time. While SetGameState
// runs, _lap still holds the old value.
void CarMoveController::SetLap(int value) {
    if (value == lapsToMake) {
        if (GameController* game = GameController::Instance()) {
            game->StopTimer();
            game->SetGameState(GameState::DriveFromRace);
        }
        value = 0;
    }
    _lap = value;
}

float CarMoveController::TotalRaceDistance() const {
    const CarPath* race = PathOf(ActivePath::RacePath);
    return race != nullptr ? race->Length() * static_cast<float>(lapsToMake) : 0.0f;
}

// Whole laps plus the way into this one: on a 200 long circuit with _lap 1 and 50 driven, this is
// 250. It falls back once SetLap returns the lap to 0.
float CarMoveController::CurrentDistance() const {
    const CarPath* race = PathOf(ActivePath::RacePath);
    return race != nullptr ? race->Length() * static_cast<float>(_lap) + race->currentDistance : 0.0f;
}

float CarMoveController::GetRaceDistance() const {
    const CarPath* race = PathOf(ActivePath::RacePath);
    return race != nullptr ? race->currentDistance : 0.0f;
}

engine::Vector3 CarMoveController::GetRacePosition(float dist) const {
    const CarPath* race = PathOf(ActivePath::RacePath);
    return race != nullptr ? race->GetPointAtDistance(dist).position : engine::Vector3(0.0f);
}

// The boost is set, not added, so several taps before the next MoveAlong count as one.
void CarMoveController::OnTouch(engine::GameObject* /*touched*/, engine::Vector2 /*position*/) {
    if (_activePath != ActivePath::RacePath) return;
    tapAcceleration = TAP_ACCELERATION;
    if (ParticlesController* particles = ParticlesController::Instance())
        particles->PlayExhaustAccelerationParticles();
}

void CarMoveController::OnTriggerEnter(engine::Collider& other) {
    const auto* zone = other.gameObject().GetComponent<AccelerationZone>();
    if (zone == nullptr) return;
    currentAccelerationState = zone->accelerationState;
    currentAccelerationMultiplier = zone->accelerationMultiplier;
}

// A negative s stands for the car's current speed, which is how Update calls it. The circumference
// test keeps a zero radius from dividing by zero.
void CarMoveController::SpinWheels(float s) {
    if (s < 0.0f) s = speed;
    if (!(wheelCircumference > 0.0f)) return;
    const float degrees = s * world().time().deltaTime / wheelCircumference * 180.0f;
    for (engine::GameObject* wheel : {FRWheel, FLWheel, RRWheel, RLWheel})
        if (wheel != nullptr) wheel->transform().Rotate(engine::Vector3(degrees, 0.0f, 0.0f));
}

// Gives the speed change for this frame. Above top speed the Accelerate term turns negative and
// pulls the car back. Braking at half of top speed uses 0.5 + 0.1 = 0.6 of maxDeceleration, and
// from 0.9 upwards the clamp holds it at the full value.
float CarMoveController::GetCurrentAcceleration() const {
    const float v = speed, top = maxSpeed;
    float value = 0.0f;
    switch (currentAccelerationState) {
        case AccelerationState::Accelerate:
            // Fades as the car nears its top speed; better parts pull harder.
            value = maxAcceleration * (1.0f - v / top) * Part::totalSpeedBonus;
            break;
        case AccelerationState::Decelerate:
            value = -std::min(std::max(maxDeceleration * (v / top + 0.1f), 0.0f), maxDeceleration);
            break;
        case AccelerationState::ConstantSpeed:
        case AccelerationState::Stop:
            break;
    }
    // At 60 frames a second the first two factors make 1, at 30 they make 2, so the tuning values
    // mean change per sixtieth of a second.
    return world().time().deltaTime * FRAMES_PER_SECOND * value * currentAccelerationMultiplier;
}

// With a heading, the turn is handed to the tween and the routine ends at once. With ON_THE_SPOT
// it loops until stopped, and turns the platform too whatever withPlatform says.
engine::Routine CarMoveController::Rotate(float target, float duration, bool withPlatform) {
    if (target != ON_THE_SPOT) {
        const engine::Vector3 heading(0.0f, target, 0.0f);
        engine::Tween::Rotate(transform(), heading, duration);
        if (withPlatform && platform != nullptr) engine::Tween::Rotate(platform->transform(), heading, duration);
        co_return;
    }
    for (;;) {
        const engine::Vector3 turn(0.0f, rotationSpeed * world().time().deltaTime, 0.0f);
        transform().Rotate(turn, engine::Space::World);
        if (platform != nullptr) platform->transform().Rotate(turn, engine::Space::World);
        co_await engine::NextFrame();
    }
}

// The old routine must stop first, or an endless turn would go on beside the new one.
void CarMoveController::RestartRotate(float target, bool withPlatform) {
    StopRoutine(lastRoutine);
    lastRoutine = StartRoutine(Rotate(target, PARK_TURN_TIME, withPlatform));
}

void CarMoveController::Update() {
    if (_activePath == ActivePath::None) return;
    SpinWheels(-1.0f);
    CarPath* path = PathOf(_activePath);
    if (path == nullptr) return;
    // Taken before the path advances, because the lap callback can end the race and change
    // _activePath; testing it afterwards could make the new drive arrive at once.
    const ActivePath driven = _activePath;
    const bool closed = driven == ActivePath::RacePath;
    const std::optional<Waypoint> w = path->GetNextPointAtDistance(speed * world().time().deltaTime, closed,
                                                                   [this] { SetLap(_lap + 1); });
    if (w) {
        MoveAlong(*path, *w);
        return;
    }
    // Only an open path arrives; the circuit (one without waypoints) goes on, or has just handed
    // the car to the way home.
    if (closed) return;
    speed = 0.0f;
    Arrive();
}

void CarMoveController::MoveAlong(CarPath& path, const Waypoint& w) {
    // Onto the dyno the car rolls its last tenth straight, so it stands square on the rollers.
    bool straight = false;
    if (_activePath == ActivePath::DriveToDynoPath) {
        // Counts the waypoints from this one on, itself included: of 100, the car goes straight
        // once 10 or fewer are left.
        const auto ahead = std::count_if(path.waypoints.begin(), path.waypoints.end(),
                                         [&](const Waypoint& p) { return p.distance >= w.distance; });
        if (static_cast<float>(path.waypoints.size()) * DYNO_STRAIGHT_FRACTION >= static_cast<float>(ahead)) {
            transform().SetEulerAngles(engine::Vector3(0.0f));
            straight = true;
        }
    }
    // The car must face the waypoint before it moves there, since from the spot itself there is no
    // direction to look in. Very short steps keep the old heading.
    if (!straight && glm::distance(transform().position(), w.position) > lookAtDistance)
        FaceWaypoint(w.position);
    transform().SetPosition(w.position);
    // The tap is a single push, not scaled by frame time, and is cleared once used.
    speed += GetCurrentAcceleration() + tapAcceleration;
    tapAcceleration = 0.0f;
}

void CarMoveController::FaceWaypoint(engine::Vector3 target) {
    const engine::Vector3 before = transform().forward();
    transform().LookAt(target);
    const engine::Vector3 after = transform().forward();
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float cosine = std::clamp(glm::dot(glm::normalize(before), glm::normalize(after)), -1.0f, 1.0f);
    const float angle = glm::degrees(std::acos(cosine));
    if (!(angle > CORNERING_MIN_ANGLE && speed > corneringSpeed)) return;
    // Turning right throws the smoke off the outer, left tyre.
    const bool right = glm::cross(before, after).y >= 0.0f;
    if (ParticlesController* particles = ParticlesController::Instance()) particles->PlayCarCorneringParticles(right);
    // Fires on every call whose turn is sharp and fast enough, so one bend can raise it for
    // several frames. Turning from (0,0,1) to (1,0,0) gives a cross product with y = 1, hence
    // right.
    if (OnCornering.HasSubscribers()) OnCornering.Invoke(right);
}

// Moves the car only; its heading is left to RestartRotate or SetEulerAngles.
void CarMoveController::ParkAt(engine::Vector3 spot) { transform().SetPosition(spot); }

void CarMoveController::Arrive() {
    GameController* game = GameController::Instance();
    const auto state = [game](GameState value) {
        if (game != nullptr) game->SetGameState(value);
    };
    switch (_activePath) {
        case ActivePath::DriveToRacetrackPath:
            state(GameState::CountdownToRace);
            break;
        case ActivePath::DriveFromRacePath:
            ParkAt(FirstOf(driveToDynoPoints));  // the garage spot, where every drive starts
            state(GameState::None);
            RestartRotate(garageRotation, false);
            break;
        case ActivePath::DriveToPaintPath:
            ParkAt(LastOf(driveToPaintPoints));
            state(GameState::None);
            // Keeps the car turning after the paint drive until another RestartRotate replaces the
            // routine.
            RestartRotate(ON_THE_SPOT, false);
            break;
        case ActivePath::DriveFromPaintPath:
            ParkAt(FirstOf(driveToPaintPoints));
            state(GameState::None);
            RestartRotate(garageRotation, false);
            gettingBack = false;
            break;
        case ActivePath::DriveToDynoPath:
            ParkAt(LastOf(driveToDynoPoints));
            transform().SetEulerAngles(engine::Vector3(0.0f));
            state(GameState::None);
            break;
        case ActivePath::DriveFromDynoPath:
            ParkAt(FirstOf(driveToDynoPoints));
            state(GameState::None);
            RestartRotate(garageRotation, false);
            gettingBack = false;
            break;
        // The circuit never gets here, as Update returns first for a closed path.
        case ActivePath::RacePath:
        case ActivePath::None:
            break;
    }
    // Cleared last, so a path chosen during SetGameState above would be lost; the next drive has
    // to be started after Arrive returns.
    _activePath = ActivePath::None;
}

}  // namespace vantrel
