/*
 * Negates the object's z turn in place, so calling it twice restores that turn.
 */
#include "ui/HandRotator.h"

#include "engine/core/Transform.h"

namespace vantrel {

void HandRotator::Rotate() {
    const float z = transform().eulerAngles().z;
    transform().SetEulerAngles(engine::Vector3(0.0f, 0.0f, -z));
}

}  // namespace vantrel
