/*
 * Finds where a block rests, then on request takes it out of physics and tweens it back there.
 */
#include "ui/PositionScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

namespace vantrel {

namespace {

constexpr double SETTLE_TIME = 1.0;
constexpr float HOMING_TIME = 1.0f;

}  // namespace

void PositionScript::Start() {
    body_ = gameObject().GetComponent<engine::Rigidbody>();
    collider_ = gameObject().GetComponent<engine::BoxCollider>();
    if (!customPos) StartRoutine(TakeRestingPlace());
}

// A second's wait lets the scene finish placing its blocks.
engine::Routine PositionScript::TakeRestingPlace() {
    co_await engine::WaitSeconds(SETTLE_TIME);
    // Until this runs targetPos keeps its initial value, so without customPos a glide has to start
    // after the wait.
    targetPos = transform().position();
}

void PositionScript::goToTargetPosition() {
    if (disapear) gameObject().SetActive(false);
    // A kinematic body ignores gravity and forces, so physics does not pull against the tweens
    // that move the transform.
    if (body_ != nullptr) {
        body_->useGravity = false;
        body_->isKinematic = true;
        body_->velocity = engine::Vector3(0.0f);
    }
    if (collider_ != nullptr) collider_->SetEnabled(false);
    engine::Transform& at = transform();
    engine::Tween::Move(at, targetPos, HOMING_TIME).SetEase(engine::Ease::OutSine);
    engine::Tween::Rotate(at, engine::Vector3(0.0f), HOMING_TIME).SetEase(engine::Ease::OutSine);
}

}  // namespace vantrel
