// Whether the load has handed every controller its saved state. Until then balance changes are not
// counted in the statistics, and the accrual and the welcome-back earnings wait.
#pragma once

#include "economy/StateController.h"

namespace vantrel {

// The flag is kept on the item registry until the save controller, its owner, is in the scene;
// then this reads SaveController::Instance()->loadedEverything and nothing else changes.
inline bool LoadedEverything() {
    const StateController* registry = StateController::Instance();
    return registry != nullptr && registry->loadedEverything;
}

}  // namespace vantrel
