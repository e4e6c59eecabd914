// Cubic Bezier chains: a chain of control points is a curve of one segment per neighbouring pair.
#pragma once

#include <span>
#include <vector>

#include "engine/curves/BezierPoint.h"

namespace engine {

// Stateless: the chain belongs to whoever laid it out (the scene's values).
class BezierCurve {
public:
    // The point of the segment from a to b at t: a at 0, b at 1; t outside [0, 1] is clamped.
    static Vector3 GetPoint(const BezierPoint& a, const BezierPoint& b, float t);
    // The segment's length approximated by `steps` straight chords (at least one).
    static float ApproximateLength(const BezierPoint& a, const BezierPoint& b, int steps);
    // The same curve run backwards: points in reverse order with their handles swapped.
    static std::vector<BezierPoint> Reversed(std::span<const BezierPoint> chain);
};

}  // namespace engine
