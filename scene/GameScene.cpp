#include "scene/GameScene.h"

#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "engine/core/World.h"
#include "flow/GameController.h"
#include "flow/StatsController.h"

namespace scene {

void BuildGameScene(engine::World& world) {
    // The root every controller of the game hangs under; the subsystems add theirs as they land.
    engine::Scene& objects = world.scene();
    engine::Transform& root = objects.CreateObject("Game").transform();
    objects.CreateObject("GameController", &root).AddComponent<vantrel::GameController>();
    objects.CreateObject("MoneyController", &root).AddComponent<vantrel::MoneyController>();
    objects.CreateObject("StateController", &root).AddComponent<vantrel::StateController>();
    objects.CreateObject("StatsController", &root).AddComponent<vantrel::StatsController>();
}

}  // namespace scene
