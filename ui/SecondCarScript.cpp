/*
 * Keeps the garage's second section and the size of its tap box in step with HaveTwoCars.
 */
#include "ui/SecondCarScript.h"

#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace vantrel {

void SecondCarScript::Follow(bool always) {
    const StateController* registry = StateController::Instance();
    const bool twoCars = registry != nullptr && registry->HaveTwoCars();
    // Update stops here while nothing has changed; LateStart passes true so the scene is set once
    // even when shown_ already matches.
    if (twoCars == shown_ && !always) return;
    shown_ = twoCars;
    if (garageLeft != nullptr) garageLeft->SetActive(twoCars);
    if (garageCollider != nullptr) {
        garageCollider->center = twoCars ? twoCarsCenter : oneCarCenter;
        garageCollider->size = twoCars ? twoCarsSize : oneCarSize;
    }
}

}  // namespace vantrel
