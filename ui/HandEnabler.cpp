/*
 * Ties one hand's active state to this behaviour's own enabling and disabling, tolerating an
 * absent hand.
 */
#include "ui/HandEnabler.h"

#include "engine/core/GameObject.h"

namespace vantrel {

void HandEnabler::OnEnable() {
    if (singleHand != nullptr) singleHand->SetActive(true);
}

void HandEnabler::OnDisable() {
    if (singleHand != nullptr) singleHand->SetActive(false);
}

}  // namespace vantrel
