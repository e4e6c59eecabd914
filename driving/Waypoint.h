// One sample of a car path: where the car stands and how far along the path that is.
#pragma once

#include "engine/math/Math.h"

namespace vantrel {

// Plain value; a path keeps its waypoints in path order with growing distances.
struct Waypoint {
    engine::Vector3 position{0.0f};
    float distance = 0.0f;  // ground-plane distance from the path's first sample
};

}  // namespace vantrel
