// The options panel's opening and closing, and its answer to the back key.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
class GameObject;
}

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); it sits on an object that stays
// active while the panel comes and goes. The back key closes an open panel, unless the modal
// dialog above it took that key; the camera and the building taps, which hear the key after it,
// leave a key that closed the panel alone.
class OptionsPanelController final : public engine::Behaviour {
public:
    static OptionsPanelController* Instance() { return engine::Instance<OptionsPanelController>(); }

    engine::GameObject* panel = nullptr;  // active = open
    std::function<void()> onOpen;         // puts the current options on the widgets

    void Open();
    void Close();
    bool IsOpen() const;
    void OnBackButtonPressed();
    bool ClosedByBackKeyThisFrame() const;
    // The back key of this frame belongs to the panel: it is open, or the key just closed it.
    static bool HasBackKey();

protected:
    void Start() override;

private:
    int backKeyFrame_ = -1;
};

}  // namespace vantrel
