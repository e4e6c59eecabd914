// Everything the drives and races add to the scene: the track and roads, the car's paths and
// zones, and the drive's read-outs wired to the UI.
#pragma once

namespace engine {
class World;
}

namespace scene {

class SceneValues;

// After the compound, the HUD and the interaction are built.
void BuildDrives(engine::World& world, const SceneValues& values);

}  // namespace scene
