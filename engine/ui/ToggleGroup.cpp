/*
 * Keeps a list of toggles and the one chosen among them. When a grouped toggle is switched on,
 * TurningOn clears the others, the toggle changes itself, and Changed then announces the choice.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

ToggleGroup::~ToggleGroup() {
    for (Toggle* toggle : toggles_) toggle->ForgetGroup();
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) != toggles_.end()) return;
    toggles_.push_back(&toggle);
    if (!toggle.isOn()) return;
    // A second toggle that joins already on would break the one-choice rule: the first choice
    // wins, quietly, as the group is being put together.
    if (active_ != nullptr)
        toggle.SetIsOnWithoutGroup(false, false);
    else
        active_ = &toggle;
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles_, &toggle);
    if (active_ == &toggle) active_ = nullptr;
}

void ToggleGroup::TurningOn(Toggle& toggle, bool notify) {
    // Iterates over a copy, because a listener may make toggles join or leave and so alter
    // toggles_ during the loop.
    for (Toggle* other : std::vector<Toggle*>(toggles_))
        if (other != &toggle && other->isOn()) other->SetIsOnWithoutGroup(false, notify);
    active_ = &toggle;
}

void ToggleGroup::Changed(Toggle& toggle, bool notify) {
    if (toggle.isOn()) {
        active_ = &toggle;
        if (notify) onActiveChanged.Invoke(&toggle);
    } else if (active_ == &toggle) {
        active_ = nullptr;
        if (notify) onActiveChanged.Invoke(nullptr);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool hadChoice = active_ != nullptr;
    // Cleared before the loop, so listeners already find no active toggle. Going around SetIsOn
    // also passes by the allowSwitchOff refusal.
    active_ = nullptr;
    for (Toggle* toggle : std::vector<Toggle*>(toggles_))
        if (toggle->isOn()) toggle->SetIsOnWithoutGroup(false, notify);
    if (hadChoice && notify) onActiveChanged.Invoke(nullptr);
}

}  // namespace engine
