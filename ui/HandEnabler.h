// Shows a pointing hand while the object it helps with is showing.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace vantrel {

class HandEnabler final : public engine::Behaviour {
public:
    engine::GameObject* singleHand = nullptr;
    // The hands of a longer gesture; the scene animates them.
    engine::GameObject* hand1 = nullptr;
    engine::GameObject* hand2 = nullptr;
    engine::GameObject* hand3 = nullptr;
    engine::GameObject* hand4 = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantrel
