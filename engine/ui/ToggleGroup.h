// Makes toggles a choice of one (tabs, the language picker): at most one of its toggles is on,
// and turning one on turns the others off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle;

// Toggles join with Toggle::SetGroup and leave when they are destroyed; a group destroyed first
// lets its toggles go. Unless `allowSwitchOff`, the chosen toggle stays on when clicked again and
// the choice can only move to another toggle (SetAllTogglesOff still clears it, for a reset).
class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    ~ToggleGroup() override;

    bool allowSwitchOff = false;
    // The newly chosen toggle, or nullptr when none is on any more. Runs after the toggles' own
    // listeners, so the old choice has already heard it is off.
    UiEvent<Toggle*> onActiveChanged;

    Toggle* ActiveToggle() const { return active_; }
    bool AnyTogglesOn() const { return active_ != nullptr; }
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    void SetAllTogglesOff(bool notify = true);

    // --- called by Toggle ---
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // `toggle` is about to turn on: the others go off first, so their listeners hear it first.
    void TurningOn(Toggle& toggle, bool notify);
    // `toggle` has changed and its own listeners have run.
    void Changed(Toggle& toggle, bool notify);

private:
    std::vector<Toggle*> toggles_;
    Toggle* active_ = nullptr;
};

}  // namespace engine
