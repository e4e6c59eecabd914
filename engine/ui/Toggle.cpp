/*
 * Flips an on/off state, shows it through the check graphic and keeps the group informed: the
 * group hears of a toggle going on before the change and of a completed change after it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
    if (group_ != nullptr) group_->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == group_) return;
    if (group_ != nullptr) group_->Unregister(*this);
    group_ = group;
    if (group_ != nullptr) group_->Register(*this);
}

bool Toggle::SetIsOnWithoutGroup(bool on, bool notify) {
    if (graphic != nullptr) graphic->enabled = on;
    if (on == isOn_) return false;
    isOn_ = on;
    if (notify) onValueChanged.Invoke(on);
    return true;
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (group_ != nullptr) {
        if (!on && isOn_ && !group_->allowSwitchOff) {
            if (graphic != nullptr) graphic->enabled = true;
            return;
        }
        // The group switches the others off first; they go through SetIsOnWithoutGroup, so they do
        // not call back into the group.
        if (on && !isOn_) group_->TurningOn(*this, notify);
    }
    if (SetIsOnWithoutGroup(on, notify) && group_ != nullptr) group_->Changed(*this, notify);
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
