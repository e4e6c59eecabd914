#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

OrientedBox BoxCollider::WorldBox() const {
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    OrientedBox box;
    box.center = t.TransformPoint(center);
    box.axes = {rotation * kRight, rotation * kUp, rotation * kForward};
    // A scale under a turned parent would shear the box; like most engines we keep it a box and
    // take the combined scale per axis.
    box.halfExtents = glm::abs(size) * glm::abs(t.lossyScale()) * 0.5f;
    return box;
}

}  // namespace engine
