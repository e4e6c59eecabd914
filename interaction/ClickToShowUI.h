// The daily-reward object: tapped, it grants the day's reward and goes away until the next one.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace vantrel {

// On the object the game controller shows when a daily reward is due (its start-up runs when the
// object is first shown, so it listens only while there is something to take).
class ClickToShowUI final : public engine::Behaviour {
protected:
    void Start() override;

private:
    void OnTouch(engine::GameObject* touched, engine::Vector2 coordinates);
};

}  // namespace vantrel
