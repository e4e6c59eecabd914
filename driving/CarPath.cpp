#include "driving/CarPath.h"

#include <algorithm>
#include <cmath>

#include "engine/curves/BezierCurve.h"

namespace vantrel {

namespace {

constexpr int FIRST_SEGMENT_LENGTH_STEPS = 20;

}  // namespace

CarPath::CarPath(int curvePointCount, float resolution, std::span<const engine::BezierPoint> bezierPoints)
    : _bezierPoints(bezierPoints.begin(), bezierPoints.end()),
      _curvePointCount(curvePointCount),
      _resolution(resolution) {
    CalculatePoints();
}

float CarPath::CalculateLenght(engine::Vector3 p0, engine::Vector3 p1) {
    const float dx = p0.x - p1.x, dz = p0.z - p1.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The first segment's length sets the spacing for the whole chain, so a short segment gets fewer
// samples and every sample is about the same step from the one before.
void CarPath::CalculatePoints() {
    waypoints.clear();
    if (_bezierPoints.size() < 2 || _curvePointCount <= 0 || !(_resolution > 0.0f)) return;
    const float firstLength =
        engine::BezierCurve::ApproximateLength(_bezierPoints[0], _bezierPoints[1], FIRST_SEGMENT_LENGTH_STEPS);
    const float threshold = firstLength / static_cast<float>(_curvePointCount);
    _previousPoint = engine::BezierCurve::GetPoint(_bezierPoints[0], _bezierPoints[1], 0.0f);
    float sum = 0.0f;
    for (size_t i = 0; i + 1 < _bezierPoints.size(); ++i) {
        for (int j = 1; static_cast<float>(j - 1) < _resolution; ++j) {
            const engine::Vector3 p = engine::BezierCurve::GetPoint(
                _bezierPoints[i], _bezierPoints[i + 1], static_cast<float>(j) / _resolution);
            const float d = CalculateLenght(_previousPoint, p);
            if (d < threshold) continue;  // the next candidate is measured from the same point
            sum += d;
            waypoints.push_back({p, sum});
            _previousPoint = p;
        }
    }
}

const Waypoint* CarPath::FirstAtOrBeyond(float dist) const {
    // Distances only grow along the path, so the first one at or beyond is found by halving.
    const auto at = std::lower_bound(waypoints.begin(), waypoints.end(), dist,
                                     [](const Waypoint& w, float d) { return w.distance < d; });
    return at == waypoints.end() ? nullptr : &*at;
}

Waypoint CarPath::GetPointAtDistance(float dist) const {
    if (const Waypoint* at = FirstAtOrBeyond(dist)) return *at;
    return waypoints.empty() ? Waypoint{} : waypoints.front();
}

}  // namespace vantrel
