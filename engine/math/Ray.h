// A half-line in world space: what a tap casts into the scene.
#pragma once

#include "engine/math/Math.h"

namespace engine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction = kForward;  // unit length; the constructor normalises it

    Ray() = default;
    // A zero direction stays zero: such a ray hits nothing.
    Ray(Vector3 from, Vector3 towards)
        : origin(from), direction(glm::length(towards) > 0.0f ? glm::normalize(towards) : Vector3(0.0f)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
