// One floating plus text: flies from where it was launched to its counter and credits its amount
// when it lands.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace vantrel {

class UIPoolSystem;

// On each object of the plus-text pool. Positions are screen pixels (origin bottom left, z = 0);
// the object itself is placed in its parent panel's units every frame.
class PlusTextScript final : public engine::Behaviour {
public:
    engine::GameObject* wrench = nullptr;  // RP icon; scene
    engine::GameObject* dollar = nullptr;  // money icon; scene
    engine::Text* label = nullptr;         // the amount; scene
    UIPoolSystem* pool = nullptr;          // the pool this text returns to on landing

    float current = 0.0f;  // seconds flown so far
    float total = 0.75f;   // seconds of the flight
    engine::Vector3 deltaScale{-0.8f, -0.8f, -0.8f};
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 deltaPosition{0.0f};
    bool rp = true;
    double pointsToAdd = 0.0;

    // The activation: the icon, the start and the target (the RP counter, or the money-per-second
    // text for money), unit scale. Called by the pool right after it activates the object.
    void Launch(engine::Vector3 position);

protected:
    void Update() override;

private:
    void PlaceAt(engine::Vector3 screen);
    void Land();
};

}  // namespace vantrel
