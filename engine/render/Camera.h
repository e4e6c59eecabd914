// A perspective view of the scene from its game object, looking along the forward axis.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Ray.h"
#include "engine/render/Color.h"

namespace engine {

// Screen points are pixels with the origin at the bottom left, like touch positions.
class Camera : public Component {
public:
    unsigned roles() const override { return roles::kCamera; }
    float fieldOfView = 60.0f;  // vertical, in degrees
    // On screens narrower than this horizontal field (degrees), the vertical field widens to keep
    // it, so a tall phone sees as much from side to side as a wider one; 0 keeps the vertical one.
    float minHorizontalFieldOfView = 0.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = ColorFromHex(0x6F8FB0);
    bool enabled = true;

    // The first enabled camera on an active object of the current world, or nullptr.
    static Camera* Main();

    // The drawing area: the screen of the camera's world.
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height: the screen's unless set; ResetAspect returns to the screen's.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0.0f; }

    // The vertical field the projection uses: fieldOfView, or wider on a narrow screen.
    float VerticalFieldOfView() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    // x, y in screen pixels; z the distance in front of the camera along its forward axis
    // (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // From the near plane through the screen point into the scene.
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    float aspectOverride_ = 0.0f;
};

}  // namespace engine
