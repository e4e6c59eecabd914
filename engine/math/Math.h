// The engine's maths vocabulary over glm: Y up, X right, Z forward, angles in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};

Quaternion Identity();
// The rotation that turns by z degrees about Z, then x about X, then y about Y.
Quaternion Euler(Vector3 degrees);
// Angles that Euler() turns back into the same rotation, each in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);
// The rotation whose forward axis points along `forward` and whose up axis lies towards `up`.
// A zero forward gives the identity; a forward parallel to up picks another up.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
// True when a and b differ by no more than a few float steps at their magnitude.
bool Approximately(float a, float b);
// The angle in [0, 360) equal to `degrees` modulo 360.
float WrapDegrees(float degrees);

}  // namespace engine
