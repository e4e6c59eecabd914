// Clips the drawing and the hits of everything under this object to its rectangle (the viewport
// of a scroll view).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
