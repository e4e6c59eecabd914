// The second car's section beside the garage: shown from the garage's second model on, when the
// garage's tap box also reaches over it.
#pragma once

namespace engine {
class World;
}

namespace scene {

// Adds the script that follows the garage's model; needs the compound and its taps built first.
void AddSecondCar(engine::World& world);

}  // namespace scene
