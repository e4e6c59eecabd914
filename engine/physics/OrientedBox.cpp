#include "engine/physics/OrientedBox.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    // Separating axis test over the two boxes' face axes and the nine cross products of their
    // edges. The small epsilon keeps near-parallel edges (whose cross product is almost zero) from
    // reporting a false separation.
    constexpr float kEpsilon = 1e-6f;
    const Vector3 a = halfExtents;
    const Vector3 b = other.halfExtents;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(axes[i], other.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + kEpsilon;
        }
    }
    const Vector3 offset = other.center - center;
    const float t[3] = {glm::dot(offset, axes[0]), glm::dot(offset, axes[1]), glm::dot(offset, axes[2])};

    for (int i = 0; i < 3; ++i) {
        const float extent = b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2];
        if (std::abs(t[i]) > a[i] + extent) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float extent = a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > extent + b[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
            const float rb = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

std::optional<OrientedBox::Entry> OrientedBox::Raycast(const Ray& ray, float maxDistance) const {
    if (!(maxDistance >= 0.0f) || glm::length(ray.direction) == 0.0f) return std::nullopt;
    // Slab test in the box's own frame: the ray is inside the box between its entry into the last
    // slab and its exit from the first.
    const Vector3 fromCenter = ray.origin - center;
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    Vector3 normal{0.0f};
    for (int i = 0; i < 3; ++i) {
        const float start = glm::dot(axes[i], fromCenter);
        const float speed = glm::dot(axes[i], ray.direction);
        const float h = halfExtents[i];
        if (speed == 0.0f) {
            if (start < -h || start > h) return std::nullopt;  // parallel to this slab and outside it
            continue;
        }
        float enter = (-h - start) / speed;
        float leave = (h - start) / speed;
        if (enter > leave) std::swap(enter, leave);
        if (enter > near) {
            near = enter;
            normal = speed > 0.0f ? -axes[i] : axes[i];
        }
        if (leave < far) far = leave;
        if (near > far) return std::nullopt;
    }
    if (near < 0.0f || near > maxDistance) return std::nullopt;
    return Entry{near, normal};
}

Vector3 OrientedBox::AlignedHalfExtents() const {
    Vector3 extent{0.0f};
    for (int i = 0; i < 3; ++i) extent += glm::abs(axes[i]) * halfExtents[i];
    return extent;
}

}  // namespace engine
