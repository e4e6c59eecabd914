// The second car in the garage: its section beside the garage shows from the garage's second model
// on, and the garage's tap box then reaches over it, so a tap on the second car enters the garage.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene; lives for the whole run. The section follows the registry every
// frame, since a reset takes the garage back to level 0 without raising its event.
class SecondCarScript final : public engine::Behaviour {
public:
    engine::GameObject* garageLeft = nullptr;       // the section with the second car; scene
    engine::BoxCollider* garageCollider = nullptr;  // the garage's tap box; scene
    // The garage's tap box, in its own space, with one car and with the section beside it; scene.
    engine::Vector3 oneCarCenter{0.0f}, oneCarSize{1.0f};
    engine::Vector3 twoCarsCenter{0.0f}, twoCarsSize{1.0f};

    bool showingSecondCar() const { return shown_; }

protected:
    void LateStart() override { Follow(true); }
    void Update() override { Follow(false); }

private:
    void Follow(bool always);

    bool shown_ = false;
};

}  // namespace vantrel
