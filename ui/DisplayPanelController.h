// The display panel's opening and closing, above the options panel it is opened from, and its
// answer to the back key.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
class GameObject;
}

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); it sits on an object that stays
// active while the panel comes and goes. The options panel stays open beneath it, so the back
// key closes this panel alone: the options panel leaves a key this panel took alone.
class DisplayPanelController final : public engine::Behaviour {
public:
    static DisplayPanelController* Instance() { return engine::Instance<DisplayPanelController>(); }

    engine::GameObject* panel = nullptr;  // active = open
    std::function<void()> onOpen;         // puts the current options on the widgets

    void Open();
    void Close();
    bool IsOpen() const;
    void OnBackButtonPressed();
    // The back key of this frame belongs to the panel: it is open, or the key just closed it.
    static bool HasBackKey();

protected:
    void Start() override;

private:
    int backKeyFrame_ = -1;
};

}  // namespace vantrel
