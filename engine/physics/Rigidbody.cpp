/*
 * Keeps a body listed with its world's physics and applies impulses.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (physics_ != nullptr) physics_->Remove(*this);
}

void Rigidbody::Attached() {
    physics_ = &Physics::Of(world());
    physics_->Add(*this);
}

void Rigidbody::AddForce(Vector3 force) {
    // The negated comparison also turns away a NaN mass.
    if (isKinematic || !(mass > 0.0f)) return;
    velocity += force / mass;
}

}  // namespace engine
