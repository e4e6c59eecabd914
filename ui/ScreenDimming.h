// Marks the dimmed backdrop of a modal dialog: while one shows, whatever is drawn beneath it is
// out of play, and the tutorial's hands that point there step back under it.
#pragma once

#include "engine/core/Component.h"

namespace vantrel {

// A component with no state on the backdrop's object (scene); the dialog's own widgets are the
// ones drawn after it.
class ScreenDimming final : public engine::Component {};

}  // namespace vantrel
