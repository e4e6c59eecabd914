// A box-shaped collider placed in its object's own space.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 center{0.0f};  // in the object's own space
    Vector3 size{1.0f};    // in the object's own space, before its scale

    // The box as the object's transform places it: moved, turned and scaled with the object.
    OrientedBox WorldBox() const override;
};

}  // namespace engine
