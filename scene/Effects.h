// The particle effects and the block explosion of the game scene.
#pragma once

namespace engine {
class World;
}

namespace scene {

class SceneValues;

// Needs the compound (BuildCompound): the particles controller with a burst over each building, the
// paint booth's three clouds with their colour tables, the car's smoke and the touch sparkles; the
// explosion controller with its pile of team crates by the year sign and the fireworks over it.
void BuildEffects(engine::World& world, const SceneValues& values);

}  // namespace scene
