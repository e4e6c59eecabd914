// Puts keyboard and gamepad play into the scene.
#pragma once

namespace engine {
class World;
}

namespace scene {

// The focus navigator, under the game's root; its focus ring takes the engine's look.
void AddFocusNavigation(engine::World& world);

}  // namespace scene
