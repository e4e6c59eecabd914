// Puts the camera controller and the tap handlers on the scene's objects.
#pragma once

namespace engine {
class World;
}

namespace scene {

class SceneValues;

// Called once the scene's objects exist: the camera controller goes on the main camera, a
// building tap handler on every building object the values name, the collectible and steam
// handlers on their objects. Objects the scene does not have are skipped.
void AddInteraction(engine::World& world, const SceneValues& values);

}  // namespace scene
