/*
 * Creates the quest and tutorial controllers, fills them from the scene values, then builds the
 * quest and tutorial screens. It looks up existing objects by name, so the garage model and the
 * car-parts list must be in the scene before it runs.
 */
#include "scene/QuestsAndTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollView.h"
#include "quests/QuestController.h"
#include "quests/TutorialController.h"
#include "quests/TutorialQuestsConstants.h"
#include "scene/QuestPanels.h"
#include "scene/SceneNames.h"
#include "scene/SceneValues.h"
#include "scene/TutorialPanel.h"
#include "scene/UpgradeRows.h"

namespace scene {

void BuildQuestsAndTutorial(engine::World& world, const SceneValues& values) {
    engine::Scene& objects = world.scene();
    engine::GameObject* root = objects.Find("Game");
    // Without a "Game" object the parent is null, and both controllers are still created.
    engine::Transform* parent = root != nullptr ? &root->transform() : nullptr;
    // The quest controller first: the tutorial hears the quests' events after the quests do.
    auto& quests = objects.CreateObject("QuestController", parent).AddComponent<vantrel::QuestController>();
    // The field's present value is passed as the fallback, so a default is kept in one place, the
    // controller class.
    quests.questWaitTime = values.Get<float>("/quests/questWaitTime", quests.questWaitTime);
    quests.tapCountRange = values.GetRange("/quests/tapCountRange", quests.tapCountRange);
    quests.driveCarRange = values.GetRange("/quests/driveCarRange", quests.driveCarRange);
    auto& tutorial =
        objects.CreateObject("TutorialController", parent).AddComponent<vantrel::TutorialController>();
    tutorial.tutorialData = vantrel::TutorialQuestsConstants::FromJson(values.Json("/tutorial/quests"));
    // Looked up once, here: a model created later is not picked up.
    tutorial.firstGarageModel = objects.Find(names::kFirstModels[0]);

    BuildQuestNotification(world, values);
    BuildQuestPanel(world, values);
    BuildTutorialPanel(world, values);
    // Takes the tutorial controller itself, so it can only run after that has been created.
    BuildTutorialHands(world, tutorial);

    // The car-parts list tells the tutorial when it scrolls.
    if (engine::GameObject* list = objects.Find(kCarPartsList))
        if (auto* scroll = list->GetComponent<engine::ScrollView>())
            scroll->onValueChanged.AddListener(
                [&tutorial](engine::Vector2) { tutorial.OnScrollValueChanged(); });
}

}  // namespace scene
