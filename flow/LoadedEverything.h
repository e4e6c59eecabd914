// Whether the load has handed every controller its saved state. Until then balance changes are not
// counted in the statistics, specialists are not offered, and the accrual and the welcome-back
// earnings wait.
#pragma once

namespace vantrel {

// The save controller's loadedEverything; false while the scene has no save controller.
bool LoadedEverything();

}  // namespace vantrel
