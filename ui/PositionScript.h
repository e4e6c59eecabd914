// One block of the exploding scenery: where it rests, and how it flies home after the blast.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {
class BoxCollider;
class Rigidbody;
}  // namespace engine

namespace vantrel {

// On a block object with a rigid body and a box collider, both found at start-up. The block takes
// its resting place a second after start, unless the scene set one (customPos).
class PositionScript final : public engine::Behaviour {
public:
    engine::Vector3 targetPos{0.0f};
    bool disapear = false;  // switched off once it is home
    bool customPos = false;

    // Sends the block home: gravity and collider off, the body kinematic, and a one-second glide
    // to its resting place, upright.
    void goToTargetPosition();

    engine::Rigidbody* body() const { return body_; }

protected:
    void Start() override;

private:
    engine::Routine TakeRestingPlace();

    engine::Rigidbody* body_ = nullptr;
    engine::BoxCollider* collider_ = nullptr;
};

}  // namespace vantrel
