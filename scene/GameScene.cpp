#include "scene/GameScene.h"

#include "engine/core/World.h"
#include "scene/DemoScene.h"

namespace scene {

void BuildGameScene(engine::World& world) {
    // The root every controller of the game hangs under; the subsystems add theirs as they land.
    world.scene().CreateObject("Game");
    // Shows the engine at work until the game's own objects take its place.
    BuildDemoScene(world);
}

}  // namespace scene
