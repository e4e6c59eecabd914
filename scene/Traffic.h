// The road with four lanes behind the race track's grandstand and the ordinary cars that pass on it.
//
// Keys of assets/scene.json (positions and angles are [x, y, z] in world units and degrees):
//   /traffic/poolSize                      cars made at start-up
//   /traffic/cooldownMin, /cooldownMax     seconds between two releases
//   /traffic/speedMin, /speedMax           a released car's speed, world units per frame
//   /traffic/spawnPositionTopRight, spawnPositionTopLeft, spawnPositionBottomRight,
//     spawnPositionBottomLeft              where a car enters each lane; the road runs along x
//   /traffic/topRotation, /bottomRotation  headings of the two top and the two bottom lanes
//   /traffic/road/centerZ                  the road's middle line
//   /traffic/road/laneWidth                each of the four lanes
//   /traffic/road/halfLength               the road reaches this far either side of x = 0
#pragma once

#include <vector>

#include "driving/PublicCarPoolController.h"

namespace engine {
class World;
}

namespace scene {

class SceneValues;

inline constexpr const char* kTrafficRoad = "Traffic Road";
inline constexpr const char* kPublicCars = "Public Cars";  // parent of the pooled cars
// How far ahead of its nose a car notices the one in front. A car closing at the fastest difference
// of speeds (one unit a frame) still gains about 27 units while it slows down, so it must notice the
// other from farther than that, or it would drive into it.
inline constexpr float kTrafficTriggerReach = 32.0f;

// The car templates: a saloon, a hatchback, a van, a pickup, an estate and a bus, in their colours.
std::vector<vantrel::PublicCarPoolController::CarTemplate> PublicCarTemplates();

// The road with its verge, and the pool controller with its values.
vantrel::PublicCarPoolController& BuildTraffic(engine::World& world, const SceneValues& values);

}  // namespace scene
