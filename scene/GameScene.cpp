#include "scene/GameScene.h"

#include "engine/core/World.h"

namespace scene {

void BuildGameScene(engine::World& world) {
    // The root every controller of the game hangs under; the subsystems add theirs as they land.
    world.scene().CreateObject("Game");
}

}  // namespace scene
