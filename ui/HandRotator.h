// Mirrors a pointing hand's tilt, so one hand picture can point from either side.
#pragma once

#include "engine/core/Behaviour.h"

namespace vantrel {

class HandRotator final : public engine::Behaviour {
public:
    // Sets the rotation to (0, 0, -z), z being the current turn about the screen's axis.
    void Rotate();
};

}  // namespace vantrel
