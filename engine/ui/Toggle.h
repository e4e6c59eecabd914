// An on/off switch: a click flips it; its check graphic shows while it is on. In a ToggleGroup
// it is one choice among several.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
public:
    Toggle() = default;
    ~Toggle() override;

    Graphic* graphic = nullptr;  // the check mark
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Tells the listeners only when the value changes, and only when `notify`. In a group that
    // does not allow switching off, the chosen toggle refuses to go off.
    void SetIsOn(bool on, bool notify = true);

    ToggleGroup* group() const { return group_; }
    // Leaves the old group and joins `group` (nullptr: none).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick() override;

    // --- called by ToggleGroup ---
    // Changes the value without asking the group; returns whether it changed.
    bool SetIsOnWithoutGroup(bool on, bool notify);
    void ForgetGroup() { group_ = nullptr; }

private:
    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace engine
