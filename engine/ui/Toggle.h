// An on/off switch: a click flips it; its check graphic shows while it is on.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

class Toggle : public Selectable {
public:
    Graphic* graphic = nullptr;  // the check mark
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Tells the listeners only when the value changes, and only when `notify`.
    void SetIsOn(bool on, bool notify = true);

    void OnPointerClick() override;

private:
    bool isOn_ = false;
};

}  // namespace engine
