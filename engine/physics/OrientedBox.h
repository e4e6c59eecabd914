// A box in world space with its own axes: the shape every collider is tested as.
#pragma once

#include <array>
#include <optional>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace engine {

struct OrientedBox {
    Vector3 center{0.0f};
    std::array<Vector3, 3> axes{kRight, kUp, kForward};  // unit length, at right angles
    Vector3 halfExtents{0.5f};                           // along each axis, never negative

    // Where a ray enters the box: the distance along the ray and the box's outward face normal.
    struct Entry {
        float distance;
        Vector3 normal;
    };

    // Boxes that touch count as overlapping.
    bool Overlaps(const OrientedBox& other) const;
    // None when the ray misses, enters beyond maxDistance, or starts inside the box (a ray from
    // inside a shape does not hit it, so a camera inside a volume still reaches what lies beyond).
    std::optional<Entry> Raycast(const Ray& ray, float maxDistance) const;
    // Half the size of the axis-aligned box around this one: a cheap first test before Overlaps.
    Vector3 AlignedHalfExtents() const;
};

}  // namespace engine
