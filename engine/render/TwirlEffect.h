// The screen twirl: a post pass on the camera's picture that swirls it around a centre by an angle.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

// Put on the camera's game object. An angle of 0 (or disabled) costs nothing.
class TwirlEffect : public Component {
public:
    float angle = 0.0f;          // degrees at the centre, falling to 0 at the radius
    Vector2 center{0.5f, 0.5f};  // in screen units [0, 1]
    Vector2 radius{0.5f, 0.5f};  // in screen units
    bool enabled = true;

    bool active() const { return enabled && angle != 0.0f; }
};

}  // namespace engine
