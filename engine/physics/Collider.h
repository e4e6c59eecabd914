// The base of every shape the physics tests against rays and trigger volumes.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class Physics;
class Rigidbody;

// Registered with its world's Physics while it exists. A collider takes part in ray casts and
// overlaps only while it is enabled and its object is active and not being destroyed.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;

    bool enabled() const { return enabled_; }
    // Switching a collider off ends its overlaps: once back on, it reports entering again.
    void SetEnabled(bool enabled);
    bool IsLive() const;

    // The body this collider moves with: one on its own object or the nearest ancestor.
    Rigidbody* attachedRigidbody() const;
    virtual OrientedBox WorldBox() const = 0;

protected:
    void Attached() override;

private:
    friend class Physics;

    bool enabled_ = true;
    Physics* physics_ = nullptr;
    std::uint64_t id_ = 0;  // given by Physics: contacts are remembered by id, never by pointer
};

}  // namespace engine
