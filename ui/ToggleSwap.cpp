/*
 * Shows one of two objects by a toggle's state, at start and on each change.
 */
#include "ui/ToggleSwap.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace vantrel {

ToggleSwap::~ToggleSwap() { *alive_ = false; }

void ToggleSwap::Start() {
    if (thisToggle == nullptr) thisToggle = gameObject().GetComponent<engine::Toggle>();
    if (thisToggle == nullptr) return;
    // Holding its own share of the flag, the listener can still read it after this object is gone.
    thisToggle->onValueChanged.AddListener([this, alive = alive_](bool isOn) {
        if (*alive) Show(isOn);
    });
    Show(thisToggle->isOn());
}

void ToggleSwap::Show(bool isOn) {
    if (on != nullptr) on->SetActive(isOn);
    if (off != nullptr) off->SetActive(!isOn);
}

}  // namespace vantrel
