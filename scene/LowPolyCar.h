// The two single-seaters, built from the part meshes and materials that RegisterCarModels
// (scene/CarPartArt.h) put under the paths the car model controller composes.
#pragma once

#include <array>

namespace engine {
class GameObject;
class Resources;
class Scene;
class Transform;
}  // namespace engine

namespace scene {

// One car under `parent` (the scene's root when none), its part objects suffixed `suffix` ('R' or 'L'), nose
// towards its local +Z, in the looks of the first year and paint job 0. The returned object is the one the
// car's movement goes on; its child "Car R Tap" (or "Car L Tap") takes the taps.
engine::GameObject& BuildCar(engine::Scene& scene, const engine::Resources& resources,
                             engine::Transform* parent, char suffix);

// The garage's model 1 and model 6 front wings on display, suffixed `suffix`.
void BuildDisplayWings(engine::Scene& scene, const engine::Resources& resources, engine::Transform& wall,
                       char suffix);

}  // namespace scene
