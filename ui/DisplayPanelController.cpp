/*
 * Shows and hides the panel and settles who the back key belongs to. Start subscribes to the back
 * button event; the handler closes an open panel and notes the frame. HasBackKey still answers
 * true for that frame, so the answer does not depend on whether the asker is called before or
 * after the handler.
 */
#include "ui/DisplayPanelController.h"

#include "engine/core/GameObject.h"
#include "interaction/TouchControl.h"
#include "ui/ModalPanelController.h"

namespace vantrel {

void DisplayPanelController::Start() {
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnBackButtonPressed, [this] { OnBackButtonPressed(); });
}

void DisplayPanelController::Open() {
    if (panel == nullptr) return;
    // Runs before the panel is activated, so the widgets are filled by the time it shows.
    if (onOpen) onOpen();
    panel->SetActive(true);
}

void DisplayPanelController::Close() {
    if (panel != nullptr) panel->SetActive(false);
}

bool DisplayPanelController::IsOpen() const { return panel != nullptr && panel->activeSelf(); }

void DisplayPanelController::OnBackButtonPressed() {
    if (!IsOpen() || ModalPanelController::HasBackKey()) return;
    backKeyFrame_ = world().time().frameCount;
    Close();
}

bool DisplayPanelController::HasBackKey() {
    const DisplayPanelController* display = Instance();
    return display != nullptr &&
           (display->IsOpen() || display->backKeyFrame_ == display->world().time().frameCount);
}

}  // namespace vantrel
