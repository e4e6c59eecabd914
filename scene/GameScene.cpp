#include "scene/GameScene.h"

#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "engine/core/World.h"
#include "flow/GameController.h"
#include "flow/StatsController.h"
#include "services/LanguageController.h"

namespace scene {

void BuildGameScene(engine::World& world) {
    // The root every controller of the game hangs under; the subsystems add theirs as they land.
    engine::Scene& objects = world.scene();
    engine::Transform& root = objects.CreateObject("Game").transform();
    objects.CreateObject("GameController", &root).AddComponent<vantrel::GameController>();
    objects.CreateObject("MoneyController", &root).AddComponent<vantrel::MoneyController>();
    objects.CreateObject("StateController", &root).AddComponent<vantrel::StateController>();
    objects.CreateObject("StatsController", &root).AddComponent<vantrel::StatsController>();

    auto& language =
        objects.CreateObject("LanguageController", &root).AddComponent<vantrel::LanguageController>();
    language.defaultLanguage = "en";
    language.startWithDefaultLanguage = false;  // follow the player's system language
}

}  // namespace scene
