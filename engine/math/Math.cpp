#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

Quaternion Euler(Vector3 degrees) {
    const Vector3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

Vector3 EulerAngles(const Quaternion& rotation) {
    // R = Ry * Rx * Rz, so row 1 column 2 is -sin(x); glm indexes matrices [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, so Z carries none of it.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    if (glm::length(forward) < 1e-6f) return Identity();
    const Vector3 f = glm::normalize(forward);
    Vector3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) {
        // Up is parallel to forward: any perpendicular will do, pick one that stays stable.
        right = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    }
    right = glm::normalize(right);
    const Vector3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

bool Approximately(float a, float b) {
    const float scale = std::max({1e-6f, std::abs(a), std::abs(b)});
    return std::abs(a - b) < scale * std::numeric_limits<float>::epsilon() * 8.0f;
}

}  // namespace engine
