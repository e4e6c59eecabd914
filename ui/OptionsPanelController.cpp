#include "ui/OptionsPanelController.h"

#include "engine/core/GameObject.h"
#include "interaction/TouchControl.h"
#include "ui/DisplayPanelController.h"
#include "ui/ModalPanelController.h"

namespace vantrel {

void OptionsPanelController::Start() {
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnBackButtonPressed, [this] { OnBackButtonPressed(); });
}

void OptionsPanelController::Open() {
    if (panel == nullptr) return;
    if (onOpen) onOpen();
    panel->SetActive(true);
}

void OptionsPanelController::Close() {
    if (panel != nullptr) panel->SetActive(false);
}

bool OptionsPanelController::IsOpen() const { return panel != nullptr && panel->activeSelf(); }

void OptionsPanelController::OnBackButtonPressed() {
    if (!IsOpen()) return;
    // A dialog over the panel answers the key first; the panel stays for the next press.
    if (ModalPanelController::HasBackKey()) return;
    // --- Display options ---
    // So does the display panel opened from this one.
    if (DisplayPanelController::HasBackKey()) return;
    // --- end of display options ---
    backKeyFrame_ = world().time().frameCount;
    Close();
}

bool OptionsPanelController::ClosedByBackKeyThisFrame() const {
    return backKeyFrame_ == world().time().frameCount;
}

bool OptionsPanelController::HasBackKey() {
    const OptionsPanelController* options = Instance();
    return options != nullptr && (options->IsOpen() || options->ClosedByBackKeyThisFrame());
}

}  // namespace vantrel
