// A marker on a trigger volume along the car's paths: entering it sets how the car's speed changes
// from there on.
#pragma once

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"

namespace vantrel {

// One behaviour on each zone's trigger volume; the scene sets both values. The car keeps them
// until it enters the next zone, whatever path it is on.
class AccelerationZone final : public engine::Behaviour {
public:
    float accelerationMultiplier = 1.0f;
    AccelerationState accelerationState = AccelerationState::ConstantSpeed;
};

}  // namespace vantrel
