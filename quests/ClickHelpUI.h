// A help spot in the 3D scene: touched, it opens its help.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace vantrel {

class ShowHelpUI;

// On a tappable scene object (with a collider) beside the thing it explains; listens to the touch
// recogniser from start-up for as long as it lives. Only a touch on its own object opens its help.
class ClickHelpUI final : public engine::Behaviour {
public:
    ShowHelpUI* helpUI = nullptr;  // the help to open, usually on the same object

protected:
    void Start() override;

private:
    void OnTouch(engine::GameObject* touched, engine::Vector2 coordinates);
};

}  // namespace vantrel
