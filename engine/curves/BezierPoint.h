// One control point of a Bezier chain: where the curve passes, and the handles that shape it.
#pragma once

#include "engine/math/Math.h"

namespace engine {

// Handles are offsets from the point: handleIn shapes the segment arriving at it, handleOut the
// segment leaving it. Opposite handles of equal length give a smooth pass through the point.
struct BezierPoint {
    Vector3 position{0.0f};
    Vector3 handleIn{0.0f};
    Vector3 handleOut{0.0f};
};

}  // namespace engine
