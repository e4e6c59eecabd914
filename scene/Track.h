// The race track and the roads the car drives: asphalt laid along the car's own paths, kerbs where
// the circuit turns, the start line, the grandstands, the starting lights over the grid, the
// ghost car, and the turntable in the paint garage.
//
// Keys: /driving/track/width, /roadWidth   asphalt widths of the circuit and of the other paths
//       /driving/lights/lampInterval, /holdTime   seconds between lamps, seconds all lamps stay lit
//       /driving/ghostOpacity                how see-through the ghost car is (0 to 1)
#pragma once

namespace engine {
class World;
}

namespace scene {

class SceneValues;

// Needs the compound (the car models' meshes) and hands the lights and the ghost to the game
// controller; the turntable must exist before the car's paths are built.
void BuildTrack(engine::World& world, const SceneValues& values);

}  // namespace scene
