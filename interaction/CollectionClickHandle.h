// A collectible in the compound: once tapped it flies to the camera and keeps following it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace vantrel {

// On the collectible's object. It follows the camera until the game is restarted.
class CollectionClickHandle final : public engine::Behaviour {
public:
    float moveSpeed = 5.0f;
    engine::Vector3 offsetPosition{-50.0f, -20.0f, -50.0f};  // from the camera
    bool moveToCamera = false;

    void OnTouch(engine::GameObject* g, engine::Vector2 coordinates);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace vantrel
