// A chain of curve control points turned into waypoints spaced roughly evenly on the ground, with
// the car's distance along it: the seven fixed ways the car drives.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "driving/Waypoint.h"
#include "engine/curves/BezierPoint.h"

namespace vantrel {

// Plain object owned by the car mover for the life of the scene. Distances are measured in the
// horizontal plane only: climbing a ramp does not make a lap longer.
class CarPath {
public:
    // Builds the waypoints at once. A chain of fewer than two points gives none.
    CarPath(int curvePointCount, float resolution, std::span<const engine::BezierPoint> bezierPoints);

    // The first waypoint at or beyond `dist`; beyond the end, the first waypoint. Leaves
    // currentDistance alone. A path without waypoints answers a waypoint at the origin.
    Waypoint GetPointAtDistance(float dist) const;

    // Moves currentDistance on by `speed` (already times the frame time) and answers the waypoint
    // reached. Past the end currentDistance starts again from 0: an open path answers nothing (the
    // car has arrived), the closed circuit counts a lap through `onLap` and answers its first
    // waypoint. The overshoot is not carried into the new lap. A circuit without waypoints counts
    // a lap at every step and answers nothing, so its race still ends.
    template <class OnLap>
    std::optional<Waypoint> GetNextPointAtDistance(float speed, bool isClosed, OnLap&& onLap) {
        currentDistance += speed;
        if (const Waypoint* reached = FirstAtOrBeyond(currentDistance)) return *reached;
        currentDistance = 0.0f;
        if (!isClosed) return std::nullopt;
        onLap();
        if (waypoints.empty()) return std::nullopt;
        return waypoints.front();
    }

    // √(Δx² + Δz²): height differences do not count.
    static float CalculateLenght(engine::Vector3 p0, engine::Vector3 p1);

    // The path's length: the distance of its last waypoint (0 without waypoints).
    float Length() const { return waypoints.empty() ? 0.0f : waypoints.back().distance; }

    std::vector<Waypoint> waypoints;
    float currentDistance = 0.0f;  // the car's distance along this path

private:
    void CalculatePoints();
    const Waypoint* FirstAtOrBeyond(float dist) const;

    std::vector<engine::BezierPoint> _bezierPoints;
    int _curvePointCount;
    float _resolution;
    engine::Vector3 _previousPoint{0.0f};
};

}  // namespace vantrel
