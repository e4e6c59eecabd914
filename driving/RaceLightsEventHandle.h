// The end of the starting lights: the race begins.
#pragma once

#include "engine/core/Behaviour.h"

namespace vantrel {

// One behaviour on the starting lights' object; its animation calls LightsEnded when it has run.
class RaceLightsEventHandle final : public engine::Behaviour {
public:
    // Sets the game state to Race and hides the lights' own object.
    void LightsEnded();
};

}  // namespace vantrel
