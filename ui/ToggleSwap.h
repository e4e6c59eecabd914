// A switch drawn as two pictures: one while it is on, the other while it is off.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace vantrel {

class ToggleSwap final : public engine::Behaviour {
public:
    ToggleSwap() = default;
    ~ToggleSwap() override;

    engine::GameObject* on = nullptr;
    engine::GameObject* off = nullptr;
    engine::Toggle* thisToggle = nullptr;  // the toggle on the same object when not set

protected:
    void Start() override;

private:
    void Show(bool isOn);
    // The toggle's listeners cannot be taken off one by one: this tells the one added here that
    // the swap has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vantrel
