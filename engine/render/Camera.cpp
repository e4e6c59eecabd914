/*
 * Turns the game object's pose and the lens fields into a view and a projection matrix, and maps
 * points between world and screen through those same two. An aspect override or a widened field
 * therefore changes the projection and both mappings alike. Nothing is cached: each call works
 * from the current transform and screen size.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectsByRole.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::Main() {
    World* world = World::Current();
    if (world == nullptr) return nullptr;
    for (GameObject* object : ObjectsByRole::Of(*world).Playing(roles::kCamera)) {
        if (auto* camera = object->GetComponent<Camera>(); camera != nullptr && camera->enabled)
            return camera;
    }
    return nullptr;
}

int Camera::pixelWidth() const { return Screen::Of(world()).width(); }
int Camera::pixelHeight() const { return Screen::Of(world()).height(); }

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(pixelHeight(), 1));
}

Matrix4 Camera::ViewMatrix() const {
    // Scale never distorts a view: only the position and the rotation count.
    const Matrix4 pose =
        glm::translate(Matrix4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

float Camera::VerticalFieldOfView() const {
    if (minHorizontalFieldOfView <= 0.0f) return fieldOfView;
    const float halfWidth = std::tan(glm::radians(minHorizontalFieldOfView) * 0.5f);
    // Half the width over the aspect gives half the height at the same distance: a minimum of 60
    // degrees at aspect 0.5 needs about 98 degrees vertically, which replaces a fieldOfView of 60.
    const float needed = glm::degrees(2.0f * std::atan(halfWidth / std::max(aspect(), 1e-4f)));
    return std::min(std::max(fieldOfView, needed), 170.0f);
}

Matrix4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(VerticalFieldOfView()), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector4 view = ViewMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = ProjectionMatrix() * view;
    // With this projection w equals the view depth, so it is zero for a point level with the
    // camera. Behind the camera w is negative and mirrors x and y, so check the sign of z before
    // using them.
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    const Vector2 ndc(clip.x / w, clip.y / w);
    return Vector3((ndc.x * 0.5f + 0.5f) * static_cast<float>(pixelWidth()),
                   (ndc.y * 0.5f + 0.5f) * static_cast<float>(pixelHeight()), view.z);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector2 ndc(screen.x / static_cast<float>(std::max(pixelWidth(), 1)) * 2.0f - 1.0f,
                      screen.y / static_cast<float>(std::max(pixelHeight(), 1)) * 2.0f - 1.0f);
    const Matrix4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    // Depths -1 and 1 are the near and far planes in the range ProjectionMatrix uses (the NO in
    // its name).
    Vector4 nearPoint = inverse * Vector4(ndc, -1.0f, 1.0f);
    Vector4 farPoint = inverse * Vector4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return Ray{Vector3(nearPoint), glm::normalize(Vector3(farPoint - nearPoint))};
}

}  // namespace engine
