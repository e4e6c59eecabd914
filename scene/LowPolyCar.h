// The single-seater's first model, built from boxes, wedges and cylinders: the part meshes and
// materials registered under the paths the car model controller composes, and the two cars built
// from them.
#pragma once

#include <array>

namespace engine {
class GameObject;
class Resources;
class Scene;
class Transform;
}  // namespace engine

namespace scene {

// The paint jobs' body colours, by paint job number; the wings take a darker shade of the same.
inline constexpr std::array<unsigned, 10> kPaintColours = {0xD7263D, 0x1B64D1, 0x1E9E50, 0xF28C28, 0xF2C12E,
                                                           0x7B3FC4, 0x2B2B33, 0xEDEDED, 0x17A3A3, 0xE85A9B};

// Registers model 1 of the body, the wings, the suspension and the tyres for the years 2016 and
// 2017 and every paint job: meshes under the object paths ("Models/Zorva/2016/Body Model 1",
// "Models/Zorva/Front Suspension Model 1"), materials under the material paths
// ("Models/Zorva/2016/0/Materials/Body Model 1", "Models/Zorva/Materials/Tire Model 1"), the
// garage display wing's model 6 material, and the garage paint ("Models/Buildings/Garage/0/Material").
// Objects are registered as their mesh: the controller takes the mesh of the loaded object.
void RegisterCarModels(engine::Resources& resources);

// One car under `parent` (the scene's root when none), its part objects suffixed `suffix` ('R' or 'L'), nose
// towards its local +Z, in the looks of the first year and paint job 0. The returned object is the one the
// car's movement goes on; its child "Car R Tap" (or "Car L Tap") takes the taps.
engine::GameObject& BuildCar(engine::Scene& scene, const engine::Resources& resources,
                             engine::Transform* parent, char suffix);

// The garage's model 1 and model 6 front wings on display, suffixed `suffix`.
void BuildDisplayWings(engine::Scene& scene, const engine::Resources& resources, engine::Transform& wall,
                       char suffix);

}  // namespace scene
