// The compound's five buildings in their first model: each a tappable object with its box
// collider, its model, its shell that fades to see-through, its viewpoint inside and its interior.
#pragma once

namespace engine {
class GameObject;
class Resources;
class Scene;
}  // namespace engine

namespace scene {

class SceneValues;

// Builds the five buildings (and the garage's left section with the second car) at the places the
// scene values give. The cars need RegisterCarModels to have run.
void BuildBuildings(engine::Scene& scene, const engine::Resources& resources, const SceneValues& values);

}  // namespace scene
