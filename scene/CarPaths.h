// The car's seven paths, its acceleration zones and the path markers, from assets/scene.json.
//
// Keys (positions are [x, y, z] world units):
//   /driving/paths/race, toTrack, fromTrack, toPaint, toDyno
//                               control points of the circuit (closed: it runs back to its first
//                               point) and of the garage to track, track to garage, garage to paint
//                               garage and garage to dyno chains; the ways back from the paint garage
//                               and the dyno are their way there driven backwards. The first point of
//                               toDyno is the garage spot, where every drive starts and ends.
//   /driving/handleScale        how round the chains run through their points (1/6: Catmull-Rom)
//   /driving/curvePointCount, /resolution   waypoint spacing divisor and curve steps per segment
//   /driving/maxSpeed, /maxAcceleration, /maxDeceleration, /rotationSpeed, /lapsToMake,
//   /driving/garageRotation, /wheelRadius, /lookAtDistance, /corneringSpeed
//   /driving/zones              acceleration zones: {"center", "size", "yaw"} boxes, or stretches of
//                               a path {"path", "from", "to"} (fractions of its length) covered by
//                               boxes "width" wide; each with "state" (Accelerate, ConstantSpeed,
//                               Decelerate, Stop) and "multiplier". When zones nest, the inner one
//                               comes later in the list.
#pragma once

#include <string_view>
#include <vector>

#include "engine/curves/BezierPoint.h"

namespace engine {
class World;
}

namespace scene {

class SceneValues;

// The chain at /driving/paths/<key> with smooth handles; a closed chain gets its first point again
// at the end. Fewer than two points give that many.
std::vector<engine::BezierPoint> ReadCarPath(const SceneValues& values, std::string_view key, bool closed);

// Puts the car mover on the car with its paths, wheels and values, builds the zones and the seven
// path markers, and hands the markers to the game controller.
void BuildCarPaths(engine::World& world, const SceneValues& values);

}  // namespace scene
