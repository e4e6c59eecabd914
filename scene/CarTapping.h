// The car tap handler of the game scene.
#pragma once

namespace engine {
class World;
}

namespace vantrel {
class CarClickHandle;
}

namespace scene {

class SceneValues;

// The handler with its streak values. Its `car` and `objectsToMove` are the compound's car: the
// code that builds the car sets them.
vantrel::CarClickHandle& BuildCarTapping(engine::World& world, const SceneValues& values);

}  // namespace scene
