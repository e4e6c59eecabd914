// The "don't ask again" tick of ModalPanelController: offered by the reset confirmations, read by
// their answers.
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "ui/ModalPanelController.h"

namespace vantrel {

void ModalPanelController::OfferDontAskAgain() {
    if (dontAskAgain == nullptr || !IsShowing()) return;
    dontAskAgain->SetIsOn(false, false);
    dontAskAgain->gameObject().SetActive(true);
}

bool ModalPanelController::DontAskAgainChosen() const {
    return dontAskAgain != nullptr && dontAskAgain->gameObject().activeSelf() && dontAskAgain->isOn();
}

}  // namespace vantrel
