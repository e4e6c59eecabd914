/*
 * Evaluates cubic curve segments between two points, estimates their length and reverses chains of
 * points.
 */
#include "engine/curves/BezierCurve.h"

#include <algorithm>

namespace engine {

Vector3 BezierCurve::GetPoint(const BezierPoint& a, const BezierPoint& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    const Vector3 p0 = a.position;
    // Handles are offsets from their own point. At t = 0.5 the four weights are 0.125, 0.375,
    // 0.375 and 0.125.
    const Vector3 p1 = a.position + a.handleOut;
    const Vector3 p2 = b.position + b.handleIn;
    const Vector3 p3 = b.position;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

float BezierCurve::ApproximateLength(const BezierPoint& a, const BezierPoint& b, int steps) {
    // At least one step avoids dividing by zero. Straight chords can only cut corners, so few
    // steps underestimate a bent curve.
    steps = std::max(steps, 1);
    float length = 0.0f;
    Vector3 previous = GetPoint(a, b, 0.0f);
    for (int i = 1; i <= steps; ++i) {
        const Vector3 next = GetPoint(a, b, static_cast<float>(i) / static_cast<float>(steps));
        length += glm::length(next - previous);
        previous = next;
    }
    return length;
}

std::vector<BezierPoint> BezierCurve::Reversed(std::span<const BezierPoint> chain) {
    std::vector<BezierPoint> reversed;
    reversed.reserve(chain.size());
    // Walking the chain backwards turns each incoming handle into the outgoing one, so the two
    // swap to keep the shape.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        reversed.push_back(BezierPoint{it->position, it->handleOut, it->handleIn});
    return reversed;
}

}  // namespace engine
