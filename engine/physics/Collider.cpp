/*
 * Keeps a collider listed with its world's physics from attachment to destruction, and works out
 * whether it counts and which body carries it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (physics_ != nullptr) physics_->Remove(*this);
}

void Collider::Attached() {
    physics_ = &Physics::Of(world());
    physics_->Add(*this);
}

void Collider::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before Attached has run physics_ is null and there are no contacts to drop.
    if (!enabled && physics_ != nullptr) physics_->ForgetContacts(*this);
}

bool Collider::IsLive() const {
    return enabled_ && !gameObject().isDestroyed() && gameObject().activeInHierarchy();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The walk starts at the collider's own transform, so the closest body wins.
    for (const Transform* t = &transform(); t != nullptr; t = t->parent())
        if (t->gameObject().Plays(roles::kRigidbody))
            if (auto* body = t->gameObject().GetComponent<Rigidbody>()) return body;
    return nullptr;
}

}  // namespace engine
