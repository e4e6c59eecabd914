// Builds the game's scene: the objects that exist and the controllers placed on them.
#pragma once

namespace engine {
class World;
}

namespace scene {

// Fills an empty world with the game. Every run of the game, headless or windowed, starts here.
void BuildGameScene(engine::World& world);

}  // namespace scene
