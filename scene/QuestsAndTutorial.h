// The quests and the guided tutorial in the game scene: their controllers, the quest notification
// and panel, the tutorial's panel and hands, and the tutorial quest list.
#pragma once

namespace engine {
class World;
}

namespace scene {

class SceneValues;

// Call after the HUD and the compound exist: the tutorial points at their objects.
void BuildQuestsAndTutorial(engine::World& world, const SceneValues& values);

}  // namespace scene
