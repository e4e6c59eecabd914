// The ambient traffic: a fixed pool of ordinary cars released one at a time onto the four lanes of the
// road by the compound, each taken back when it leaves the road. Scenery only: nothing here touches
// the game's economy or state.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace vantrel {

class PublicCarMoveScript;

// One behaviour in the game scene, reached through Instance(); lives for the whole run and owns no
// car objects itself (they hang under `parent`, in the scene).
class PublicCarPoolController final : public engine::Behaviour {
public:
    static PublicCarPoolController* Instance() { return engine::Instance<PublicCarPoolController>(); }

    // Builds one car, nose along its own +x, under `parent`: the drawn car and, on the returned
    // object, the trigger box with which it meets other cars.
    using CarTemplate = std::function<engine::GameObject&(engine::Scene& scene, engine::Transform& parent,
                                                          const std::string& name)>;
    static constexpr int TRAFFIC_LAYER = 9;

    // Set by the scene.
    engine::Transform* parent = nullptr;
    int poolSize = 0;
    std::vector<CarTemplate> carTemplates;  // used in turn
    // Where a car enters each lane. The road runs along x: a car leaving below the bottom right
    // lane's x or above the top right lane's x is off the road.
    engine::Vector3 spawnPositionTopRight{0.0f}, spawnPositionTopLeft{0.0f}, spawnPositionBottomRight{0.0f},
        spawnPositionBottomLeft{0.0f};
    engine::Vector3 topRotation{0.0f}, bottomRotation{0.0f};  // Euler angles of the two directions
    float cooldownMin = 1.0f, cooldownMax = 3.0f;             // seconds between two releases
    float speedMin = 1.0f, speedMax = 2.0f;                   // a released car's speed, units per frame

    float cooldown = 0.0f;  // seconds to the next release

    // The cars off the road, in release order.
    const std::vector<PublicCarMoveScript*>& Pool() const { return _pool; }
    Lanes LaneNumber() const { return _laneNumber; }
    // Anything outside the four lanes becomes the first one.
    void SetLaneNumber(int value);
    // The car has left the road: off, and last in line for the next release.
    void TakeBack(PublicCarMoveScript& car);

protected:
    void Start() override;
    void Update() override;

private:
    void Release();

    std::vector<PublicCarMoveScript*> _pool;
    Lanes _laneNumber = Lanes::TopRight;
    bool parked_ = false;  // the cars, awake for the first frame, have been put away
};

}  // namespace vantrel
