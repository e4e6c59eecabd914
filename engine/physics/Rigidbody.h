// A simple moving body: velocity, impulses and gravity, without collision response.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Physics;

// Registered with its world's Physics while it exists. Once a frame, before Update, the physics
// step moves every body that is not kinematic and whose object is active: gravity (when used) is
// added to the velocity, then the object's world position moves by velocity × the scaled frame
// time. Bodies pass through colliders; only triggers notice them.
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;
    unsigned roles() const override { return roles::kRigidbody; }

    Vector3 velocity{0.0f};  // world units per second
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;  // moved only by code or tweens; ignores impulses and gravity

    // An impulse: the velocity changes at once by force ÷ mass. Ignored by kinematic bodies and
    // by bodies without a positive mass.
    void AddForce(Vector3 force);

protected:
    void Attached() override;

private:
    friend class Physics;
    Physics* physics_ = nullptr;
};

}  // namespace engine
