// The car and building model controllers of the game scene, wired to the compound's objects.
#pragma once

namespace engine {
class World;
}

namespace scene {

class SceneValues;

// Needs the compound (BuildCompound) and the building tap handlers (AddInteraction): fills the car
// model controller with both cars' part objects, the garage's painted pieces and the part-change
// viewpoints (/carModels/<part>: position and lookAt), the building model controller with every
// building's six models, and adds the shells of models 2 … 6 to the tap handlers' fading shells.
void BuildModelControllers(engine::World& world, const SceneValues& values);

}  // namespace scene
